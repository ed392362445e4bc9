#pragma once

#include "game/dialogs/common/CornerCounter.h"
#include "level/LevelTypes.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

class Level;

/// Sells one kind of booster for coins, in packs of 1, 3 and 9, and closes after a purchase.
class BuyBoosterAlert : public AlertBoard {
public:
    /// Null for a booster that is not for sale. The level is for analytics, and may be null.
    static BuyBoosterAlert* createWithType(BoosterType type, Level* level) {
        return buildAlert<BuyBoosterAlert>(type, level);
    }
    BuyBoosterAlert(BoosterType type, Level* level);
    ~BuyBoosterAlert() override;

    bool createView() override;
    /// Zero when nothing was bought.
    int getCostCoins() const { return costCoins_; }
    /// In a level: the coin counter hangs below the level's goals and moves, which it leaves in sight, and the dialog
    /// steps down out of its way. Before showing.
    void hangCounterBelow(const Rect& bar);
    void showInNode(Node* parent, bool animated = true) override;

private:
    struct Pack {
        int count;
        int price;
    };

    void runShowAlertAction(Animation animation) override;
    void runDismissAlertAction(Animation animation, bool callDone) override;
    void createPack(int index, Pack pack);
    void stepBelowCounter();
    void buyMenuItemAction(Pack pack);

    ScopedSheet sheet_{"Alert/BuyBoosterAlert"};
    BoosterType type_;
    Retained<Level> level_;
    CornerCounter corner_{.x = 380, .margin = 140};
    MenuItemSpriteExt* coinStoreMenuItem_ = nullptr;
    int costCoins_ = 0;
};

}  // namespace plumvale
