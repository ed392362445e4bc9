#pragma once

#include <optional>

#include "engine/graphics/Shader.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. It takes the size of each frame that it is given, and stretches to any other
/// content size. Without a frame it is valid and of size zero.
class Sprite : public Node {
public:
    static Sprite* create();
    /// These four answer null when there is nothing to show; an absent file or frame name is missing content.
    static Sprite* createWithFile(const std::string& file);
    static Sprite* createWithFrameName(std::string_view name);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);

    Sprite();

    /// Every change of picture ends here. Null empties the sprite.
    virtual void setFrame(SpriteFrame* frame);
    /// When the frame or the file is absent, these two report missing content, change nothing and answer false.
    bool setFrameName(std::string_view name);
    bool setFile(const std::string& file);
    void setTexture(Texture* texture) { setFrame(SpriteFrame::create(texture)); }
    SpriteFrame* getFrame() const { return frame_; }
    Texture* getTexture() const { return frame_ ? frame_->texture() : nullptr; }

    /// Mirrors the picture but not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlend(Blend blend) { blend_ = blend; }
    /// Null is the plain look.
    void setMaterial(Material* material) { material_ = material; }
    Material* getMaterial() const { return material_; }
    Paint paint() const { return {getTexture(), blend_, material_}; }

    void draw(Renderer& renderer, const Transform& toWorld) override;
    std::string caption() const override { return frame_ ? frame_->name() : std::string(); }
    /// The point of its texture, from 0 to 1 across and down, that is drawn at a point of the node; none where the
    /// picture draws nothing there, as in the margins that a packed frame trims. Drawing does not use it: the layout
    /// check reads a picture's pixels through it.
    virtual std::optional<Vec2> texCoordAt(Vec2 point) const;

protected:
    /// `toWorld` with the flips worked in.
    Transform flipped(const Transform& toWorld) const;

private:
    Retained<SpriteFrame> frame_;
    Retained<Material> material_;
    Quad quad_;
    Size frameSize_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
