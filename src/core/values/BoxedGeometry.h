#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Geometry.h"

// The engine's plain geometry as objects, for containers and event data.

namespace vantor2d {

/// Reads "x,y". A piece that is missing or holds no number is 0.
Vec2 parseVec2(std::string_view text);

/// A point in space. The game is flat, so this has no arithmetic.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vec3&) const = default;
};

/// A boxed point or direction.
class VTVec2 : public Object {
public:
    explicit VTVec2(Vec2 vector = {}) : vector_(vector) {}
    VTVec2(float x, float y) : vector_(x, y) {}
    explicit VTVec2(std::string_view text) : vector_(parseVec2(text)) {}

    static VTVec2* create(Vec2 vector) { return make<VTVec2>(vector); }
    static VTVec2* create(float x, float y) { return make<VTVec2>(x, y); }
    static VTVec2* create(std::string_view text) { return make<VTVec2>(text); }

    Vec2 getVec2() const { return vector_; }
    Vec2 getPoint() const { return vector_; }
    void setVec2(Vec2 vector) { vector_ = vector; }
    void setVec2(float x, float y) { vector_ = {x, y}; }
    void setPoint(Vec2 point) { vector_ = point; }
    void setPoint(float x, float y) { vector_ = {x, y}; }

private:
    Vec2 vector_;
};

/// A boxed point in space.
class VTVec3 : public Object {
public:
    explicit VTVec3(Vec3 vector = {}) : vector_(vector) {}
    VTVec3(float x, float y, float z) : vector_{x, y, z} {}

    static VTVec3* create(Vec3 vector) { return make<VTVec3>(vector); }
    static VTVec3* create(float x, float y, float z) { return make<VTVec3>(x, y, z); }

    Vec3 getVec3() const { return vector_; }
    Vec3 getPoint3D() const { return vector_; }
    void setVec3(Vec3 vector) { vector_ = vector; }
    void setVec3(float x, float y, float z) { vector_ = {x, y, z}; }
    void setPoint3D(Vec3 point) { vector_ = point; }
    void setPoint3D(float x, float y, float z) { vector_ = {x, y, z}; }

private:
    Vec3 vector_;
};

/// A boxed width and height.
class VTSize : public Object {
public:
    explicit VTSize(Size size = {}) : size_(size) {}
    VTSize(float width, float height) : size_(width, height) {}

    static VTSize* create(Size size) { return make<VTSize>(size); }
    static VTSize* create(float width, float height) { return make<VTSize>(width, height); }

    Size getSize() const { return size_; }
    void setSize(Size size) { size_ = size; }
    void setSize(float width, float height) { size_ = {width, height}; }

private:
    Size size_;
};

/// A boxed rectangle.
class VTRect : public Object {
public:
    explicit VTRect(const Rect& rect = {}) : rect_(rect) {}
    static VTRect* create(const Rect& rect) { return make<VTRect>(rect); }

    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    void setRect(float x, float y, float width, float height) { rect_ = {x, y, width, height}; }

private:
    Rect rect_;
};

}  // namespace vantor2d
