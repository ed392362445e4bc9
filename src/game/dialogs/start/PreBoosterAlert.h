#pragma once

#include "game/dialogs/common/LevelTheme.h"
#include "platform/ads/AdIds.h"
#include "ui/layout/Place.h"

namespace plumvale {

class BoosterUseInfo;
class PreBoostersNode;

/// A dialog from which a level is started. The player picks pre-boosters in it, buys missing ones and may win one more
/// with a video.
class PreBoosterAlert : public Themed<AlertBoard> {
public:
    ~PreBoosterAlert() override;

    /// Leaves for the level, with what has been picked and won.
    void replaceGameLayer();
    BoosterUseInfo* createBoosterUseInfo() const;
    /// Spent in the shops that were opened from here.
    int getCostCoins() const { return costCoins_; }
    bool isSelectedBooster(BoosterType type) const;
    Level* getLevel() const { return level_; }

    void setEnabled(bool enabled) override;
    /// A hard level's title has two lines: its difficulty over the text.
    void updateAlertTitleLabel(const std::string& text, bool recreate = false) override;

protected:
    PreBoosterAlert(Level* level, const LevelTheme& theme, AlertOptions options);

    Node* createTileBgNode() override;
    void createLevelTitle(int number);
    /// The caption, and the row by the middle of its bottom edge.
    void createBoosters(Spot caption, Spot row);
    /// One green button or, given a placement, a second one beside it that plays a video first.
    void createPlayButtons(std::string_view titleKey, float y, std::function<void()> play, VideoAdType placement);

    Retained<Level> level_;
    PreBoostersNode* preBoostersNode_ = nullptr;

private:
    void onPreBoostersNodeDidBuyBooster(BoosterType type);
    void createVideoButton(std::string_view titleKey, Spot spot, VideoAdType placement);
    void adVideoDidCompleted();
    BoosterType drawVideoBooster() const;
    void didClickPlayMenuItem();

    BoosterType videoBoosterType_ = BoosterType::None;
    int costCoins_ = 0;
};

}  // namespace plumvale
