#pragma once

#include <functional>
#include <vector>

#include "engine/input/MenuItem.h"
#include "merge/MergeItemCollection.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

class LabelExt;
class MergeDropCfg;
class MergeItemCfg;
class SpriteExt;

/// Everything the configuration knows of one item: its whole chain with its own level marked, the producer that
/// makes it, what it makes, and what its next level adds. With buying, the chain's items that the store has on its
/// shelf carry a price, and a tap buys one into the waiting items. It changes nothing else.
class MergeItemInfoAlert : public AlertBoard {
public:
    /// What the bubble over a next-level entry says. The next level's new drops are the only entries that have one.
    enum class TipTag { None = 0, NewItem = 1 };

    /// Null without a configuration.
    static MergeItemInfoAlert* create(MergeItemCfg* cfg, bool buyingEnabled);
    static MergeItemInfoAlert* create(ItemID id, ItemLevel level, bool buyingEnabled);
    MergeItemInfoAlert(MergeItemCfg* cfg, bool buyingEnabled);
    ~MergeItemInfoAlert() override;

    bool createView() override;
    void onTouchEnded(Touch& touch) override;

    void createLevelInfoNode();
    void createProduceByInfoNode();
    void createProduceInfoNode();
    void createNextLevelInfoNode();
    void createTitleNode(const std::string& text);
    /// On a tile of that kind, or on the tile of an item not yet seen.
    Node* createItemNode(MergeItemCfg* cfg, int tileKind);
    Node* createMenuItemNode(MergeItemCfg* cfg, int tileKind, TipTag tag, MenuCallback callback);

    static std::vector<Retained<MergeDropCfg>> getProduceDropCfgs(const MergeItemCfg* cfg);
    /// A never-seen item that the store sells counts as seen.
    CollectionStatus getItemCollection(ItemID id, ItemLevel level) const;
    static std::string getIconSpriteFrameName(const MergeItemCfg* cfg);

    void tipMenuItemAction(Object* sender);
    void showTipNode(TipTag tag, Vec2 point);
    void hideTipNode();
    void buyMenuItemAction(Object* sender);
    void helpMenuItemAction(Object* sender);

protected:
    Node* createBackgroundNode() override;
    bool isShowCloseMenuItem() const override { return false; }

private:
    /// The tile and the opacity of the picture for an entry, by how well the player knows the item.
    struct Look {
        int tileKind;
        bool picture;
        int opacity;
    };
    Look lookOf(const MergeItemCfg* cfg, int tileKind, int fadedOpacity) const;
    Node* createTile(const MergeItemCfg* cfg, const Look& look);
    /// Lays out the entries of a section's body, and adds it to the content.
    void addEntries(Node* body, const std::vector<Node*>& entries, float descriptionHeight);
    void addBuyButton(Node* tile, const MergeItemCfg* cfg);
    std::vector<MergeItemCfg*> newItemsOfNextLevel() const;

    ScopedSheet sheet_{"MergeLayer/Alert/MergeItemInfoAlert"};
    ScopedPictures pictures_;
    Retained<MergeItemCfg> itemCfg_;
    Retained<MergeItemCfg> produceCfg_;
    Node* contentNode_ = nullptr;
    SpriteExt* tipNode_ = nullptr;
    LabelExt* tipLabel_ = nullptr;
    float contentHeight_ = 0;
    bool buyingEnabled_;
};

}  // namespace plumvale
