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

    static MergeItemInfoPanel* create(MergeTilePageData* page) { return build<MergeItemInfoPanel>(page); }
    bool init(MergeTilePageData* page);
    bool initPanel();

    /// The board's frame comes down over the panel's top to that height, in the panel's points: the item's name keeps
    /// under it, in the middle of what it leaves of the name's ribbon.
    void keepTitleUnder(float frameBottom);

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
    /// Where the middle of the item's name stands on its ribbon, in the ribbon's points.
    float titleMiddle() const;
    /// As far as the name's ribbon may run, where the name keeps to one line at the smallest size that reads: short of
    /// the caption of the button that shows, or of the panel's end.
    float titleEnd() const;

    Retained<MergeTilePageData> page_;
    Retained<MergeItemNode> selectedNode_;
    Retained<MergeItemNode> removedNode_;
    Menu* menu_ = nullptr;
    LabelExt* hintLabel_ = nullptr;
    LabelExt* infoLabel_ = nullptr;
    /// The width of the box that the info label is styled for, 0 before the first.
    float infoWidth_ = 0;
    /// Where the board's frame comes down to, in units of the panel; above its top where it does not.
    float frameBottom_ = std::numeric_limits<float>::max();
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
