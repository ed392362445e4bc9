#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace vantor2d {

/// A text drawn with one sprite frame for each character, named prefix + second part + character + ".png".
/// A character without a frame counts as a space.
class VTLabelSpriteFrame : public Node {
public:
    static VTLabelSpriteFrame* create(const std::string& text, std::string prefix, std::string subPrefix = {}) {
        return build<VTLabelSpriteFrame>(text, std::move(prefix), std::move(subPrefix));
    }
    bool init(const std::string& text, std::string prefix, std::string subPrefix = {});

    virtual void setString(const std::string& text) { change(text_, text); }
    const std::string& getString() const { return text_; }
    void setPrefixString(const std::string& prefix) { change(prefixString_, prefix); }
    const std::string& getPrefixString() const { return prefixString_; }

    /// Extra room after each character (x) and between lines (y).
    void setCharacterOffset(Vec2 offset) { change(characterOffset_, offset); }
    void setIgnoreSpaceCharacter(bool ignore) { change(ignoreSpaceCharacter_, ignore); }
    bool getIgnoreSpaceCharacter() const { return ignoreSpaceCharacter_; }
    /// Without a positive width, a space is as wide as the widest character before it on the line.
    void setSpaceCharacterWidth(float width) { change(spaceCharacterWidth_, width); }
    float getSpaceCharacterWidth() const { return spaceCharacterWidth_; }
    /// When positive, the label scales itself down to this width.
    void setPerfectWidth(float width);

    std::string caption() const override { return text_; }

protected:
    void updateContent();

    /// Holds the sprites, each tagged with the index of its character.
    const Retained<Node> container_ = Node::create();

private:
    template <class T>
    void change(T& member, const T& value) {
        if (std::exchange(member, value) != value) updateContent();
    }

    void createContent();
    Size layOutLine(std::u32string_view line, int firstIndex, float y);
    SpriteFrame* frameOf(char32_t character) const;
    Sprite* showCharacter(int index, SpriteFrame* frame);

    std::string text_;
    std::string prefixString_;
    std::string subPrefix_;
    Vec2 characterOffset_;
    bool ignoreSpaceCharacter_ = false;
    float spaceCharacterWidth_ = 0;
    float perfectWidth_ = 0;
};

}  // namespace vantor2d
