/*
 * Builds a sideways-scrolling row of text labels and remembers which one is chosen. The
 * constructor makes a scroll layer with an empty menu inside, and rebuild fills that menu with
 * items whose tags count up from 1 in the order of the texts. A tap runs the callback given at
 * construction; choose then compares the sender's tag with current_ and recolours the labels in
 * place, without building them again.
 */
#include "editor/screens/SectionBar.h"

#include <algorithm>

#include "engine/scene/View.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr const char* kFontName = "Arial";
constexpr Color kBuiltGrey{128, 128, 128};
constexpr Color kChosenGrey{166, 166, 166};

// Null when the item is not a MenuItemSprite or its normal picture is not a LabelExt, so the
// result needs a check.
LabelExt* labelOf(Node* item) {
    auto* sprite = dynamic_cast<MenuItemSprite*>(item);
    return sprite ? dynamic_cast<LabelExt*>(sprite->getNormalImage()) : nullptr;
}

}  // namespace

SectionBar::SectionBar(float height, float fontSize, float spacing, MenuCallback onTap)
    : height_(height), fontSize_(fontSize), spacing_(spacing), onTap_(std::move(onTap)) {
    scrollLayer_ = VTScrollLayer::create({View::size().width, height});
    scrollLayer_->setDirection(VTScrollLayer::Direction::Horizontal);
    menu_ = VTScrollMenu::create();
    menu_->setPosition({0, 0});
    scrollLayer_->addChild(menu_);
}

void SectionBar::addTo(Node& parent, float y) {
    scrollLayer_->setAnchorPoint({0.5f, 0.5f});
    scrollLayer_->setPosition({View::size().width / 2, y});
    parent.addChild(scrollLayer_);
}

void SectionBar::rebuild(const std::vector<std::string>& texts, int current) {
    current_ = current;
    menu_->removeAllChildren();
    float x = spacing_;
    float currentStart = 0;
    for (int tag = 1; const std::string& text : texts) {
        LabelExt* label = LabelExt::createWithSystemFont(text, kFontName, fontSize_);
        label->setTextColor(tag == current ? color::kWhite : kBuiltGrey);
        MenuItemSprite* item = MenuItemSprite::create(label, nullptr, nullptr, onTap_);
        item->setTag(tag);
        item->setPosition({x + item->width() / 2, height_ / 2});
        menu_->addChild(item);
        if (tag++ == current) currentStart = x - spacing_;
        x += item->width() + spacing_;
    }
    scrollLayer_->setScrollSize({x, height_});
    // Scrolling stops at the end of the row: with a row 500 wide, a window of 320 and a
    // currentStart of 300, the shift is min(300, 180) = 180. A row narrower than the window gives
    // a negative shift, which turns into 0.
    const float shift = std::min(currentStart, x - View::size().width);
    scrollLayer_->setContentOffset({shift > 0 ? -shift : 0, 0}, false);
}

bool SectionBar::choose(MenuItem* sender) {
    if (!sender || sender->getTag() == current_) return false;
    current_ = sender->getTag();
    for (Node* item : menu_->ownChildren()) {
        LabelExt* label = labelOf(item);
        if (label) label->setTextColor(item->getTag() == current_ ? color::kWhite : kChosenGrey);
    }
    return true;
}

}  // namespace plumvale
