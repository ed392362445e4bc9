/*
 * Holds one number in a variant whose active alternative is its kind, and reads, compares and
 * calculates across the seven kinds. Readings go through read, which logs some losses and then
 * clamps with narrow; boolValue and doubleValue convert directly. Comparisons choose a common type
 * and a tolerance in compare. Arithmetic looks up the kind of the result in a table, converts both
 * operands to it and replaces the stored value, so an operation can change a number's kind.
 */
#include "core/values/VTNumber.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include "core/values/VTString.h"
#include "engine/base/Log.h"
#include "engine/system/Value.h"

namespace vantor2d {
namespace {

using Kind = VTNumber::Kind;
using Storage = VTNumber::Storage;
using enum VTNumber::Kind;

// From the least precise to the most. Wide is `long double`, which holds every 64-bit integer exactly.
enum class Domain { Single, Double, Wide };
constexpr long double kWideTolerance = 0x1p-112L;

// The enumerators of Kind must stand in the same order as the alternatives of Storage. The rows
// and columns of kResultKinds follow that order too.
Kind kindOf(const Storage& value) {
    return static_cast<Kind>(value.index());
}

bool isFloating(Kind kind) {
    return kind == Float || kind == Double;
}

bool isUnsigned(Kind kind) {
    return kind == UInt || kind == UInt64;
}

template <class To, class From>
To clampToInteger(From value) {
    using Limits = std::numeric_limits<To>;
    // The limits are tested before the cast because casting a floating value beyond the target's
    // range is undefined. The upper test includes equality: as a float, the greatest int rounds up
    // to 2147483648, which no longer fits an int.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    return static_cast<To>(value);
}

template <class To, class From>
To convertValue(From value) {
    if constexpr (std::is_floating_point_v<From> && std::is_same_v<To, bool>) {
        // A floating number within epsilon of zero is false, so the float 1e-8 is false. The
        // negated test makes NaN true.
        return !(std::abs(value) <= std::numeric_limits<From>::epsilon());
    } else if constexpr (std::is_floating_point_v<From> && std::is_integral_v<To>) {
        return clampToInteger<To>(value);
    } else {
        return static_cast<To>(value);
    }
}

template <class To>
To convert(const Storage& storage) {
    return std::visit([](auto value) { return convertValue<To>(value); }, storage);
}

// Leaves out bool, which std::cmp_less and std::cmp_greater do not accept.
template <class T>
constexpr bool kIsWhole = std::is_integral_v<T> && !std::is_same_v<T, bool>;

/// As `convert`, but a number that the type cannot hold reads as the nearest one that it can, as a floating one does
/// in a whole type: a count saved as 2147483648 is not a debt, and a float saved as 1e300 is not an infinity, which no
/// save could hold. Arithmetic keeps `convert`, which wraps.
template <class To>
To narrow(const Storage& storage) {
    return std::visit(
        []<class From>(From value) -> To {
            if constexpr (kIsWhole<From> && kIsWhole<To>) {
                using Limits = std::numeric_limits<To>;
                // These compare by value across signedness: -1 read as unsigned is below 0 and
                // gives 0, where a plain comparison would first turn it into a huge number.
                if (std::cmp_less(value, Limits::min())) return Limits::min();
                if (std::cmp_greater(value, Limits::max())) return Limits::max();
            } else if constexpr (std::is_same_v<From, double> && std::is_same_v<To, float>) {
                // Infinity is held to the largest float as well. NaN fails the test and stays NaN.
                if (std::abs(value) > FLT_MAX) return value < 0 ? -FLT_MAX : FLT_MAX;
            }
            return convertValue<To>(value);
        },
        storage);
}

/// A reading that logs when the value lies outside `lowest` to `highest`.
struct LossyReading {
    // The bounds are inclusive and decide only whether a line is logged; the value returned comes
    // from narrow. A pair of kinds without a row, such as Float to Int, is read without a log.
    Kind from;
    Kind to;
    long double lowest;
    long double highest;
    const char* description;
};

constexpr long double kUnbounded = std::numeric_limits<long double>::infinity();
constexpr LossyReading kLossyReadings[] = {
    {UInt, Int, 0, INT32_MAX, "unsigned to int"},        {Double, Int, -INT32_MAX, INT32_MAX, "double to int"},
    {Int64, Int, -INT32_MAX, INT32_MAX, "int64 to int"}, {UInt64, Int, 0, INT32_MAX, "uint64 to int"},
    {Int, UInt, 0, kUnbounded, "int to uint"},           {Float, UInt, 0, kUnbounded, "float to uint"},
    {Double, UInt, 0, kUnbounded, "double to uint"},     {Int64, UInt, 0, UINT32_MAX, "int64 to uint"},
    {UInt64, UInt, 0, UINT32_MAX, "uint64 to uint"},     {Double, Float, -FLT_MAX, FLT_MAX, "double to float"},
    {UInt64, Int64, 0, INT64_MAX, "uint64 to int64"},    {Int, UInt64, 0, kUnbounded, "int to uint64"},
    {Float, UInt64, 0, kUnbounded, "float to uint64"},   {Double, UInt64, 0, kUnbounded, "double to uint64"},
    {Int64, UInt64, 0, kUnbounded, "int64 to uint64"},
};

template <class To>
To read(const Storage& storage) {
    if (const To* same = std::get_if<To>(&storage)) return *same;
    // Long double lets one table of bounds serve every source kind without wrapping the value
    // before it is checked.
    const auto value = convert<long double>(storage);
    for (const LossyReading& reading : kLossyReadings) {
        if (reading.from != kindOf(storage) || reading.to != kindOf(To())) continue;
        if (value < reading.lowest || value > reading.highest) {
            Log::info(formatText("Warning: VTNumber cast %s overflow!", reading.description));
        }
    }
    return narrow<To>(storage);
}

/// Two numbers are compared in the more precise of their domains.
Domain domainOf(Kind kind) {
    // Float 0.1 and Double 0.1 meet in Double, where they differ by about 1.5e-9 and so are not
    // equal.
    switch (kind) {
        case Int:
        case Float: return Domain::Single;
        case UInt:
        case Double: return Domain::Double;
        default: return Domain::Wide;
    }
}

struct Comparison {
    bool equal = false;
    bool less = false;
};

template <class T>
Comparison compareAs(const Storage& a, const Storage& b, T tolerance) {
    const T left = convert<T>(a);
    const T right = convert<T>(b);
    // The tolerance is absolute, not scaled to the operands: from 2 upwards, neighbouring floats
    // lie further apart than FLT_EPSILON, so only identical ones are equal. It applies to equal
    // alone.
    return {.equal = std::abs(left - right) <= tolerance, .less = left < right};
}

Comparison compare(const Storage& a, const Storage& b) {
    const Kind left = kindOf(a);
    const Kind right = kindOf(b);
    // Variants of different kinds are unequal, so true equals only another true, never the Int 1.
    // No Bool is less than anything.
    if (left == Bool || right == Bool) return {.equal = a == b};

    // A negative number beside an unsigned one is compared exactly, so the tolerance cannot blur
    // the sign: Double -1e-20 is less than UInt 0 and not equal to it. Two whole numbers are
    // compared exactly too.
    const bool signDecides =
        (isUnsigned(left) && convert<double>(b) < 0) || (isUnsigned(right) && convert<double>(a) < 0);
    if (signDecides || !(isFloating(left) || isFloating(right))) return compareAs(a, b, 0.0L);

    // Taking the maximum relies on Domain being declared from least to most precise.
    switch (std::max(domainOf(left), domainOf(right))) {
        case Domain::Single: return compareAs(a, b, FLT_EPSILON);
        case Domain::Double: return compareAs(a, b, DBL_EPSILON);
        default: return compareAs(a, b, kWideTolerance);
    }
}

enum class Operation { Add, Subtract, Multiply, Divide };

// clang-format off
constexpr Kind kResultKinds[7][7] = {
    // operand:   Int     UInt    Bool  Float   Double  Int64   UInt64
    /* Int    */ {Int,    Int64,  Bool, Float,  Double, Int64,  Int64},
    /* UInt   */ {Int64,  UInt,   Bool, Float,  Double, Int64,  UInt64},
    /* Bool   */ {Bool,   Bool,   Bool, Bool,   Bool,   Bool,   Bool},
    /* Float  */ {Float,  Float,  Bool, Float,  Double, Double, Double},
    /* Double */ {Double, Double, Bool, Double, Double, Double, Double},
    /* Int64  */ {Int64,  Int64,  Bool, Double, Double, Int64,  Int64},
    /* UInt64 */ {Int64,  UInt64, Bool, Double, Double, Int64,  UInt64},
};
// clang-format on

template <class T>
T compute(Operation operation, T a, T b) {
    if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        // Unsigned arithmetic wraps where signed would overflow, which a division does only by -1.
        using Bits = std::make_unsigned_t<T>;
        // The greatest int plus 1 becomes the least int this way, instead of undefined behaviour.
        if (operation != Operation::Divide) return static_cast<T>(compute<Bits>(operation, a, b));
        // The least int divided by -1 has no int result; as a multiplication it wraps back to the
        // least int.
        if (b == -1) return compute(Operation::Multiply, a, b);
    }
    switch (operation) {
        case Operation::Add: return a + b;
        case Operation::Subtract: return a - b;
        case Operation::Multiply: return a * b;
        // A whole divisor must not be 0 here. VTNumber::divide turns zero away beforehand.
        default: return a / b;
    }
}

template <class T>
Storage computeAs(Operation operation, const Storage& a, const Storage& b) {
    return compute(operation, convert<T>(a), convert<T>(b));
}

Storage calculate(Operation operation, const Storage& a, const std::optional<Storage>& operand) {
    // No operand, as from a null number, leaves the value unchanged.
    if (!operand) return a;
    const Storage& b = *operand;
    Kind result = kResultKinds[a.index()][b.index()];
    // A difference may fall below zero: UInt 3 minus UInt 5 gives Int64 -2 rather than 4294967294.
    if (operation == Operation::Subtract && isUnsigned(result)) result = Int64;

    switch (result) {
        case Int: return computeAs<int>(operation, a, b);
        case UInt: return computeAs<unsigned>(operation, a, b);
        case Float: return computeAs<float>(operation, a, b);
        case Double: return computeAs<double>(operation, a, b);
        case Int64: return computeAs<std::int64_t>(operation, a, b);
        case UInt64: return computeAs<std::uint64_t>(operation, a, b);
        case Bool: break;
    }
    // With a Bool on either side nothing is calculated and the left operand stays: Int 5 plus true
    // is 5. The one exception is a Bool plus true, which is true.
    const bool addsTrueToBool = operation == Operation::Add && kindOf(a) == Bool && b == Storage(true);
    return addsTrueToBool ? b : a;
}

Storage parse(std::string_view text) {
    const std::string lowercase = VTString::lowercaseString(text);
    // Must come before the search for an "e", which both words contain and which would send them
    // to the floating reading.
    if (lowercase == "true" || lowercase == "false") return lowercase == "true";
    // The spelling sets the kind, not the value: "12" becomes an Int, while "12.0" and "1e3"
    // become Doubles.
    if (lowercase.find_first_of(".e") != std::string::npos) return VTString::doubleValue(text);
    const std::int64_t whole = VTString::int64Value(text);
    // Larger numbers stay Int64, as "3000000000" does. The least int, -2147483648, also lies
    // outside this symmetric range and stays Int64.
    if (whole > INT32_MAX || whole < -INT32_MAX) return whole;
    return static_cast<int>(whole);
}

}  // namespace

