/*
 * Builds a button from a half-transparent grey rectangle with black system-font text, so it needs
 * no picture of its own.
 */
#include "ui/buttons/TestMenuItem.h"

#include "engine/graphics/ColorLayer.h"
#include "ui/Kit.h"

namespace plumvale {

TestMenuItem* TestMenuItem::create(const std::string& text, Size size, MenuCallback callback) {
    auto* item = make<TestMenuItem>();
    return item->initItem(text, size, std::move(callback)) ? item : nullptr;
}

bool TestMenuItem::initItem(const std::string& text, Size size, MenuCallback callback) {
    constexpr Color kPlateColor{128, 128, 128, 128};
    constexpr float kFontSize = 20;
    Node* plate = ColorLayer::create(kPlateColor, size);
    if (auto* label = place(LabelExt::createWithSystemFont(text, "Arial", kFontSize), plate)) {
        label->setTextColor(color::kBlack);
    }
    // The plate is the only picture passed, and the label is its child, so the two act as one
    // image.
    return MenuItemSprite::init(plate, nullptr, nullptr, std::move(callback));
}

}  // namespace plumvale
