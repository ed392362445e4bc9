#pragma once

#include <functional>

#include "merge/items/MergeItemData.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

class MenuItemSpriteExt;

/// Asks before a tool acts on the board, titled with the tool's name. It changes nothing itself: it calls back. The
/// close button and the back key cancel.
class UseItemAlert : public AlertBoard {
public:
    std::function<void()> confirmCallback;
    std::function<void()> cancelCallback;

    UseItemAlert(MergeItemData* item, Size size);
    ~UseItemAlert() override;

    bool createView() override;
    void onKeyBackClicked() override;
    virtual void confirmMenuItemAction();
    virtual void cancelMenuItemAction();

    MergeItemData* getItemData() const { return itemData_; }

protected:
    void closeMenuItemAction() override;
    /// A tile of the dialog with the item's picture.
    static Node* createItemNode(ItemID id, ItemLevel level);
    /// The tool, a plus, the target and an arrow towards what it becomes.
    void createUseRow(MergeItemData* target, float y);
    void createAnswerButtons();

    Retained<MergeItemData> itemData_;

private:
    void cancel();

    ScopedSheet sheet_{"MergeLayer/Alert/UseItemAlert"};
    ScopedPictures pictures_;
    bool answered_ = false;
};

/// The rainbow on an item: the same item a level higher.
class UseRainbowItemAlert : public UseItemAlert {
public:
    static UseRainbowItemAlert* create(MergeItemData* rainbow, MergeItemData* target) {
        return buildAlert<UseRainbowItemAlert>(rainbow, target);
    }
    UseRainbowItemAlert(MergeItemData* rainbow, MergeItemData* target);

    bool createView() override;

private:
    Retained<MergeItemData> targetItemData_;
};

/// The scissors on an item: two of the level below.
class UseScissorsItemAlert : public UseItemAlert {
public:
    static UseScissorsItemAlert* create(MergeItemData* scissors, MergeItemData* target) {
        return buildAlert<UseScissorsItemAlert>(scissors, target);
    }
    UseScissorsItemAlert(MergeItemData* scissors, MergeItemData* target);

    bool createView() override;

private:
    Retained<MergeItemData> targetItemData_;
};

/// A choice item's options, of which the player picks one. It keeps its own copy of them, so that the board may draw
/// new ones meanwhile.
class UseChoiceItemAlert : public UseItemAlert {
public:
    std::function<void(MergeItemData* option)> choiceCallback;

    static UseChoiceItemAlert* create(MergeItemData* choice) { return buildAlert<UseChoiceItemAlert>(choice); }
    explicit UseChoiceItemAlert(MergeItemData* choice);

    bool createView() override;
    void confirmMenuItemAction() override;
    void optionItemAction(Node* sender);

private:
    ItemList options_;
    Retained<MergeItemData> chosenOption_;
    MenuItemSpriteExt* confirmMenuItem_ = nullptr;
};

}  // namespace plumvale