VTNumber::Operand::Operand(const VTNumber* number) : source(number) {
    // The value is copied, while source keeps the identity that isEqual tests. A null number
    // brings no value, so it is neither equal nor greater, and arithmetic with it does nothing.
    if (number) value = number->value_;
}

VTNumber::VTNumber(std::string_view text) : value_(parse(text)) {}

VTNumber* VTNumber::create(const Value* value) {
    if (!value) return create();
    switch (value->kind()) {
        case Value::Kind::Unsigned: return create(value->asUnsigned());
        case Value::Kind::Float: return create(value->asFloat());
        case Value::Kind::Double: return create(value->asDouble());
        case Value::Kind::Bool: return create(value->asBool());
        case Value::Kind::String: return create(value->asString());
        // Takes the remaining kinds as whole numbers, in the narrower kind if it fits: 5 becomes
        // an Int, 3000000000 an Int64.
        default: return std::in_range<int>(value->asInt64()) ? create(value->asInt()) : create(value->asInt64());
    }
}

bool VTNumber::isFloatEqual(float a, float b) {
    return std::abs(a - b) <= FLT_EPSILON;
}

bool VTNumber::isDoubleEqual(double a, double b) {
    return std::abs(a - b) <= DBL_EPSILON;
}

bool VTNumber::isWhole() const {
    const Kind kind = valueType();
    if (kind == Bool) return false;
    if (!isFloating(kind)) return true;
    const double value = doubleValue();
    // It is the value that counts, so 3.0 is whole. Infinity equals its own truncation and needs
    // the finite test to be refused.
    return std::isfinite(value) && value == std::trunc(value);
}

