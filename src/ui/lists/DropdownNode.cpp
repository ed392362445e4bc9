/*
 * Shows the chosen option in a box and hangs a scrolling list of rows under it on demand. A touch
 * passes through `claims`, then `release`, which opens or closes the list; a tapped row goes
 * through `setSelectedIndex` instead, as do new options. The list is built at its first opening
 * and dropped when options are added, so `list_` and `rows_` are filled and emptied together. The
 * listener's priority follows the list: raised while it is open, back to 0 once it is hidden.
 */
#include "ui/lists/DropdownNode.h"

#include "engine/graphics/ColorLayer.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui/layout/Place.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr float kFontSize = 20;
/// In units.
constexpr float kPadding = 10;
constexpr Color kUnselectedColor{128, 128, 128};

// The dropdown that opened last, shared by all of them and held weakly. It stays set after its
// list closes, so `showList` may hide a list that is hidden already, which changes nothing.
Weak<DropdownNode>& openDropdown() {
    static Weak<DropdownNode> dropdown;
    return dropdown;
}

LabelExt* addTitle(Node* box, const std::string& text) {
    auto* title = place(LabelExt::createWithSystemFont(text, "Arial", kFontSize), box, {kPadding, kMid}, anchor::kLeft);
    title->setTextColor(color::kBlack);
    title->setPerfectWidth(box->width() - units(2 * kPadding));
    return title;
}

}  // namespace

bool DropdownItem::init(const DropdownOption& option, Size size) {
    setNormalImage(ColorLayer::create(color::kWhite, size));
    title_ = addTitle(this, option.title);
    unselectedItem();
    return true;
}

void DropdownItem::selectedItem() {
    title_->setTextColor(color::kBlack);
}

void DropdownItem::unselectedItem() {
    title_->setTextColor(kUnselectedColor);
}

bool DropdownNode::init(Size itemSize, Size listSize) {
    listSize_ = listSize;
    setContentSize(itemSize);
    addChild(ColorLayer::create(color::kWhite, itemSize));
    title_ = addTitle(this, "");
    // Keeps a menu that it is added to from taking its touches.
    setEnabled(false);

    listener_ = addTouchListener();
    listener_->swallows = true;
    listener_->onBegan = [this](Touch& touch) { return claims(touch); };
    listener_->onEnded = [this](Touch& touch) { release(touch); };
    return true;
}

void DropdownNode::addOptions(const std::vector<DropdownOption>& options) {
    // `rows_` points at children of the list, so both go before `setSelectedIndex` marks a row.
    // The next `showList` builds them anew.
    hideList();
    removeChild(std::exchange(list_, nullptr));
    rows_.clear();
    options_.insert(options_.end(), options.begin(), options.end());
    setSelectedIndex(0, true);
}

void DropdownNode::setSelectedIndex(int index, bool notify) {
    if (index < 0 || index >= std::ssize(options_)) return;
    selectedIndex_ = index;
    // A copy, because the callback may add options.
    const DropdownOption option = options_[index];
    title_->setString(option.title);
    markSelectedRow();
    hideList();
    // Comes last, so the callback finds the new index set and the list closed.
    if (notify && selectCallback) selectCallback(index, option);
}

void DropdownNode::markSelectedRow() {
    for (DropdownItem* row : rows_) row->unselectedItem();
    if (!rows_.empty()) rows_[selectedIndex_]->selectedItem();
}

void DropdownNode::showList() {
    // The other may be this very node, so the hiding has to come before its own list is made
    // visible.
    if (DropdownNode* other = std::exchange(openDropdown(), this)) other->hideList();
    if (!list_) createList();
    list_->setVisible(true);
    reorderChild(list_, list_->getZOrder());
    // A tap beside the open list closes it, and must reach nothing else.
    listener_->priority = -1;
}

void DropdownNode::hideList() {
    if (list_) list_->setVisible(false);
    listener_->priority = 0;
}

bool DropdownNode::isListShown() const {
    return list_ && list_->isVisible();
}

void DropdownNode::createList() {
    const Size content(width(), height() * options_.size());
    const Size view(listSize_.width, std::min(listSize_.height, content.height));
    list_ = place(VTScrollLayer::create(view, content), this, {0, -kPadding}, anchor::kTopLeft);
    list_->setDirection(VTScrollLayer::Direction::Vertical);
    list_->setCascadeOpacity(true);

    auto* menu = place(VTScrollMenu::create(), list_, {0, 0}, anchor::kBottomLeft);
    for (int index = 0; index < std::ssize(options_); ++index) {
        // Rows are counted from the top while y grows upwards: with ten rows of 40 points, row 0
        // is centred at 380 and row 9 at 20.
        const Vec2 position(content.width / 2, content.height - height() * (index + 0.5f));
        auto* row = place(DropdownItem::create(options_[index], getContentSize()), menu, position);
        row->setCallback([this, index] { setSelectedIndex(index, true); });
        rows_.push_back(row);
    }
    markSelectedRow();
    // Brings the chosen row to the top of the view, as far as the content reaches. With rows of
    // 40, a view of 160 and content of 400, index 0 gives -240, index 3 gives -120, and index 9
    // would give 120 but is held at 0.
    list_->setContentOffset({0, std::min(0.f, selectedIndex_ * height() + view.height - content.height)}, false);
}

// An open list leaves touches on itself to its rows and claims those beside it; a closed one
// claims only its own box.
bool DropdownNode::claims(const Touch& touch) {
    if (!isShown() || isClippedAway(*this, touch.location())) {
        hideList();
        return false;
    }
    return isListShown() ? !list_->containsWorldPoint(touch.location()) : containsWorldPoint(touch.location());
}

void DropdownNode::release(const Touch& touch) {
    if (isListShown()) {
        hideList();
    } else if (containsWorldPoint(touch.location())) {
        showList();
    }
}

void DropdownNode::onExit() {
    hideList();
    MenuItem::onExit();
}

}  // namespace plumvale
