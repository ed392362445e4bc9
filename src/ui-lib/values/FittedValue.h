/*
 * Supplies the parts that the fitted values have in common: the scaling of each kind of value, a
 * base class and five thin fronts. A setter or constructor passes a value with its tag to the
 * `Versions` member, and a getter asks that member for the chosen one. If there is none, the base
 * lets the `Versions` class warn and gives a default value. Each front takes its `Versions` as a
 * template, so one front serves every way of choosing.
 */
#pragma once

#include <optional>
#include <string>

#include "core/values/VTNumber.h"
#include "core/values/VTString.h"
#include "engine/base/Geometry.h"

// A fitted value takes several versions of a value, each with a tag, and reads as the version that suits the device.
// `Versions<T>` decides which that is (by resolution, definition or language); the five fronts here give it its names.

namespace vantor2d {

class VTDictionary;

namespace fitted {

/// How each kind of value is scaled from pixels to points, and what the warnings call it.
template <class T>
struct Kind;

template <>
struct Kind<VTNumber> {
    static constexpr const char *kClass = "Number", *kNoun = "number";
    /// A truth value is left alone, and an integer keeps its fraction.
    static VTNumber divided(const VTNumber& number, float divisor) {
        // Dividing would turn the truth value into an ordinary number.
        if (number.valueType() == VTNumber::Kind::Bool) return number;
        // Only a double is divided in double precision. An integer goes through float, so 5
        // divided by 2 is 2.5 and not 2.
        return number.valueType() == VTNumber::Kind::Double ? VTNumber(number.doubleValue() / divisor)
                                                            : VTNumber(number.floatValue() / divisor);
    }
};

template <>
struct Kind<Vec2> {
    static constexpr const char *kClass = "Vec2", *kNoun = "point";
    static Vec2 divided(Vec2 point, float divisor) { return point / divisor; }
};

template <>
struct Kind<Size> {
    static constexpr const char *kClass = "Size", *kNoun = "size";
    static Size divided(Size size, float divisor) { return size / divisor; }
};

template <>
struct Kind<Rect> {
    static constexpr const char *kClass = "Rect", *kNoun = "rect";
    // The position shrinks along with the size, so the rect keeps its place relative to other
    // scaled values.
    static Rect divided(const Rect& rect, float divisor) { return {rect.origin / divisor, rect.size / divisor}; }
};

template <>
struct Kind<std::string> {
    static constexpr const char *kClass = "String", *kNoun = "string";
    // Text has no scale. The function is here so that a `Versions` class can divide any kind
    // without a special case.
    static std::string divided(std::string text, float) { return text; }
};

// The first two arguments are joined into the name of the front: "VTDef" and "Number" read as
// "VTDefNumber".
void warnOfNoVersion(const char* family, const char* kindClass, const char* noun, const char* criterion);

/// What the fronts share. `Versions` has a `Tag`, `add(value, tag)`, `chosen()` and `warn()`.
template <class Front, class T, class Versions>
class Base : public Object {
public:
    using Tag = typename Versions::Tag;

    // Holds no version yet, so a read before the first setter takes the path for a missing value.
    Base() = default;
    Base(const auto& value, Tag tag) { versions_.add(T(value), tag); }
    // For kinds made of two floats. The body of a template's member is compiled only when it is
    // used, so the other fronts can inherit this constructor without having to support it.
    Base(float x, float y, Tag tag) { versions_.add(T(x, y), tag); }
    // Needs a `Versions` class with `addAll`, as `ByDefinition` has. With one that lacks it, the
    // first use fails to compile.
    explicit Base(const VTDictionary* versions) { versions_.addAll(versions); }

    // `Front` is the derived class itself, handed to its own base, so the result has the type of
    // the concrete front and needs no cast.
    static Front* create() { return make<Front>(); }
    static Front* create(const auto& value, Tag tag) { return make<Front>(value, tag); }
    static Front* create(float x, float y, Tag tag) { return make<Front>(x, y, tag); }
    static Front* create(const VTDictionary* versions) { return make<Front>(versions); }

    // A fresh object also resets what the `Versions` class remembers beside the values, such as
    // the latest tag or the nearest distance.
    void clear() { versions_ = {}; }

protected:
    // The choice is made anew at each read and not stored here, so a later `add` can change the
    // result.
    T read() const { return orNothing(versions_.chosen()); }
    T orNothing(std::optional<T> value) const {
        // Comes with each failing read, not just the first. The caller still gets a usable value,
        // the default `T()`.
        if (!value) Versions::warn(Kind<T>::kClass, Kind<T>::kNoun);
        return value.value_or(T());
    }

    Versions versions_;
};

// The base depends on the template parameter, so inherited members must be named through `this->`
// here and in the other fronts, or the compiler does not look for them there.
template <template <class> class Versions>
class NumberFront : public Base<NumberFront<Versions>, VTNumber, Versions<VTNumber>> {
public:
    using NumberFront::Base::Base;
    using Tag = typename Versions<VTNumber>::Tag;