bool VTNumber::isInt() const {
    if (!isWhole()) return false;
    // Converted unclamped, since intValue would pull a large number into range and make the test
    // pass.
    const auto value = convert<long double>(value_);
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

bool VTNumber::boolValue() const {
    return convert<bool>(value_);
}

int VTNumber::intValue() const {
    return read<int>(value_);
}

unsigned VTNumber::uintValue() const {
    return read<unsigned>(value_);
}

float VTNumber::floatValue() const {
    return read<float>(value_);
}

double VTNumber::doubleValue() const {
    return convert<double>(value_);
}

std::int64_t VTNumber::int64Value() const {
    return read<std::int64_t>(value_);
}

std::uint64_t VTNumber::uint64Value() const {
    return read<std::uint64_t>(value_);
}

bool VTNumber::isEqual(const Operand& other) const {
    // The identity test comes first, so a number that holds NaN still equals itself, though
    // compare finds NaN equal to nothing.
    return other.source == this || (other.value && compare(value_, *other.value).equal);
}

bool VTNumber::operator<(const Operand& other) const {
    return other.value && compare(value_, *other.value).less;
}

void VTNumber::add(const Operand& other) {
    value_ = calculate(Operation::Add, value_, other.value);
}

void VTNumber::sub(const Operand& other) {
    value_ = calculate(Operation::Subtract, value_, other.value);
}

void VTNumber::multiply(const Operand& other) {
    value_ = calculate(Operation::Multiply, value_, other.value);
}

void VTNumber::divide(const Operand& other) {
    // A Bool divisor is let through because calculate does no division with one. A refused
    // division leaves the number as it was.
    if (other.value && kindOf(*other.value) != Bool && convert<double>(*other.value) == 0) {
        Log::info("Warning: VTNumber divide 0 is illegal!");
        return;
    }
    value_ = calculate(Operation::Divide, value_, other.value);
}

void VTNumber::negate() {
    switch (valueType()) {
        case Float: value_ = -floatValue(); break;
        case Double: value_ = -doubleValue(); break;
        // The table applies here: UInt 5 becomes Int64 -5, and a Bool keeps its value.
        default: multiply(-1);
    }
}

VTNumber VTNumber::operator-() const {
    VTNumber negated = *this;
    negated.negate();
    return negated;
}

}  // namespace vantor2d
