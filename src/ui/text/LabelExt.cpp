/*
 * Fits a text label into its limits, and colours, highlights and bends it. The setters of limits
 * store a value and call `updatePerfectSize`, which puts back the maker's line width, shrinks
 * either the font to a box or the scale to a width and height, then bends the letters and fits the
 * label into its plate's face. Fitting works by trial on the label itself: it sets a font size or
 * a line width, measures the result and halves the range. The original font size and scale are
 * stored apart from the current ones, so that a new text can come back to full size.
 */
#include "ui/text/LabelExt.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/graphics/Sprite.h"
#include "ui-lib/text/Typesetting.h"
#include "ui/layout/Fitting.h"
#include "ui/layout/PictureFaces.h"
#include "ui/layout/Units.h"
#include "ui/shaders/VTShaders.h"
#include "ui/text/LabelStyle.h"
#include "ui/text/LocalizedLabel.h"

namespace plumvale {
namespace {

// In points of font size: a search stops once its two bounds are this close. The search for a
// scale divides it by the font size first.
constexpr float kFontSizeResolution = 0.1f;
/// A title that one line would shrink under this share of its English size takes a second line where that sets it
/// larger: the layout check holds it to half, and on a panel with room two lines read better than one far smaller.
constexpr float kTitleShareOnOneLine = 2.f / 3;
// A radius below this counts as no arc.
constexpr float kSmallestArcRadius = 0.1f;
/// In points: a text wrapped at its width may take as much more, which the layout allows for rounding.
constexpr float kWrappingAllowance = 0.01f;
constexpr char32_t kHighlightMark = U'#';

std::string currentFont() {
    return VTLanguageManager::getLanguageFontName(VTLanguageManager::currentGameLanguage());
}

Wrap currentWrap() {
    return currentTypesetting().wrap;
}

/// What a line may start after in a language that parts its words with spaces: a blank, or a dash or slash that
/// joins two words.
bool partsWords(char32_t letter) {
    constexpr std::u32string_view kParting = U" \t\n\u00AD\u2010\u2013\u2014\u200B\u3000-/";
    return kParting.find(letter) != std::u32string_view::npos;
}

/// Whether a line of it starts inside a word, as one longer than the whole line is broken: in any language, where the
/// text allows no break, in a word that the package holds together with joiners, a number or a clock ("23:59:40") or a
/// word of Latin letters, and in a language that parts its words with spaces, anywhere but between them; elsewhere the
/// typesetting's rules hold.
bool breaksInsideWord(const Label& label) {
    const Typesetting& typesetting = currentTypesetting();
    const bool isSpaced = typesetting.writesSpaces && !typesetting.hasWordsWithoutSpaces;
    const std::u32string text = toUtf32(label.getString());
    return std::ranges::any_of(label.lines(), [&](const Label::TextLine& line) {
        const auto at = static_cast<std::size_t>(line.firstLetter);
        // The first line has no letter before it to judge, and the second test keeps `at - 1`
        // inside the text.
        if (at == 0 || at > text.size()) return false;
        // In "one-two", a line that starts at letter 4 follows the dash and is fine; one that
        // starts at 5 follows the "t" and counts as broken.
        return line.startsInsideWord || (isSpaced && !partsWords(text[at - 1]));
    });
}

float fontSizeOf(const LabelStyle& style, VTLanguageType language) {
    const float size = style.size.in(language);
    // A size that differs from the one for `None` counts as chosen for this language, and is not
    // corrected a second time.
    const bool hasOwnSize = size != style.size.in(VTLanguageType::None);
    const bool isCorrected = style.typeface == Typeface::Balanced && !hasOwnSize;
    return units(isCorrected ? LocalizedConstant::getLocalizedFontSize(language, size) : size);
}

}  // namespace

LabelExt* LabelExt::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                                  HAlign hAlign, VAlign vAlign) {
    return build<LabelExt>(text, fontFile, fontSize, dimensions, hAlign, vAlign);
}

LabelExt* LabelExt::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                         Size dimensions, HAlign hAlign, VAlign vAlign) {
    return createWithTTF(text, fontName, fontSize, dimensions, hAlign, vAlign);
}

LabelExt* LabelExt::createWithBMFont(const std::string& fontFile, const std::string& text, HAlign hAlign,
                                     float maxLineWidth) {
    LabelExt* label = createWithTTF(text, fontFile, 0, {}, hAlign);
    // The build may answer null, so the width is set only on a label that was made.
    if (label) label->setMaxLineWidth(maxLineWidth);
    return label;
}

