#pragma once

#include "core/Prelude.h"
#include "engine/graphics/NineSlice.h"

namespace plumvale {

/// A nine-slice that is empty, rather than null, when its picture is missing. Lengths are in points.
class Scale9SpriteExt : public NineSlice {
public:
    static Scale9SpriteExt* createWithFile(const Rect& capInsets, const std::string& file);
    static Scale9SpriteExt* createWithSpriteFrameName(std::string_view name, const Rect& capInsets = {});
    static Scale9SpriteExt* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = {});
    static Scale9SpriteExt* createWithTexture(Texture* texture, const Rect& area, const Rect& capInsets);

    /// A frame stretched from its very centre. A side of zero keeps the picture's own.
    static Scale9SpriteExt* createStretched(std::string_view frameName, Size size);
    /// The few points in the middle of a picture that it is stretched from.
    static Rect centerPatchOf(Size picture);

    void setPreferredSize(Size size) { setContentSize(size); }
};

/// A panel from the common sheet, in any size.
class AlertBackground : public Scale9SpriteExt {
public:
    /// The number in the frame's name.
    enum class Type { Framed = 1, Plain = 2, Inset = 3 };

    static AlertBackground* createWithContentSize(Size size, Type type);
};

}  // namespace plumvale
