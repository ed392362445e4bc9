/*
 * Lays out a text as rows of sprites and sizes the label to fit them. A changed text, prefix or
 * spacing runs the whole layout again: the old sprites are hidden, createContent splits the text
 * at newlines, layOutLine fills each row from left to right, and the width limit is applied last,
 * to the new size. Sprites are kept between layouts and found again by character index, so a
 * shorter text leaves some of them hidden.
 */
#include "ui-lib/widgets/VTLabelSpriteFrame.h"

#include "engine/base/Utf8.h"
#include "engine/graphics/SheetCache.h"
#include "engine/graphics/Sprite.h"

namespace vantor2d {

bool VTLabelSpriteFrame::init(const std::string& text, std::string prefix, std::string subPrefix) {
    for (Node* node : {container_.get(), static_cast<Node*>(this)}) {
        node->setCascadeColor(true);
        node->setCascadeOpacity(true);
    }
    addChild(container_);
    setAnchorPoint(anchor::kCenter);
    prefixString_ = std::move(prefix);
    subPrefix_ = std::move(subPrefix);
    // Comes after the prefixes, which the layout needs to name its frames.
    setString(text);
    return true;
}

void VTLabelSpriteFrame::setPerfectWidth(float width) {
    perfectWidth_ = width;
    // With a limit of 100, a text 200 wide gets scale 0.5 and one 80 wide goes back to 1.
    if (width > 0) setScale(this->width() > width ? width / this->width() : 1);
}

void VTLabelSpriteFrame::updateContent() {
    for (const auto& sprite : container_->ownChildren()) sprite->setVisible(false);
    createContent();
    setPerfectWidth(perfectWidth_);
}

void VTLabelSpriteFrame::createContent() {
    const std::u32string text = toUtf32(text_);
    float width = 0;
    float firstLineHeight = 0;
    float drop = 0;
    // The `<=` gives an empty text, or one that ends in a newline, its last empty row.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        const Size line = layOutLine(std::u32string_view(text).substr(start, end - start), start, -drop);
        width = std::max(width, line.width);
        if (start == 0) firstLineHeight = line.height;
        if (end < text.size()) drop += line.height + characterOffset_.y;
        start = end + 1;
    }
    setContentSize({width, firstLineHeight + drop});
    // With rows 20 high and a y offset of 5, two rows give a drop of 25 and a height of 45.
    // Raising the container by 25 brings the second row to the label's bottom edge.
    container_->setPosition(0, drop);
}

Size VTLabelSpriteFrame::layOutLine(std::u32string_view line, int firstIndex, float y) {
    Size size;
    float pen = 0;
    float widest = 0;
    bool isFirstSprite = true;
    for (int i = 0; i < std::ssize(line); ++i) {
        if (SpriteFrame* frame = frameOf(line[i])) {
            Sprite* sprite = showCharacter(firstIndex + i, frame);
            sprite->setPosition(pen, y);
            widest = std::max(widest, sprite->width());
            pen += sprite->width() + characterOffset_.x;
            // The offset is left out for the first sprite: two sprites 10 wide with an offset of 2
            // measure 22, though the pen ends at 24.
            size.width += sprite->width() + (std::exchange(isFirstSprite, false) ? 0 : characterOffset_.x);
            size.height = std::max(size.height, sprite->height());
        } else if (!ignoreSpaceCharacter_) {
            // Before the row's first sprite `widest` is still 0, so a space there moves the pen
            // only if a width was set.
            const float space = spaceCharacterWidth_ > 0 ? spaceCharacterWidth_ : widest;
            pen += space;
            size.width += space + characterOffset_.x;
        }
    }
    return size;
}

SpriteFrame* VTLabelSpriteFrame::frameOf(char32_t character) const {
    if (character == U' ') return nullptr;
    const std::string name = prefixString_ + subPrefix_ + toUtf8(std::u32string(1, character)) + ".png";
    // A set may lack a sign or a separator, but never a digit.
    return character >= U'0' && character <= U'9' ? SheetCache::require(name) : SheetCache::find(name);
}

Sprite* VTLabelSpriteFrame::showCharacter(int index, SpriteFrame* frame) {
    auto* sprite = container_->childByTag<Sprite>(index);
    if (!sprite) {
        sprite = Sprite::create();
        sprite->setAnchorPoint(anchor::kBottomLeft);
        container_->addChild(sprite, 0, index);
    }
    sprite->setFrame(frame);
    sprite->setVisible(true);
    sprite->setOpacity(kOpaque);
    return sprite;
}

}  // namespace vantor2d