LabelExt* LabelExt::createWithLocalizationTTF(const std::string& text, float fontSize, float maxLineWidth,
                                              HAlign hAlign, VAlign vAlign) {
    auto* label = make<LabelExt>();
    // Both must be set before the init, which reads them back from the format and passes them on;
    // otherwise the defaults would stand.
    label->setAlignment(hAlign);
    label->setAlignment(vAlign);
    return label->initWithLocalizationTTF(text, fontSize, maxLineWidth) ? label : nullptr;
}

LabelExt::LabelExt() {
    setWrap(currentWrap());
}

LabelExt::~LabelExt() = default;

bool LabelExt::init(const std::string& text, const std::string& font, float fontSize, Size dimensions, HAlign hAlign,
                    VAlign vAlign) {
    setBox(dimensions);
    setAlignment(hAlign);
    setAlignment(vAlign);
    if (!Label::init(text, font, fontSize)) return false;
    // Read back from the label once the base has set it up, so that later fits start from the size
    // that it really has. Without a style, the English size is the same.
    originalFontSize_ = getFontSize();
    englishFontSize_ = originalFontSize_;
    return true;
}

bool LabelExt::initWithLocalizationTTF(const std::string& text, float fontSize, float maxLineWidth) {
    setMaxLineWidth(maxLineWidth);
    return init(text, currentFont(), fontSize, {}, format().hAlign, format().vAlign);
}

void LabelExt::setStyle(const LabelStyle& style) {
    originalFontSize_ = fontSizeOf(style, VTLanguageManager::currentGameLanguage());
    englishFontSize_ = fontSizeOf(style, VTLanguageType::English);
    setFont(style.typeface == Typeface::Latin ? kDefaultFontName : currentFont(), originalFontSize_);
    setWrap(currentWrap());
    setAlignment(style.align);
    setMaxLineWidth(units(style.wrapWidth));
    setLetterSpacing(units(style.letterSpacing.current()));
    setLineSpacing(units(style.lineSpacing.current()));

    setTextColor(style.color);
    setOutline(style.outline.color, units(style.outline.width));
    setShadow(style.shadow.color, units(style.shadow.dx, style.shadow.dy));
    // `draw` goes by this pointer, so a gradient from an earlier style must be dropped here. A
    // style whose top colour is clear gets none, whatever its bottom colour.
    gradient_ = nullptr;
    setFillMaterial(nullptr);
    if (style.gradient.top != color::kClear) enableVerticalGradient(style.gradient.top, style.gradient.bottom);

    arc_ = {units(style.arcRadius.current()), 1, style.arcDirection};
    isTitle_ = style.isTitle;
    // A limit of zero, unlike none, takes back what an earlier style shrank.
    perfectWidth_ = style.fitWidth > 0 ? units(style.fitWidth) : std::min(perfectWidth_, 0.f);
    perfectDimension_ = units(style.fitBox);
    // The box has no height, so the text wraps at the width and grows freely; `shrinkFontToBox`
    // then compares that height with the one in `perfectDimension_`.
    setBox({perfectDimension_.width, 0});
    // Comes last, as it measures with the font, spacing, limits and arc set above. A style has no
    // perfect height or widest line, so those set earlier still hold.
    updatePerfectSize();
}

void LabelExt::setString(const std::string& text) {
    // Clocks and counters set the same text again and again.
    if (text == getString() && !isHighlighted_) return;
    if (std::exchange(isHighlighted_, false)) {
        for (Node* letter : letters()) letter->setColor(color::kWhite);
        setHeldTerm({});
    }
    // Undoes what the last text's box fit shrank, so that a short text after a long one is large
    // again.
    setFontSize(originalFontSize_);
    Label::setString(text);
    updatePerfectSize();
}

