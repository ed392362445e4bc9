#pragma once

#include "engine/graphics/Sprite.h"

namespace engine {

/// A sprite whose corners keep their size while its centre stretches to the content size. Below the size of the
/// corners, down to zero, they shrink too. It keeps its size when it is given another frame.
class NineSlice : public Sprite {
public:
    /// Null when there is nothing to show, as for a sprite.
    static NineSlice* createWithFile(const std::string& file, const Rect& capInsets = {});
    static NineSlice* createWithFrame(SpriteFrame* frame, const Rect& capInsets = {});

    /// The part that stretches, in points from the picture's top left corner. Zero stands for the middle third.
    void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }

    void setFrame(SpriteFrame* frame) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;
    std::optional<Vec2> texCoordAt(Vec2 point) const override;

private:
    Rect capInsets_;
};

}  // namespace engine
