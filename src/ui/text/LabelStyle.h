#pragma once

#include <string>
#include <string_view>

#include "app/TextTables.h"
#include "engine/text/TextFormat.h"
#include "ui/layout/NodeUtil.h"
#include "ui/text/LabelColors.h"
#include "ui/text/PerLanguage.h"

namespace plumvale {

class LabelExt;

enum class Typeface {
    Language,  ///< The current language's font.
    Balanced,  ///< The same, with the size evened out between scripts, as a `LocalizedLabel` has it.
    Latin,     ///< The title font in every language: for numbers and clocks.
};

/// How a label looks, with every length in units. Name the fields that matter, or vary a shared style:
///
///     constexpr LabelStyle kPrize{.size = {90, {{lang::Th, 110}}}, .outline = {kPlum, 6}, .fitWidth = 700};
///     makeLabel("Gift.info", kInfoStyle.sized(70).boxed(1100, 240));
struct LabelStyle {
    struct Gradient {
        Color top = color::kClear;
        Color bottom = color::kClear;
    };
    struct Outline {
        Color color = color::kClear;
        float width = 0;
    };
    struct Shadow {
        Color color = color::kClear;
        float dx = 0;
        float dy = 0;
    };

    PerLanguage size = 80;
    Typeface typeface = Typeface::Language;
    Color color = color::kWhite;
    Gradient gradient{};
    Outline outline{};
    Shadow shadow{};
    /// A wider text is scaled down to this.
    float fitWidth = 0;
    /// The text wraps at this width, and its font shrinks until it is no taller than this.
    Size fitBox{};
    /// The text wraps here and grows downwards and upwards.
    float wrapWidth = 0;
    HAlign align = HAlign::Center;
    PerLanguage letterSpacing = 0;
    PerLanguage lineSpacing = 0;
    /// Bends the text along a circle of this radius; none at zero.
    PerLanguage arcRadius = 0;
    ArcDirection arcDirection = ArcDirection::Rainbow;
    /// A title keeps well over half of its English size: where its `fitWidth` would shrink it under two thirds of that
    /// on one line, it takes a second, at the break that sets it largest, as large as the width allows and never larger
    /// than its look. It grows about its position, so give it room.
    bool isTitle = false;

private:
    // Defined before its users, or clang 14 finds no definition when it evaluates them.
    template <class T>
    constexpr LabelStyle with(T LabelStyle::*field, std::type_identity_t<T> value) const {
        LabelStyle changed = *this;
        changed.*field = value;
        return changed;
    }

public:
    constexpr LabelStyle sized(PerLanguage value) const { return with(&LabelStyle::size, value); }
    constexpr LabelStyle inFace(Typeface value) const { return with(&LabelStyle::typeface, value); }
    constexpr LabelStyle colored(Color value) const { return with(&LabelStyle::color, value); }
    constexpr LabelStyle graded(Color top, Color bottom) const { return with(&LabelStyle::gradient, {top, bottom}); }
    constexpr LabelStyle outlined(Color ink, float width) const { return with(&LabelStyle::outline, {ink, width}); }
    constexpr LabelStyle shadowed(Color ink, float dx, float dy) const {
        return with(&LabelStyle::shadow, {ink, dx, dy});
    }
    constexpr LabelStyle fitted(float width) const { return with(&LabelStyle::fitWidth, width); }
    constexpr LabelStyle boxed(float width, float height) const { return with(&LabelStyle::fitBox, {width, height}); }
    constexpr LabelStyle wrapped(float width) const { return with(&LabelStyle::wrapWidth, width); }
    constexpr LabelStyle aligned(HAlign value) const { return with(&LabelStyle::align, value); }
    constexpr LabelStyle lineSpaced(PerLanguage value) const { return with(&LabelStyle::lineSpacing, value); }
    constexpr LabelStyle asTitle() const { return with(&LabelStyle::isTitle, true); }
    constexpr LabelStyle arched(PerLanguage radius, ArcDirection direction = ArcDirection::Rainbow) const {
        return with(&LabelStyle::arcRadius, radius).with(&LabelStyle::arcDirection, direction);
    }
};

/// On a dialog's title plate.
inline constexpr LabelStyle kTitleStyle{
    .size = {130, {{lang::Cjk | lang::Vi, 120}, {lang::Th, 150}, {lang::Hi, 125}}},
    .color = kTitleLabelColor,
    .outline = {kTitleLabelOutlineColor, 8},
    .fitWidth = 860,
};
/// Brick on a cream panel.
inline constexpr LabelStyle kInfoStyle{.color = kInfoLabelColor4B, .shadow = {kInfoLabelShadowColor, 0, -2}};

/// White on a button of that colour; give them a size and a width.
inline constexpr LabelStyle kGreenButtonStyle{.outline = {kGreenItemTitleOutlineColor, 4},
                                              .shadow = {kGreenItemTitleShadowColor, 0, -4}};
inline constexpr LabelStyle kBlueButtonStyle{.outline = {kBlueItemTitleOutlineColor, 4},
                                             .shadow = {kBlueItemTitleShadowColor, 0, -4}};
inline constexpr LabelStyle kRedButtonStyle{.outline = {kRedItemTitleOutlineColor, 4},
                                            .shadow = {kRedItemTitleShadowColor, 0, -4}};
inline constexpr LabelStyle kDisabledButtonStyle{.outline = {kDisableTitleOutlineColor, 4},
                                                 .shadow = {kDisableTitleShadowColor, 0, -4}};

/// A label that shows `text` as it stands. Never null.
LabelExt* makeText(const std::string& text, const LabelStyle& style);

/// A label for a key of the game's string table: `makeLabel("Common.Level", kTitleStyle, levelID)`.
LabelExt* makeLabel(std::string_view key, const LabelStyle& style, const auto&... arguments) {
    return makeText(gameText(key, arguments...), style);
}

}  // namespace plumvale
