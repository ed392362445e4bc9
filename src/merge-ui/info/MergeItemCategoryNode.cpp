/*
 * Builds a tab from two faces, one per radio state, and keeps its reminder dot in step with the
 * album. The dot is refreshed at creation, on each switch and whenever the owner calls
 * `updateReminder`, so a claim made elsewhere shows only after such a call.
 */
#include "merge-ui/info/MergeItemCategoryNode.h"

#include "merge/MergeItemCollection.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

Node* tabFace(ItemCategoryID category, bool on) {
    SpriteExt* face =
        SpriteExt::create(on ? "MergeItemCollectionAlert/tab_bg_1.png" : "MergeItemCollectionAlert/tab_bg_2.png");
    face->setCascadeOpacity(true);
    SpriteExt* icon = place(formatText("MergeItemCollectionAlert/category_%d.png", static_cast<int>(category)), face,
                            {kMid, on ? 115 : 100});
    icon->setScale(on ? 0.9f : 0.8f);
    return face;
}

}  // namespace

MergeItemCategoryNode* MergeItemCategoryNode::create(ItemCategoryID category, MenuCallback callback) {
    auto* tab = make<MergeItemCategoryNode>();
    return tab->initNode(category, std::move(callback)) ? tab : nullptr;
}

bool MergeItemCategoryNode::initNode(ItemCategoryID category, MenuCallback callback) {
    category_ = category;
    if (!RadioMenuItem::init(tabFace(category, false), tabFace(category, true), std::move(callback))) return false;
    updateReminder();
    return true;
}

void MergeItemCategoryNode::updateReminder() {
    if (MergeItemCollection::sharedInstance()->checkUnclaimedReward(category_)) {
        showDotReminder();
    } else {
        hiddenReminder();
    }
}

// The dot sits 25 units higher on the selected face, whose icon is raised too.
Vec2 MergeItemCategoryNode::getReminderPosition() const {
    return isOn() ? units(250, 175) : units(250, 150);
}

// The base switches first, since the dot's place depends on `isOn()`; refreshing before it would
// use the old state.
void MergeItemCategoryNode::switchMenuItem(bool on) {
    RadioMenuItem::switchMenuItem(on);
    updateReminder();
}

}  // namespace plumvale