void LabelExt::setHightLightString(const std::string& text, Color normal, Color highlight) {
    std::u32string plain;
    std::vector<Color> colors;
    bool isMarked = false;
    // The first highlight reads as one term, which a line keeps whole where it has room to.
    engine::TextFormat::Term term{.isWord = vantor2d::currentTypesetting().spacesSyllables};
    // "a#bc#d" gives the plain text "abcd" with "bc" in the second colour, and a term that starts
    // at 1 and counts 2. An empty "##" leaves the count at 0, so the next highlight can still
    // become the term.
    for (const char32_t character : toUtf32(text)) {
        if (character == kHighlightMark) {
            isMarked = !isMarked;
            if (isMarked && term.count == 0) term.first = static_cast<int>(plain.size());
        } else {
            // Tested before the letter is appended, while the size of `plain` is still this
            // letter's index. Only letters that directly follow the term lengthen it, so a later
            // highlight after plain text does not.
            if (isMarked && term.first + term.count == static_cast<int>(plain.size())) ++term.count;
            plain += character;
            colors.push_back(isMarked ? highlight : normal);
        }
    }
    // Must come before the term and the tints: it clears those of an earlier highlight.
    setString(toUtf8(plain));
    setHeldTerm(term);
    for (int index = 0; index < std::ssize(colors); ++index) {
        if (Sprite* sprite = letter(index)) sprite->setColor(colors[index]);
    }
    // Set after `setString`, which clears it. The next text then resets the tints even if it is
    // the same.
    isHighlighted_ = true;
}

void LabelExt::setPerfectWidth(float width) {
    perfectWidth_ = width;
    updatePerfectSize();
}

void LabelExt::setPerfectHeight(float height) {
    perfectHeight_ = height;
    updatePerfectSize();
}

void LabelExt::setWidestLineAtTheFloor(float width) {
    widestLineAtTheFloor_ = width;
    updatePerfectSize();
}

void LabelExt::setPerfectDimension(Size box) {
    if (box.height > 0) {
        perfectDimension_ = box;
        setBox({box.width, 0});
        updatePerfectSize();
    } else if (box.width > 0) {
        setPerfectWidth(box.width);
    }
}

void LabelExt::updatePerfectSize() {
    // The last fit may have wrapped the text at a width of its own, which would falsify every
    // measurement below.
    restoreOwnLineWidth();
    if (perfectDimension_.height > 0) {
        shrinkFontToBox();
    } else {
        shrinkScaleToLimits();
    }
    bendLetters();
    // Last, since it may start from the scale that the limits have just given.
    if (face_) shrinkIntoFace();
}

