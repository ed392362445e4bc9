#pragma once

#include "core/Prelude.h"
#include "core/values/Vec2Text.h"

// The engine's geometry values boxed as objects, so that they can be kept in the library's containers and passed
// around like any other value object.

namespace vantor2d {

class VTVec2 : public Object {
public:
    VTVec2() = default;
    explicit VTVec2(Vec2 vector) : vector_(vector) {}
    VTVec2(float x, float y) : vector_(x, y) {}
    /// Reads "x,y"; a piece that is missing or holds no number is 0.
    explicit VTVec2(std::string_view text) : vector_(parseVec2(text)) {}

    static VTVec2* create(Vec2 vector) { return make<VTVec2>(vector); }
    static VTVec2* create(float x, float y) { return make<VTVec2>(x, y); }
    static VTVec2* create(std::string_view text) { return make<VTVec2>(text); }

    Vec2 getVec2() const { return vector_; }
    Vec2 getPoint() const { return vector_; }
    void setVec2(Vec2 vector) { vector_ = vector; }
    void setVec2(float x, float y) { vector_ = {x, y}; }
    void setPoint(Vec2 vector) { vector_ = vector; }
    void setPoint(float x, float y) { vector_ = {x, y}; }

private:
    Vec2 vector_;
};

/// A point or a direction in space. Nothing in the engine is drawn in three dimensions, so it is this library's own.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const Vec3&) const = default;
};

class VTVec3 : public Object {
public:
    VTVec3() = default;
    explicit VTVec3(Vec3 vector) : vector_(vector) {}
    VTVec3(float x, float y, float z) : vector_{x, y, z} {}

    static VTVec3* create(Vec3 vector) { return make<VTVec3>(vector); }
    static VTVec3* create(float x, float y, float z) { return make<VTVec3>(x, y, z); }

    Vec3 getVec3() const { return vector_; }
    Vec3 getPoint3D() const { return vector_; }
    void setVec3(Vec3 vector) { vector_ = vector; }
    void setVec3(float x, float y, float z) { vector_ = {x, y, z}; }
    void setPoint3D(Vec3 vector) { vector_ = vector; }
    void setPoint3D(float x, float y, float z) { vector_ = {x, y, z}; }

private:
    Vec3 vector_;
};

class VTSize : public Object {
public:
    VTSize() = default;
    explicit VTSize(Size size) : size_(size) {}
    VTSize(float width, float height) : size_(width, height) {}

    static VTSize* create(Size size) { return make<VTSize>(size); }
    static VTSize* create(float width, float height) { return make<VTSize>(width, height); }

    Size getSize() const { return size_; }
    void setSize(Size size) { size_ = size; }
    void setSize(float width, float height) { size_ = {width, height}; }

private:
    Size size_;
};

class VTRect : public Object {
public:
    VTRect() = default;
    explicit VTRect(const Rect& rect) : rect_(rect) {}

    static VTRect* create(const Rect& rect) { return make<VTRect>(rect); }

    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    void setRect(float x, float y, float width, float height) { rect_ = {x, y, width, height}; }

private:
    Rect rect_;
};

}  // namespace vantor2d