    void setNumber(Arithmetic auto value, Tag tag) { this->versions_.add(VTNumber(value), tag); }

    int intValue() const { return this->read().intValue(); }
    float floatValue() const { return this->read().floatValue(); }
    double doubleValue() const { return this->read().doubleValue(); }
    bool boolValue() const { return this->read().boolValue(); }

    // These three need `chosenInPixels`, which `ByDefinition` has. For other ways of choosing they
    // compile as long as nobody calls them.
    int intValueInPixel() const { return inPixels().intValue(); }
    float floatValueInPixel() const { return inPixels().floatValue(); }
    double doubleValueInPixel() const { return inPixels().doubleValue(); }

    // Builds a front with a single version on the stack and reads it at once. By definition or
    // resolution that version is chosen whatever its tag, but by language it counts only if the
    // tag is the current language or English, and the result is otherwise the default.
    static int createIntValue(int value, Tag tag) { return NumberFront(value, tag).intValue(); }
    static float createFloatValue(float value, Tag tag) { return NumberFront(value, tag).floatValue(); }
    static double createDoubleValue(double value, Tag tag) { return NumberFront(value, tag).doubleValue(); }
    static bool createBoolValue(bool value, Tag tag) { return NumberFront(value, tag).boolValue(); }

private:
    // Goes through `orNothing` like `read`, so a missing version warns and falls back in the same
    // way.
    VTNumber inPixels() const { return this->orNothing(this->versions_.chosenInPixels()); }
};

template <template <class> class Versions>
class Vec2Front : public Base<Vec2Front<Versions>, Vec2, Versions<Vec2>> {
public:
    using Vec2Front::Base::Base;
    using Tag = typename Versions<Vec2>::Tag;

    void setVec2(Vec2 point, Tag tag) { this->versions_.add(point, tag); }
    void setVec2(float x, float y, Tag tag) { setVec2({x, y}, tag); }
    // The point functions are second names for the Vec2 ones and share the same versions, so a
    // value set by one is read by the other.
    void setPoint(Vec2 point, Tag tag) { setVec2(point, tag); }
    void setPoint(float x, float y, Tag tag) { setVec2({x, y}, tag); }
    Vec2 getVec2() const { return this->read(); }
    Vec2 getPoint() const { return this->read(); }

    static Vec2 createVec2Value(Vec2 point, Tag tag) { return Vec2Front(point, tag).getVec2(); }
    static Vec2 createVec2Value(float x, float y, Tag tag) { return createVec2Value({x, y}, tag); }
};

template <template <class> class Versions>
class SizeFront : public Base<SizeFront<Versions>, Size, Versions<Size>> {
public:
    using SizeFront::Base::Base;
    using Tag = typename Versions<Size>::Tag;

    void setSize(Size size, Tag tag) { this->versions_.add(size, tag); }
    Size getSize() const { return this->read(); }

    static Size createSizeValue(Size size, Tag tag) { return SizeFront(size, tag).getSize(); }
    static Size createSizeValue(float width, float height, Tag tag) { return createSizeValue({width, height}, tag); }
};

// The inherited constructor and `create` with two floats do not describe a rect, which needs four.
// The setter below takes them.
template <template <class> class Versions>
class RectFront : public Base<RectFront<Versions>, Rect, Versions<Rect>> {
public:
    using RectFront::Base::Base;
    using Tag = typename Versions<Rect>::Tag;

    void setRect(const Rect& rect, Tag tag) { this->versions_.add(rect, tag); }
    void setRect(float x, float y, float width, float height, Tag tag) { setRect({x, y, width, height}, tag); }
    Rect getRect() const { return this->read(); }

    static Rect createRectValue(const Rect& rect, Tag tag) { return RectFront(rect, tag).getRect(); }
};

template <template <class> class Versions>
class StringFront : public Base<StringFront<Versions>, std::string, Versions<std::string>> {
public:
    using StringFront::Base::Base;
    using Tag = typename Versions<std::string>::Tag;

    void setString(std::string text, Tag tag) { this->versions_.add(std::move(text), tag); }
    VTString* getString() const {
        // Null is given only where the `Versions` class asks for it, so that a caller can tell a
        // missing text from an empty one. Elsewhere `read` warns and the result is an empty string
        // object.
        const bool isNull = Versions<std::string>::kNoTextIsNull && !this->versions_.chosen();
        return isNull ? nullptr : VTString::create(this->read());
    }

    // Reads the plain string, so a missing version is the empty text here even where `getString`
    // would give null.
    static std::string createStringValue(const std::string& text, Tag tag) { return StringFront(text, tag).read(); }
};

}  // namespace fitted
}  // namespace vantor2d
