/*
 * Parses a curve from text and evaluates it between the two keys around the given progress. An
 * easing belongs to the key it leads to, so that of the first key is never used.
 */
#include "pack/animation/EasedCurve.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/action/Easing.h"

namespace pack {
namespace {

namespace easing = engine::easing;

// Marks a key written without a place until `spreadUnplacedKeys` gives it one.
constexpr float kUnplaced = -1;

auto easingNamed(const std::string& name) {
    // "jump" stays at 0, which holds the previous value until the next key's place is reached.
    static const std::map<std::string, float (*)(float)> easings = {
        {"smooth", easing::sineInOut},
        {"linear", [](float t) { return t; }},
        {"in", [](float t) { return t * t; }},
        {"out", [](float t) { return t * (2 - t); }},
        {"snap", [](float t) { return 1 - std::pow(1 - t, 4.f); }},
        {"back", easing::backOut},
        {"windup", easing::backIn},
        {"bounce", easing::bounceOut},
        {"spring", [](float t) { return easing::elasticOut(t, 0.4f); }},
        {"jump", [](float) { return 0.f; }},
    };
    const auto found = easings.find(name);
    if (found == easings.end()) throw PhraseError("unknown easing \"" + name + "\"");
    return found->second;
}

}  // namespace

EasedCurve::EasedCurve(std::string_view text) {
    for (const std::string& key : split(text, ',')) {
        const std::vector<std::string> eased = split(key, '~');
        const std::vector<std::string> placed = split(eased.front(), '@');
        keys_.push_back({static_cast<float>(evaluate(placed.front(), {})),
                         placed.size() > 1 ? static_cast<float>(evaluate(placed.back(), {})) : kUnplaced,
                         easingNamed(eased.size() > 1 ? eased.back() : "smooth")});
    }
    // Has to come before the check, which would otherwise compare the markers of unplaced keys.
    spreadUnplacedKeys();
    if (!std::ranges::is_sorted(keys_, {}, &Key::place) || keys_.back().place > 1) {
        throw PhraseError("the keys of \"" + std::string(text) + "\" must rise from @0 to @1");
    }
}

EasedCurve EasedCurve::take(Phrase& phrase, std::string_view key, std::string_view otherwise) {
    return EasedCurve(phrase.take(key).value_or(std::string(otherwise)));
}

// The ends are settled first, so every gap has a placed key on both sides and the search always
// finds one. Each key then takes its share of what remains: of four unplaced keys, the second goes
// a third of the way from 0 to 1, and the third halfway from there, to 2/3.
void EasedCurve::spreadUnplacedKeys() {
    if (keys_.front().place == kUnplaced) keys_.front().place = 0;
    if (keys_.back().place == kUnplaced) keys_.back().place = 1;
    for (auto key = keys_.begin(); key != keys_.end(); ++key) {
        if (key->place != kUnplaced) continue;
        const auto placed = std::find_if(key, keys_.end(), [](const Key& later) { return later.place != kUnplaced; });
        key->place = std::lerp(key[-1].place, placed->place, 1 / static_cast<float>(placed - key + 1));
    }
}

float EasedCurve::operator()(float progress) const {
    const auto next = std::ranges::upper_bound(keys_, progress, {}, &Key::place);
    if (next == keys_.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys_.end()) return last.value;
    return std::lerp(last.value, next->value, next->ease((progress - last.place) / (next->place - last.place)));
}

}  // namespace pack
