#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Loosely typed data, as a property list holds it. Reading never fails: numbers, booleans and texts convert to one
/// another, and anything else reads as zero or empty.
class Value {
public:
    enum class Kind { None, Byte, Int, Unsigned, Float, Double, Bool, String, List, Map, IntMap };

    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;
    using IntMap = std::map<int, Value>;

    Value();
    Value(std::uint8_t number);
    /// The kind `Int` is 64 bits wide.
    Value(int number);
    Value(long number);
    Value(long long number);
    Value(unsigned number);
    Value(float number);
    Value(double number);
    Value(bool flag);
    Value(const char* text);
    Value(std::string text);
    Value(List list);
    Value(Map map);
    Value(IntMap map);

    bool operator==(const Value& other) const;

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNone() const { return kind() == Kind::None; }

    /// Fractions are cut off, and a number out of range gives the nearest that fits.
    int asInt() const;
    std::int64_t asInt64() const;
    unsigned asUnsigned() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    /// A text is true unless it is empty, "0" or "false".
    bool asBool() const;
    std::string asString() const;

    const List& asList() const;
    const Map& asMap() const;
    const IntMap& asIntMap() const;

    /// A map's entry; none when it is absent or this is no map, so look-ups can be chained.
    const Value& operator[](std::string_view key) const;

private:
    // In the order of `Kind`.
    std::variant<std::monostate, std::uint8_t, std::int64_t, unsigned, float, double, bool, std::string, List, Map,
                 IntMap>
        data_;
};

}  // namespace engine
