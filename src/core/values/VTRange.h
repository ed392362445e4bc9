#pragma once

#include <algorithm>

#include "core/values/VTNumber.h"
#include "core/values/Vec2Text.h"

namespace vantor2d {

template <class T>
concept RangeBound = std::same_as<T, int> || std::same_as<T, float>;

/// A closed interval whose bounds stay in order. Each operation reads the bounds as the kind of its argument, so an
/// int that makes them change places cuts the fraction off the other.
class VTRange : public Object {
public:
    VTRange() = default;
    template <RangeBound T>
    VTRange(T a, T b) {
        set(a, b);
    }
    /// Reads "a,b" as floats; a single number is paired with 0.
    explicit VTRange(std::string_view text) {
        const Vec2 bounds = parseVec2(text);
        set(bounds.x, bounds.y);
    }

    static VTRange* create(RangeBound auto a, RangeBound auto b) { return make<VTRange>(a, b); }
    static VTRange* create(std::string_view text) { return make<VTRange>(text); }

    int intFrom() const { return from_.intValue(); }
    int intTo() const { return to_.intValue(); }
    float floatFrom() const { return from_.floatValue(); }
    float floatTo() const { return to_.floatValue(); }

    template <RangeBound T>
    void set(T a, T b) {
        from_ = std::min(a, b);
        to_ = std::max(a, b);
    }

    template <RangeBound T>
    void setFrom(T value) {
        from_ = value;
        if (value > read<T>(to_)) set(value, read<T>(to_));
    }

    template <RangeBound T>
    void setTo(T value) {
        to_ = value;
        if (value < read<T>(from_)) set(value, read<T>(from_));
    }

    template <RangeBound T>
    bool contains(T value) const {
        return read<T>(from_) <= value && value <= read<T>(to_);
    }

private:
    template <class T>
    static T read(const VTNumber& bound) {
        if constexpr (std::is_same_v<T, int>) return bound.intValue();
        return bound.floatValue();
    }

    VTNumber from_;
    VTNumber to_;
};

}  // namespace vantor2d