void LabelExt::shrinkFontToBox() {
    // Each trial leaves the label at the size tried, so both early returns below keep the size of
    // the test before them: the original one, or the least.
    const auto fitsAt = [this](float fontSize) {
        setFontSize(fontSize);
        return height() <= perfectDimension_.height;
    };
    if (fitsAt(originalFontSize_)) return;
    // Where even the smallest that reads runs over the box, it stays at that.
    const float least = leastLegibleFontSize(originalScale_, shownScaleOfParents(*this), originalFontSize_);
    if (!fitsAt(least)) return;

    float fitting = least;
    float tooLarge = originalFontSize_;
    // `fitting` always fits and `tooLarge` never does. Between 20 and 40 points, eight halvings
    // bring them within 0.1.
    while (tooLarge - fitting > kFontSizeResolution) {
        const float middle = (fitting + tooLarge) / 2;
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    // The last trial may have been one that did not fit.
    setFontSize(fitting);
}

// Prefers the plain shrunk scale, or two lines for a title that would become too small. Under the
// least scale it tries one wider line at that scale, then more lines, and at last lets the text
// run over its limits.
void LabelExt::shrinkScaleToLimits() {
    // With both limits below zero the scale is left as it is. A limit of zero goes on, which is
    // how a scale shrunk earlier gets back to the original.
    if (perfectWidth_ < 0 && perfectHeight_ < 0) return;
    const float scale = originalScale_ * shrinkToLimits();
    const float least = leastScale();
    // A ribbon's face holds one line, unless one line would not read on it at all.
    if (isTitle_ && (!face_ || scale < least) && scale < titleScaleOnOneLine()) {
        const std::optional<float> twoLines = scaleOnTwoLines(scale);
        if (twoLines && *twoLines > std::max(scale, least)) return setScale(*twoLines);
    }
    if (scale >= least) return setScale(scale);
    if (widestLineAtTheFloor_ > 0 && width() * least <= widestLineAtTheFloor_) return setScale(least);
    const std::optional<float> wrapped = scaleOfMoreLines();
    if (wrapped) wrapToWidthAt(*wrapped);
    setScale(wrapped.value_or(least));
}

float LabelExt::leastScale() const {
    return leastLegibleScale(getFontSize(), shownScaleOfParents(*this), originalScale_);
}

float LabelExt::titleScaleOnOneLine() const {
    const float fontSize = getFontSize();
    // For an English size of 60 and a font of 50 this is 0.8, as 50 × 0.8 is 40, two thirds of 60.
    // A font size of zero gives 0, which avoids the division and keeps the title on one line.
    return fontSize > 0 ? kTitleShareOnOneLine * englishSize() / fontSize : 0;
}

std::optional<float> LabelExt::scaleOnTwoLines(float oneLine) {
    if (!mayWrapToWidth()) return std::nullopt;
    const auto fitsAt = [&](float scale) {
        wrapToWidthAt(scale);
        // One line passes too, because a small scale may leave room for the whole text on one; the
        // check after the search asks for exactly two.
        return lineCount() <= 2 && linesFitWidthAt(scale) &&
               (perfectHeight_ <= 0 || height() * scale <= perfectHeight_);
    };
    const float fitting = largestFitting(oneLine, fitsAt);
    // Wraps again at the answer, since the last trial may have left another line width.
    wrapToWidthAt(fitting);
    if (lineCount() == 2 && !breaksInsideWord(*this)) return fitting;
    restoreOwnLineWidth();
    return std::nullopt;
}

void LabelExt::onEnter() {
    Label::onEnter();
    // Only a label that is now smaller than its originals is fitted again; one that is small by
    // its own size stays as it is.
    const bool wasFitted = getScale() < originalScale_ || getFontSize() < originalFontSize_;
    if (wasFitted && getFontSize() * getScale() * shownScaleOfParents(*this) < kSmallestTextSize) updatePerfectSize();
}

void LabelExt::wrapToWidthAt(float scale) {
    // Line widths are measured before scaling: a limit of 300 at a scale of 0.75 allows lines of
    // 400. A narrower width from the maker still wins.
    const float width = perfectWidth_ / scale;
    wrappedLineWidth_ = ownLineWidth_ > 0 ? std::min(ownLineWidth_, width) : width;
    setMaxLineWidth(wrappedLineWidth_);
}

bool LabelExt::linesFitWidthAt(float scale) const {
    return width() * scale <= perfectWidth_ + kWrappingAllowance;
}

bool LabelExt::mayWrapToWidth() const {
    return perfectWidth_ > 0 && format().box.width <= 0 && arc_.radius < kSmallestArcRadius;
}

// `fitsAt` rewraps the label although this method is const, so callers must apply the answer
// themselves.
float LabelExt::largestFitting(float fitting, const std::function<bool(float)>& fitsAt) const {
    if (fitsAt(originalScale_)) return originalScale_;
    // The answer may thus be a scale that does not fit; callers look at the lines that it gives.
    if (!fitsAt(fitting)) return fitting;
    const float resolution = kFontSizeResolution / getFontSize();
    float tooLarge = originalScale_;
    while (tooLarge - fitting > resolution) {
        const float middle = (fitting + tooLarge) / 2;
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

std::optional<float> LabelExt::scaleOfMoreLines() {
    if (!mayWrapToWidth()) return std::nullopt;
    const float room = perfectHeight_ > 0 ? perfectHeight_ : height() * originalScale_;
    const auto fitsAt = [&](float scale) {
        wrapToWidthAt(scale);
        return linesFitWidthAt(scale) && height() * scale <= room;
    };
    const float fitting = largestFitting(leastScale(), fitsAt);
    wrapToWidthAt(fitting);
    if (!breaksInsideWord(*this)) return fitting;
    restoreOwnLineWidth();
    return std::nullopt;
}

void LabelExt::restoreOwnLineWidth() {
    // Clearing it here makes a second call harmless: that one just reads the maker's width again.
    const float wrapped = std::exchange(wrappedLineWidth_, 0.f);
    // If the width is no longer the one that wrapping set, someone has called `setMaxLineWidth`
    // since, and the new width is taken as the maker's own.
    if (wrapped > 0 && format().maxLineWidth == wrapped) {
        setMaxLineWidth(ownLineWidth_);
    } else {
        ownLineWidth_ = format().maxLineWidth;
    }
}

float LabelExt::shrinkToLimits() const {
    if (perfectDimension_.height > 0) return 1;
    // Measured at the original scale, not the current one, so that repeated fits do not add up.
    // The smaller factor meets both limits: of 0.75 for the width and 0.9 for the height, 0.75 is
    // taken.
    const Size size = getContentSize() * originalScale_;
    return std::min(shrinkFactor(size.width, perfectWidth_), shrinkFactor(size.height, perfectHeight_));
}

void LabelExt::keepWithin(Rect face, std::vector<Rect> others) {
    // A new face takes over the lift of the one before.
    face_ = FaceHold{face, face_ ? face_->lift : 0, std::move(others)};
    if (perfectDimension_.height > 0 && originalScale_ > 0) {
        // The box is measured before scaling, hence the division. It only narrows: a wider face
        // later does not give the width back, which takes a new style or box.
        perfectDimension_.width = std::min(perfectDimension_.width, face.size.width / originalScale_);
        setBox({perfectDimension_.width, 0});
    }
    updatePerfectSize();
}

void LabelExt::moveAcross(float x) {
    if (face_) return face_->moveAcross(*this, x);
    setPositionX(x);
}

void LabelExt::shrinkIntoFace() {
    // From the scale that the other limits give, so that a clock's every tick fits afresh rather than shrinking on.
    const bool isScaledToLimits = perfectDimension_.height <= 0 && (perfectWidth_ >= 0 || perfectHeight_ >= 0);
    face_->fit(*this, isScaledToLimits ? getScale() : originalScale_, leastScale());
}

void LabelExt::setOriginalScale(float scale) {
    originalScale_ = scale;
    // Set directly as well, because without limits the fit below does not touch the scale.
    setScale(scale);
    updatePerfectSize();
}

void LabelExt::setLetterKerning(float spacing) {
    setLetterSpacing(spacing);
    updatePerfectSize();
}

void LabelExt::setLineKerning(float spacing) {
    // Spacing changes the measured size, so the label has to be fitted again.
    setLineSpacing(spacing);
    updatePerfectSize();
}

void LabelExt::setLabelColor(std::uint32_t rgba) {
    setTextColor(exColor4B(rgba));
}

void LabelExt::setLabelOutline(std::uint32_t rgba, float width) {
    setOutline(exColor4B(rgba), units(width));
}

void LabelExt::setLabelShadow(std::uint32_t rgba, float dx, float dy) {
    setShadow(exColor4B(rgba), units(dx, dy));
}

void LabelExt::enableVerticalGradient(Color top, Color bottom) {
    // A bitmap font gets no gradient, but one colour halfway between the two.
    if (hasBitmapFont()) return setTextColor(lerp(top, bottom, 0.5f));
    gradient_ = VTShaders::createShader(ShaderType::TextGradient);
    gradient_->set("u_topColor", top);
    gradient_->set("u_bottomColor", bottom);
    setFillMaterial(gradient_);
}

void LabelExt::draw(Renderer& renderer, const Transform& toWorld) {
    if (!gradient_) return Label::draw(renderer, toWorld);
    gradient_->set("u_toLocal", toWorld.inverse());
    // Adds the one gap that the last line lacks, so that the lines divide the height evenly: three
    // lines of 30 with gaps of 6 take 102, and 108 is 36 for each.
    gradient_->set("u_textHeight", height() + format().lineSpacing);
    // At least 1, even for an empty text without lines.
    gradient_->set("u_line", static_cast<float>(std::max(lineCount(), 1)));

    // The gradient takes the text colour's place; only its alpha counts.
    const Color textColor = getTextColor();
    setTextColor(color::kWhite.withAlpha(textColor.a));
    Label::draw(renderer, toWorld);
    // Puts the caller's colour back, as the white above is meant for this one draw.
    setTextColor(textColor);
}

void LabelExt::setArched(float radius, float factor, ArcDirection direction) {
    arc_ = {radius, factor, direction};
    bendLetters();
}

void LabelExt::bendLetters() {
    if (arc_.radius < kSmallestArcRadius || hasBitmapFont()) return;
    // The letters must start from their straight places, or bending twice would bend them further.
    layOut();
    NodeUtil::Arch(letters(), center(), arc_.radius, arc_.factor, arc_.direction);
}

NodeList LabelExt::letters() {
    NodeList sprites;
    for (int index = 0; index < letterCount(); ++index) {
        // Letters without a sprite are left out, so a place in this list can differ from the
        // letter's index in the text.
        if (Sprite* sprite = letter(index)) sprites.emplace_back(sprite);
    }
    return sprites;
}

}  // namespace plumvale
