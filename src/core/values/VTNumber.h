#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "core/Prelude.h"
#include "engine/base/Geometry.h"

namespace engine {
class Value;
}

namespace vantor2d {

/// A boxed number that remembers which of seven kinds it is and can be read as any other.
/// A reading that loses the value logs a warning.
class VTNumber final : public Object {
public:
    enum class Kind { Int, UInt, Bool, Float, Double, Int64, UInt64 };
    /// The alternatives are in the order of `Kind`.
    using Storage = std::variant<int, unsigned, bool, float, double, std::int64_t, std::uint64_t>;

    /// The other side of a comparison or a sum: a built-in number or a boxed one. A null pointer holds no value.
    struct Operand {
        Operand(Arithmetic auto number) : value(number) {}
        Operand(const VTNumber& number) : Operand(&number) {}
        Operand(const VTNumber* number);

        std::optional<Storage> value;
        const VTNumber* source = nullptr;
    };

    VTNumber() = default;
    explicit VTNumber(Arithmetic auto number) : value_(number) {}
    /// "true" and "false" give a bool, a text with a point or an "e" a double, any other a 32- or 64-bit int.
    explicit VTNumber(std::string_view text);
    explicit VTNumber(const VTNumber* other) { setValue(other); }

    static VTNumber* create() { return make<VTNumber>(); }
    static VTNumber* create(Arithmetic auto number) { return make<VTNumber>(number); }
    static VTNumber* create(std::string_view text) { return make<VTNumber>(text); }
    static VTNumber* create(const Value* value);

    /// Absolute tolerances of 2^-23 and 2^-52.
    static bool isFloatEqual(float a, float b);
    static bool isDoubleEqual(double a, double b);

    Kind valueType() const { return static_cast<Kind>(value_.index()); }
    const Storage& storage() const { return value_; }
    void setValue(const Operand& other) { value_ = other.value.value_or(0); }
    VTNumber& operator=(const Operand& other) { return apply(&VTNumber::setValue, other); }

    /// Of an integer kind, or a floating one without a fraction: what every count, id and enumerator is saved as.
    bool isWhole() const;
    /// Whole, and within an int's range.
    bool isInt() const;

    bool boolValue() const;
    int intValue() const;
    unsigned uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    std::int64_t int64Value() const;
    std::uint64_t uint64Value() const;

    /// A bool equals only a bool, and is neither less nor more than anything.
    bool isEqual(const Operand& other) const;
    bool operator==(const auto& other) const { return isEqual(other); }
    bool operator<(const Operand& other) const;
    bool operator<=(const Operand& other) const { return *this < other || isEqual(other); }
    bool operator>(const Operand& other) const { return !(*this <= other); }
    bool operator>=(const Operand& other) const { return !(*this < other); }

    /// These may change the kind. Integers wrap; dividing by zero logs and changes nothing.
    void add(const Operand& other);
    void sub(const Operand& other);
    void multiply(const Operand& other);
    void divide(const Operand& other);
    void negate();

    VTNumber& operator+=(const Operand& other) { return apply(&VTNumber::add, other); }
    VTNumber& operator-=(const Operand& other) { return apply(&VTNumber::sub, other); }
    VTNumber& operator*=(const Operand& other) { return apply(&VTNumber::multiply, other); }
    VTNumber& operator/=(const Operand& other) { return apply(&VTNumber::divide, other); }
    VTNumber operator+(const Operand& other) const { return VTNumber(*this) += other; }
    VTNumber operator-(const Operand& other) const { return VTNumber(*this) -= other; }
    VTNumber operator*(const Operand& other) const { return VTNumber(*this) *= other; }
    VTNumber operator/(const Operand& other) const { return VTNumber(*this) /= other; }
    VTNumber operator-() const;

private:
    VTNumber& apply(void (VTNumber::*change)(const Operand&), const Operand& other) {
        (this->*change)(other);
        return *this;
    }

    Storage value_;
};

}  // namespace vantor2d
