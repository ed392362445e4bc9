#pragma once

#include <functional>
#include <limits>
#include <string_view>

#include "engine/scene/Node.h"
#include "merge/storage/MergeTilePageData.h"

namespace engine {
class Menu;
}

namespace plumvale {

class LabelExt;
class MenuItemSpriteExt;
class MergeCancelButton;
class MergeItemNode;
class MergeSellButton;
class Scale9SpriteExt;
class SpriteExt;

/// The strip under the merge board that says what the selected item is and offers what applies to it: its info, a
/// sale or a removal and their undo, and opening a box. It changes nothing itself; the scene's callbacks act.
///
/// After a sale or a removal it offers the undo until another item is selected, also when something else on the board
/// asks it to redraw meanwhile.
class MergeItemInfoPanel : public Node {
public:
    using ItemCallback = std::function<void(MergeItemNode*)>;
    ItemCallback deleteCallback;
    ItemCallback sellCallback;
    ItemCallback cancelCallback;
    ItemCallback openCallback;
    ItemCallback infoCallback;

    /// The narrowest that it is drawn, in its units.
    static constexpr float kLeastWidth = 1100;

    /// As wide as the room that the screen gives it, in units, and no narrower than the least.
    static MergeItemInfoPanel* create(MergeTilePageData* page, float width = kLeastWidth) {
        return build<MergeItemInfoPanel>(page, width);
    }
    bool init(MergeTilePageData* page, float width);
    bool initPanel();

    /// The board's frame comes down over the panel's top to that height, in the panel's points: the item's name keeps
    /// under it, in the middle of what it leaves of the name's ribbon.
    void keepTitleUnder(float frameBottom);
    /// The screen leaves the panel room below it down to that height, in the panel's points: a description that takes
    /// more lines than the panel holds under the name's ribbon lets the panel grow down into it.
    void mayGrowDownTo(float floor);

    void updatePanel(MergeItemNode* node);
    void reload();
    void setEnabled(bool enabled);

    void showInfo1(std::string_view key);
    void showTitle();
    void showInfo2();
    void showOpen();
    void showSell();
    void showDelete();
    void showCancel();
    void hiddenTitle();
    void hiddenInfo1();
    void hiddenInfo2();
    void hiddenOpen();
    void hiddenSell();
    void hiddenDelete();
    void hiddenCancel();

    void infoAction();
    void sellAction();
    void deleteAction();
    void cancelAction();
    void openAction();

private:
    /// The panel's buttons act only on an item at rest on the board.
    MergeItemNode* actionableNode() const;
    void removeWith(const ItemCallback& callback);
    LabelExt* showCaption(LabelExt*& label, std::string_view key);
    bool isAnyButtonShown() const;
    /// Where the middle of the button stands, in units from the panel's start.
    float buttonX() const;
    /// Sizes the name's ribbon to what its name takes, up into the room under the board's frame and then down from its
    /// top, and sets the name and the info button on it.
    void layOutTitle();
    /// What the name's ink keeps from its ribbon's rim, in units of the ribbon as the screen shows it.
    float titleRimClearance() const;
    /// Sets the description's ink clear of the name's ribbon and of the panel's rim, growing the panel downward by what
    /// the room between them lacks, as far as the screen allows.
    void layOutDescription();
    /// How far the panel's picture reaches below its box, in units.
    void setGrowth(float growth);
    /// As far as the name's ribbon may run, where the name keeps to one line at the smallest size that reads: short of
    /// the caption of the button that shows, or of the panel's end.
    float titleEnd() const;

    Retained<MergeTilePageData> page_;
    /// In units.
    float width_ = kLeastWidth;
    Retained<MergeItemNode> selectedNode_;
    Retained<MergeItemNode> removedNode_;
    Menu* menu_ = nullptr;
    LabelExt* hintLabel_ = nullptr;
    LabelExt* infoLabel_ = nullptr;
    /// The box that the info label is styled for, in units, empty before the first.
    Size infoBox_;
    /// Where the board's frame comes down to, in units of the panel; above its top where it does not.
    float frameBottom_ = std::numeric_limits<float>::max();
    /// How far below its box the panel may grow, and how far it has, in units.
    float growthRoom_ = 0;
    float growth_ = 0;
    Scale9SpriteExt* background_ = nullptr;
    /// Of the corners of the panel's picture, in units.
    float cornerRadius_ = 0;
    /// The name's ribbon, in units: taller than its picture where the name takes two lines. Its height is what it
    /// reaches down from its picture's top, under which the description stands.
    float titleWidth_ = 0;
    float titleHeight_ = 0;
    Scale9SpriteExt* titleBackground_ = nullptr;
    LabelExt* titleLabel_ = nullptr;
    MenuItemSpriteExt* infoButton_ = nullptr;
    LabelExt* deleteCaption_ = nullptr;
    MenuItemSpriteExt* deleteButton_ = nullptr;
    LabelExt* sellCaption_ = nullptr;
    MergeSellButton* sellButton_ = nullptr;
    MergeCancelButton* cancelButton_ = nullptr;
    SpriteExt* cancelIcon_ = nullptr;
    LabelExt* removedLabel_ = nullptr;
    LabelExt* soldLabel_ = nullptr;
    MenuItemSpriteExt* openButton_ = nullptr;
    LabelExt* openCaption_ = nullptr;
};

}  // namespace plumvale
