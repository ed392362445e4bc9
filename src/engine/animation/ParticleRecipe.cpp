/*
 * Turns a loosely typed description into a particle recipe and back. Both directions walk the same
 * list of keys and pick a conversion by the field's type at compile time. Reading begins from the
 * recipe's defaults, overwrites the fields that the description gives, and hands back nothing when
 * a value does not fit or the whole makes no sense.
 */
#include "engine/animation/ParticleRecipe.h"

#include <type_traits>

namespace engine {
namespace {

constexpr float kLargestNumber = 1e5f;

/// Every field under its key, for reading and for writing.
void forEachField(auto& recipe, auto&& visit) {
    // A field missing from this list would be neither read nor written, and renaming a key breaks
    // the files that use it.
    visit("texture", recipe.texture);
    visit("burst", recipe.burst);
    visit("rate", recipe.rate);
    visit("duration", recipe.duration);
    visit("life", recipe.life);
    visit("area", recipe.area);
    visit("radius", recipe.radius);
    visit("direction", recipe.direction);
    visit("speed", recipe.speed);
    visit("gravity", recipe.gravity);
    visit("drag", recipe.drag);
    visit("size", recipe.size);
    visit("rotation", recipe.rotation);
    visit("spin", recipe.spin);
    visit("aligned", recipe.aligned);
    visit("flutter", recipe.flutter);
    visit("scale", recipe.scale);
    visit("opacity", recipe.opacity);
    visit("colors", recipe.colors);
    visit("additive", recipe.additive);
    visit("attached", recipe.attached);
}

// Types that unpack into two numbers. The list in the file follows their order of declaration, so
// a Range is low, then high.
template <class T>
concept NumberPair = std::is_same_v<T, ParticleRecipe::Range> || std::is_same_v<T, Vec2> || std::is_same_v<T, Size>;

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

template <class T>
Value encode(const T& field) {
    if constexpr (NumberPair<T>) {
        const auto& [first, second] = field;
        return Value::List{first, second};
    } else if constexpr (std::is_same_v<T, Color>) {
        return Value::List{int{field.r}, int{field.g}, int{field.b}, int{field.a}};
    } else if constexpr (kIsList<T>) {
        Value::List list;
        for (const auto& item : field) list.push_back(encode(item));
        return list;
    } else {
        return field;
    }
}

/// False when the value cannot be such a field.
template <class T>
bool decode(const Value& value, T& field) {
    const Value::List& list = value.asList();
    if constexpr (NumberPair<T>) {
        auto& [first, second] = field;
        return list.size() == 2 && decode(list[0], first) && decode(list[1], second);
    } else if constexpr (std::is_same_v<T, Color>) {
        return list.size() == 4 && decode(list[0], field.r) && decode(list[1], field.g) && decode(list[2], field.b) &&
               decode(list[3], field.a);
    } else if constexpr (kIsList<T>) {
        field.clear();
        for (const Value& item : list) {
            // The new item is filled in place. After a failure the list is left half read, which
            // does no harm because fromValue drops the recipe.
            if (!decode(item, field.emplace_back())) return false;
        }
        // An empty list is refused; to get the default, the key must be left out.
        return !field.empty();
    } else if constexpr (std::is_same_v<T, std::string>) {
        field = value.asString();
    } else if constexpr (std::is_integral_v<T>) {
        field = static_cast<T>(value.asInt());
    } else {
        field = value.asFloat();
        // A NaN fails this comparison too.
        return std::abs(field) <= kLargestNumber;
    }
    return true;
}

}  // namespace

std::optional<ParticleRecipe> ParticleRecipe::fromValue(const Value& description) {
    ParticleRecipe recipe;
    bool readable = true;
    forEachField(recipe, [&](const char* key, auto& field) {
        // An absent key keeps the field's default. One bad field is enough to clear `readable` for
        // good.
        if (!description[key].isNone()) readable &= decode(description[key], field);
    });
    // Both ends of `life` must be above zero, so {0, 1} is refused. `duration` is not tested,
    // since kForever is negative. `burst` gets its upper limit here because decode sets none for
    // integers.
    const bool sensible = !recipe.texture.empty() && recipe.life.low > 0 && recipe.life.high > 0 && recipe.rate >= 0 &&
                          recipe.drag >= 0 && recipe.burst >= 0 && static_cast<float>(recipe.burst) <= kLargestNumber;
    return readable && sensible ? std::optional(recipe) : std::nullopt;
}

Value ParticleRecipe::toValue() const {
    Value::Map description;
    forEachField(*this, [&](const char* key, const auto& field) { description[key] = encode(field); });
    return description;
}

}  // namespace engine
