/*
 * Builds an `Effect` for each effect term on a line: a function that changes a bitmap at a given
 * scale, with the distance in layer units that it reaches. Each builder pulls its settings from
 * one `Values` cursor, so the order of those calls is the order in which the values are written.
 * Lengths stay in layer units until a render multiplies them by `scale`. The functions copy what
 * they need, because `Values` ends with its turn of the loop in `takeEffects`.
 */
#include "pack/draw/Effects.h"

#include <algorithm>

#include "pack/draw/Filters.h"

namespace pack {
namespace {

/// The comma-separated values of one effect. An absent or empty one has its default.
class Values {
public:
    Values(const Line& line, const std::string& text, double side)
        : line_(line), values_(split(text, ',')), side_(side) {}

    Rgba color(const char* fallback) {
        const std::string text = next();
        return line_.color(text.empty() ? fallback : text);
    }

    // `whole` goes to the line's number reader as the measure for percentages. The fallback is
    // returned as it is, so it must already be in the final unit.
    double number(double fallback, double whole = 1) {
        const std::string text = next();
        return text.empty() ? fallback : line_.number(text, whole);
    }

    double offset(double fallback) { return number(fallback, side_); }
    double length(double fallback) { return std::max(0.0, offset(fallback)); }

    /// A default that suits a small icon and a large panel alike.
    double share(double fraction, double most) const { return std::min(side_ * fraction, most); }

    // `taken_` also counts values asked for past the end, so it may exceed the size; only a
    // smaller count means that something written was left unread.
    bool isUsedUp() const { return taken_ >= values_.size(); }

private:
    // The cursor moves on even for an empty value, so ",4" keeps the default colour and still sets
    // the second setting to 4.
    std::string next() { return taken_++ < values_.size() ? values_[taken_ - 1] : ""; }

    const Line& line_;
    std::vector<std::string> values_;
    double side_;
    std::size_t taken_ = 0;
};

Effect outline(Values& values) {
    const Rgba color = values.color("ink");
    // On a side of 200 the default is 7; on a side of 400 it would be 14 and stops at 10.
    const double width = values.length(values.share(0.035, 10));
    // Of each piece's ink and the outline's around it, the share that stays the piece's own.
    const double keep = values.number(0);
    if (keep >= 1) throw PhraseError("an outline keeps less than the whole of each piece, as 30%");
    return {[=](Bitmap& bitmap, double scale) {
                // The width to keep by depends on the rendered pixels, so it is found here. It
                // never exceeds `width * scale`, so the reach given below still holds.
                const double widest = keep > 0 ? filter::outlineKeeping(bitmap, width * scale, keep) : width * scale;
                filter::outline(bitmap, color, widest);
            },
            width, true};
}

Effect shadow(Values& values) {
    const Rgba color = values.color("shade/35");
    const double blur = values.length(values.share(0.035, 16));
    const double down = values.offset(values.share(0.03, 12));
    const double right = values.offset(0);
    // The blur spreads every way and the offset moves it, so they add up: a side of 100 gives 3.5
    // + 3 = 6.5.
    return {
        [=](Bitmap& bitmap, double scale) { filter::shadow(bitmap, color, blur * scale, right * scale, down * scale); },
        blur + std::max(std::abs(down), std::abs(right))};
}

Effect inner(Values& values) {
    const Rgba color = values.color("shade/30");
    const double blur = values.length(values.share(0.06, 16));
    const double down = values.offset(values.share(0.04, 8));
    const double right = values.offset(0);
    return {[=](Bitmap& bitmap, double scale) {
                filter::innerShadow(bitmap, color, blur * scale, right * scale, down * scale);
            },
            blur + std::max(std::abs(down), std::abs(right))};
}

Effect glow(Values& values) {
    // Blurring leaves about half coverage at a straight edge; this lifts it to about 0.95, and
    // `fillBehind` cuts what passes 1.
    constexpr double kStrength = 1.9;
    const Rgba color = values.color("white");
    const double radius = values.length(values.share(0.1, 50));
    return {[=](Bitmap& bitmap, double scale) { filter::shadow(bitmap, color, radius * scale, 0, 0, kStrength); },
            radius};
}

Effect lip(Values& values) {
    const Rgba color = values.color("ink");
    const double depth = values.length(values.share(0.05, 16));
    return {[=](Bitmap& bitmap, double scale) { filter::lip(bitmap, color, depth * scale); }, depth};
}

Effect puff(Values& values) {
    const double radius = values.length(values.share(0.2, 40));
    const double strength = values.number(1);
    return {[=](Bitmap& bitmap, double scale) { filter::puff(bitmap, radius * scale, strength); }, radius};
}

Effect blur(Values& values) {
    const double radius = values.length(values.share(0.08, 30));
    return {[=](Bitmap& bitmap, double scale) { filter::blur(bitmap, radius * scale); }, radius};
}

template <class Amount>
Effect recoloring(void (*apply)(Bitmap&, Amount), Amount amount) {
    // These change colours in place, so they ignore the scale and state no reach.
    return {[=](Bitmap& bitmap, double) { apply(bitmap, amount); }};
}

const std::map<std::string_view, Effect (*)(Values&)> kEffects = {
    {"outline", outline},
    {"shadow", shadow},
    {"inner", inner},
    {"glow", glow},
    {"lip", lip},
    {"puff", puff},
    {"blur", blur},
    {"tint", [](Values& values) { return recoloring(filter::tint, values.color("grey")); }},
    {"paint", [](Values& values) { return recoloring(filter::paint, values.color("white")); }},
    {"hue", [](Values& values) { return recoloring(filter::turnHue, values.number(180)); }},
    {"saturate", [](Values& values) { return recoloring(filter::saturate, values.number(1.3)); }},
};

}  // namespace

std::vector<Effect> takeEffects(Line& line, Extent size) {
    std::vector<Effect> effects;
    while (const auto term = line.takeNamed([](std::string_view name) { return kEffects.contains(name); })) {
        // The term is still taken from the line, but adds no effect.
        if (term->value == "none") continue;
        Values values(line, term->value, std::min(size.width, size.height));
        effects.push_back(kEffects.at(term->key)(values));
        // Only the builder knows how many values it reads, so this check has to follow it.
        if (!values.isUsedUp()) throw PhraseError("\"" + term->key + "\" has too many values");
    }
    return effects;
}

}  // namespace pack
