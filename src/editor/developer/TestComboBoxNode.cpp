/*
 * Builds a drop-down box whose width is fixed by initNode, while its list is laid out on the first
 * tap and from then on merely hidden and shown. After set-up the chosen tag changes through
 * setSelectTag, which leaves the rows' colours alone; they catch up with selectTag_ at the next
 * opening. A tap on a row ends in selectMenuItemAction, which sets the tag, reports it and hides
 * the list.
 */
#include "editor/developer/TestComboBoxNode.h"

#include <algorithm>

#include "engine/graphics/ColorLayer.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui-lib/values/VTResValues.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

// In pixels of the tallest phones.
constexpr float kWidthPerStep = 70;
/// Bytes of text to each step of the width.
constexpr std::size_t kBytesPerStep = 4;
constexpr float kRowHeight = 90;
constexpr float kMostListHeight = 350;
constexpr float kListDrop = 20;
constexpr Color kBoxColor{128, 128, 128, 255};
constexpr Color kOtherOptionColor{166, 166, 166, 255};

float fitted(float design) {
    return VTResNumber::createFloatValue(design, kResolution1620x2880);
}

}  // namespace

TestComboBoxNode* TestComboBoxNode::create(const TestOptions& options, SelectCallback callback) {
    auto* node = make<TestComboBoxNode>();
    return node->initNode(options, std::move(callback)) ? node : nullptr;
}

bool TestComboBoxNode::initNode(const TestOptions& options, SelectCallback callback) {
    if (options.empty()) return false;
    options_ = options;
    selectCallback_ = std::move(callback);
    selectTag_ = options_.begin()->first;
    titleLabel_ = TestLayerBase::createLabel(options_.begin()->second, fitted(fontSize_));
    titleLabel_->setAnchorPoint({0, 0});

    optionCount_ = static_cast<int>(options_.size());
    std::size_t steps = 0;
    // Counts bytes, not characters: four Chinese characters take 12 bytes in UTF-8, so 12 / 4 + 1
    // = 4 steps, or 280 design pixels. An empty text still gets one step.
    for (const auto& [tag, text] : options_) steps = std::max(steps, text.size() / kBytesPerStep + 1);
    width_ = std::max(fitted(kWidthPerStep * static_cast<float>(steps)), titleLabel_->width());

    addChild(ColorLayer::create(kBoxColor, {width_, titleLabel_->height()}));
    addChild(titleLabel_);
    setCallback([this](MenuItem* sender) { showListAction(sender); });
    // The setter also centres the text and sets the content size, both of which need width_, so it
    // comes last.
    setSelectTag(selectTag_);
    return true;
}

void TestComboBoxNode::setSelectTag(int tag) {
    const auto option = options_.find(tag);
    if (option == options_.end()) return;
    selectTag_ = tag;
    titleLabel_->setString(option->second);
    titleLabel_->setPosition({(width_ - titleLabel_->width()) / 2, 0});
    setContentSize({width_, titleLabel_->height()});
}

void TestComboBoxNode::showListAction(MenuItem*) {
    if (isListShown()) return hideListNode();
    if (!listNode_) createScrollLayer();
    listNode_->setVisible(true);
    // Done at each opening, since the choice may have changed through setSelectTag while the list
    // was hidden.
    markSelectedOption();
}

void TestComboBoxNode::hideListNode() {
    if (listNode_) listNode_->setVisible(false);
}

bool TestComboBoxNode::isListShown() const {
    return listNode_ && listNode_->isVisible();
}

void TestComboBoxNode::createScrollLayer() {
    const float row = fitted(kRowHeight);
    const float contentHeight = row * static_cast<float>(optionCount_);
    // Three options need 3 * 90 = 270 design pixels and are shown whole; five need 450 and scroll
    // in a window of 350.
    const Size view{width_, std::min(contentHeight, fitted(kMostListHeight))};

    listNode_ = Node::create();
    listNode_->setContentSize(view);
    listNode_->setAnchorPoint({0.5f, 1});
    listNode_->setPosition({width_ / 2, -fitted(kListDrop)});
    listNode_->addChild(ColorLayer::create(kBoxColor, view));
    addChild(listNode_);

    VTScrollLayer* scroll = VTScrollLayer::create(view, {width_, contentHeight});
    scroll->setDirection(VTScrollLayer::Direction::Vertical);
    scroll->setAnchorPoint({0.5f, 1});
    scroll->setPosition({width_ / 2, view.height});
    // Starts the list at its first option: 450 of content in a window of 350 gives an offset of
    // -100.
    scroll->setContentOffset({0, view.height - contentHeight}, false);
    listNode_->addChild(scroll);

    listMenu_ = VTScrollMenu::create();
    scroll->addChild(listMenu_);
    int place = 0;
    for (const auto& [tag, text] : options_) {
        MenuItem* item = TestLayerBase::createLabelItem(text, fitted(fontSize_),
                                                        [this](MenuItem* sender) { selectMenuItemAction(sender); });
        item->setTag(tag);
        // Y grows upwards, so rows count down from the top: of five rows 90 high, the first is
        // centred at 450 - 45 = 405 and the second at 315.
        item->setPosition({width_ / 2, contentHeight - row * static_cast<float>(place++) - row / 2});
        listMenu_->addChild(item);
        optionItems_.emplace_back(item);
    }
}

void TestComboBoxNode::markSelectedOption() {
    for (const MenuItem* item : optionItems_) {
        TestLayerBase::labelOf(item)->setTextColor(item->getTag() == selectTag_ ? color::kWhite : kOtherOptionColor);
    }
}

void TestComboBoxNode::selectMenuItemAction(MenuItem* sender) {
    setSelectTag(sender->getTag());
    // The tag is set first, so getSelectTag already gives the new one inside the callback. Tapping
    // the option already chosen reports it again. The node must outlive the call, as the list is
    // hidden after it.
    if (selectCallback_) selectCallback_(selectTag_);
    hideListNode();
}

}  // namespace plumvale
