/*
 * Turns a string into textured quads in stages: shaping into glyphs, laying these out in lines,
 * fetching a picture of each glyph, and drawing them coat by coat. A new text or font starts from
 * shaping, a new format from the layout, and pictures are fetched during drawing alone, when the
 * raster they need differs from the last one. The stages share `typeset_`, whose glyphs, glyph
 * origins and images run in parallel by glyph index, while letter boxes and letter sprites go by
 * code point. Letters turned into sprites carry no picture: drawing and measuring take the
 * sprite's transform and apply it to the letter's glyphs.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Utf8.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/View.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/WordJoiner.h"

namespace engine {
namespace {

/// Glyphs are drawn at the next of these sizes, in pixels to the em, above what the screen shows. So they are sharp in
/// any window and under any scale, all font sizes share them, and a label that grows needs only a few.
constexpr int kRasterSizes[] = {16, 23, 32, 45, 64, 90, 128, 181, 256};
/// Small letters fall between pixels and would blur, so they are drawn finer still.
constexpr float kOversampling = 1.4f;
// Finer drawing stops at this size: an em of 40 pixels asks for 45 rather than 56, and one of 50
// asks for just 50.
constexpr float kLargestOversampledSize = 45;
// Outline widths round up to quarters of a pixel, so that nearly equal widths share one raster.
constexpr float kOutlineStepsPerPixel = 4;

/// In ems, and in line heights at one pixel to a point.
constexpr float kUnderlineDrop = 0.12f;
constexpr float kUnderlineThickness = 1.f / 6;

/// The smallest em on the screen, in pixels, that is drawn at that raster size.
float smallestEmDrawnAt(int size) {
    // `size` must be one of the list. The next smaller size bounds the ems it serves: for 64 that
    // is 45, taken as it is, and for 32 it is 23, which oversampling brings down to 23 / 1.4 =
    // 16.4. The first size has none below it and uses its own.
    const int* at = std::find(std::begin(kRasterSizes), std::end(kRasterSizes), size);
    const float below = at == std::begin(kRasterSizes) ? static_cast<float>(size) : static_cast<float>(*(at - 1));
    return below < kLargestOversampledSize ? below / kOversampling : below;
}

/// An outline is never thinner than `thinnestOnScreen` pixels, taken at the smallest em that the raster size serves:
/// one raster for the whole size, so that a label growing through it, as in a dialog's entry, draws its glyphs once
/// for each size, not at every frame.
GlyphRaster rasterFor(float emOnScreen, float outlineInEms, float thinnestOnScreen) {
    // An em of 20 wants 28 pixels and gets 32; an em of 100 is past oversampling, wants 100 and
    // gets 128.
    const float wanted = std::max(emOnScreen, std::min(emOnScreen * kOversampling, kLargestOversampledSize));
    // The search stops one short of the end, so an em that no size reaches gets the last one, 256,
    // and is scaled up.
    const int size = *std::find_if(std::begin(kRasterSizes), std::end(kRasterSizes) - 1,
                                   [&](int candidate) { return static_cast<float>(candidate) >= wanted; });
    // Converts the minimum from screen pixels to raster pixels. At size 32, one pixel on an em of
    // 16.4 becomes 32 / 16.4 = 1.95, which rounds up to 2 below.
    const float thinnest = outlineInEms > 0 ? thinnestOnScreen * static_cast<float>(size) / smallestEmDrawnAt(size) : 0;
    // An outline is at most one em wide, however wide the label asks for it.
    const float outline =
        std::min(std::max(outlineInEms * static_cast<float>(size), thinnest), static_cast<float>(size));
    return {size, std::ceil(outline * kOutlineStepsPerPixel) / kOutlineStepsPerPixel};
}

}  // namespace

/// The stages from text to pixels; each is redone only when what it depends on has changed.
struct Label::Typeset {
    struct Images {
        GlyphImage fill;
        /// The glyph fattened by the outline's width.
        GlyphImage outline;
    };

    // Null until a font was found; shaping waits for it.
    Font* font = nullptr;
    ShapedText text;
    TextLayout layout;
    /// One for each glyph. They are fetched for drawing only, so a game without a window never rasterizes.
    std::vector<Images> images;
    // The raster that `images` were fetched at. Empty after shaping, which forces the next draw to
    // fetch them again.
    std::optional<GlyphRaster> imagesRaster;
};

Label* Label::create(const std::string& text, const std::string& font, float fontSize) {
    return build<Label>(text, font, fontSize);
}

// The typeset exists from the start, so the getters that read it work before `init`.
Label::Label() : typeset_(std::make_unique<Typeset>()) {
    setAnchorPoint(anchor::kCenter);
}

// Defined here because `unique_ptr` needs the complete `Typeset` to delete it.
Label::~Label() = default;

bool Label::init(const std::string& text, const std::string& font, float fontSize) {
    // Stored before the font is set, since `setFont` shapes whatever `text_` holds.
    text_ = text;
    return setFont(font, fontSize);
}

void Label::setString(const std::string& text) {
    // The same text leaves the layout alone, so letters that were moved stay where they are.
    if (text == text_) return;
    text_ = text;
    shape();
}

bool Label::setFont(const std::string& font, float fontSize) {
    Font* found = Font::find(font);
    // Nothing has been touched yet, so a failure keeps the old font, size and layout.
    if (!found) return false;
    typeset_->font = found;
    fontName_ = font;
    format_.fontSize = fontSize > 0 ? fontSize : found->bitmapSize();
    shape();
    return true;
}

bool Label::hasBitmapFont() const {
    return typeset_->font && typeset_->font->bitmapSize() > 0;
}

Size Label::textSize() const {
    return typeset_->layout.textSize;
}

int Label::lineCount() const {
    return static_cast<int>(typeset_->layout.lines.size());
}

std::vector<Label::TextLine> Label::lines() const {
    const TextLayout& layout = typeset_->layout;
    const float em = format_.fontSize;
    std::vector<TextLine> lines;
    for (const TextLayout::Line& line : layout.lines) {
        // Font metrics are in ems and y points up. With an ascent of 0.8, a line height of 1.2 and
        // an em of 20, the box runs from 8 below the baseline to 16 above it.
        const float bottom = line.baselineStart.y + (typeset_->text.ascent - typeset_->text.lineHeight) * em;
        lines.push_back({line.firstLetter,
                         Rect(line.baselineStart.x, bottom, line.width, typeset_->text.lineHeight * em),
                         line.baselineStart.y, line.startsInsideWord});
    }
    return lines;
}

std::vector<LineEnd> Label::lineEnds() const {
    return lineEndsOf(typeset_->text, format_);
}

float Label::textEnd() const {
    return typeset_->layout.textEnd;
}

std::vector<Label::GlyphInk> Label::glyphInks() const {
    return glyphInks(true);
}

std::vector<Label::GlyphInk> Label::glyphInks(bool asDrawn) const {
    const TextLayout& layout = typeset_->layout;
    const std::vector<Glyph>& glyphs = typeset_->text.glyphs;
    const float em = format_.fontSize;
    std::vector<GlyphInk> inks;
    // Moves only forward, so it relies on glyphs standing in the order of their letters.
    auto line = layout.lines.begin();
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        while (std::next(line) != layout.lines.end() && std::next(line)->firstLetter <= glyphs[i].letter) ++line;
        const Rect ink = glyphs[i].font->inkBox(glyphs[i].id);
        // Blanks are dropped before the outline is added, which would otherwise give them a box.
        if (ink.size.width <= 0 || ink.size.height <= 0) continue;
        const Vec2 fattening(outlineWidth_, outlineWidth_);
        Rect box(layout.glyphOrigins[i] + ink.origin * em - fattening,
                 ink.size * em + Size(2 * outlineWidth_, 2 * outlineWidth_));
        if (asDrawn) {
            const std::optional<Transform> move = letterMove(i);
            if (!move) continue;
            box = move->applyToRect(box);
        }
        // `i` counts the skipped glyphs too, so it stays an index into the text's glyphs.
        inks.push_back({static_cast<int>(line - layout.lines.begin()), static_cast<int>(i), box});
    }
    return inks;
}

std::optional<Transform> Label::letterMove(std::size_t glyph) const {
    // `letters_` stays empty until a letter is asked for, and may be shorter than a new text while
    // that is being laid out.
    const auto index = static_cast<std::size_t>(typeset_->text.glyphs[glyph].letter);
    const Sprite* sprite = index < letters_.size() ? letters_[index].get() : nullptr;
    if (!sprite) return Transform{};
    if (sprite->getParent() != this || !sprite->isVisible()) return std::nullopt;
    // Goes from the label's space to the sprite's, whose origin is the corner of the letter's box,
    // then back through the sprite's transform. With a box at x = 30, a point at 32 is at 2 in the
    // sprite.
    return sprite->toParentTransform() * Transform{.origin = -typeset_->layout.letterBoxes[index]->origin};
}

GlyphRaster Label::readingRaster(float pixelsPerPoint) const {
    const float em = format_.fontSize;
    // The em is rounded to whole pixels, so a pixel's real size follows from the rounded em: 12.5
    // points at one pixel to a point give 13 pixels of 0.96 points, and an outline of 2 points is
    // 2.08 pixels.
    const int emSize = std::max(1, static_cast<int>(std::lround(em * pixelsPerPoint)));
    const float pixel = em / static_cast<float>(emSize);
    return {emSize, std::min(outlineWidth_, em) / pixel};
}

Transform Label::readingToLabel(const GlyphInk& glyph, GlyphRaster raster, const Rect& box) const {
    const auto index = static_cast<std::size_t>(glyph.glyph);
    const float pixel = format_.fontSize / static_cast<float>(raster.emSize);
    const Vec2 topLeft = typeset_->layout.glyphOrigins[index] + Vec2(box.left(), box.top()) * pixel;
    // Rows count down while y points up, hence the negative y axis: with pixels of half a point,
    // row 4 lies 2 points under the top. A hidden or removed letter is mapped as if it had never
    // moved.
    return letterMove(index).value_or(Transform{}) * Transform{{pixel, 0}, {0, -pixel}, topLeft};
}

Label::GlyphPicture Label::glyphPicture(const GlyphInk& glyph, float pixelsPerPoint) const {
    // `glyph` must come from the text as it is set now, since its index is looked up in the
    // present glyphs.
    const Glyph& shape = typeset_->text.glyphs[static_cast<std::size_t>(glyph.glyph)];
    const GlyphRaster raster = readingRaster(pixelsPerPoint);
    GlyphBitmap bitmap = shape.font->bitmap(shape.id, raster);
    return {std::move(bitmap.image), readingToLabel(glyph, raster, bitmap.box)};
}

Label::GlyphInkColumns Label::glyphInkColumns(const GlyphInk& glyph, float pixelsPerPoint) const {
    const Glyph& shape = typeset_->text.glyphs[static_cast<std::size_t>(glyph.glyph)];
    const GlyphRaster raster = readingRaster(pixelsPerPoint);
    std::shared_ptr<const GlyphColumns> read = GlyphColumns::of(*shape.font, shape.id, raster);
    // Braces evaluate from left to right, so `read` is used twice before it is moved from; keep it
    // last. The move leaves the columns in place, and the span stays valid.
    return {read->columns, readingToLabel(glyph, raster, read->box), std::move(read)};
}

void Label::setOutline(Color color, float width) {
    outlineColor_ = color;
    if (std::exchange(outlineWidth_, std::max(0.f, width)) != outlineWidth_) layOut();
}

// Shadow and underline are read when drawing and take no part in the layout, so changing them sets
// no lines again.
void Label::setShadow(Color color, Vec2 offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::setUnderline(bool underlined, std::optional<float> thickness) {
    underlined_ = underlined;
    underlineThickness_ = thickness;
}

void Label::setFillMaterial(Material* material) {
    fillMaterial_ = material;
}

std::string Label::caption() const {
    return withoutWordJoiners(text_);
}

int Label::letterCount() const {
    return typeset_->text.letterCount;
}

Sprite* Label::letter(int index) {
    if (index < 0 || index >= letterCount() || !typeset_->layout.letterBoxes[index]) return nullptr;
    // Resized before the reference below is taken, as resizing may move the elements.
    letters_.resize(letterCount());
    Retained<Sprite>& sprite = letters_[index];
    // A letter that was removed gets a new sprite when asked for again, and so shows again.
    if (!sprite || sprite->getParent() != this) {
        // It has no frame: the label draws for it, so that no outline ever covers a neighbour's fill.
        sprite = Sprite::create();
        placeLetter(index);
        addChild(sprite);
    }
    return sprite;
}

void Label::shape() {
    // Until there is a font the text is just kept; `setFont` shapes it later.
    if (!typeset_->font) return;
    typeset_->text = ShapedText::of(toUtf32(text_), *typeset_->font);
    typeset_->imagesRaster.reset();
    layOut();
}

void Label::layOut() {
    typeset_->layout = TextLayout::of(typeset_->text, format_);
    // Breaking depends on the width alone, so spacing the lines further keeps them as they are.
    if (const float overlap = outlinesOverlap(); overlap > 0) {
        // The extra spacing goes into a copy: `format_` keeps what was asked for, so that it does
        // not pile up with each layout.
        TextFormat spaced = format_;
        spaced.lineSpacing += overlap;
        typeset_->layout = TextLayout::of(typeset_->text, spaced);
    }
    setContentSize(typeset_->layout.size);
    for (int index = 0; index < static_cast<int>(letters_.size()); ++index) {
        // A letter that was removed is gone from that layout only.
        if (letters_[index] && letters_[index]->getParent() != this) letters_[index] = nullptr;
        // Also drops sprites whose index lies past the end of a shorter text.
        if (letters_[index]) placeLetter(index);
    }
}

float Label::outlinesOverlap() const {
    if (outlineWidth_ <= 0 || typeset_->layout.lines.size() < 2) return 0;
    // Measured as the lines set them, since a letter that somebody moved must not push lines
    // apart.
    const std::vector<GlyphInk> inks = glyphInks(false);
    // Starts at zero, so lines are never drawn closer. If the lower ink reaches 14 and the upper
    // starts at 10, two lines down, each step needs (14 - 10) / 2 = 2 more.
    float overlap = 0;
    for (std::size_t i = 0; i < inks.size(); ++i) {
        for (std::size_t k = i + 1; k < inks.size(); ++k) {
            const int linesApart = inks[k].line - inks[i].line;
            const Rect& upper = inks[i].box;
            const Rect& lower = inks[k].box;
            if (linesApart <= 0 || upper.right() <= lower.left() || lower.right() <= upper.left()) continue;
            // Each step between two lines moves them apart by the spacing once more.
            overlap = std::max(overlap, (lower.top() - upper.bottom()) / static_cast<float>(linesApart));
        }
    }
    return overlap;
}

void Label::placeLetter(int index) {
    Retained<Sprite>& sprite = letters_[index];
    if (const auto box = index < letterCount() ? typeset_->layout.letterBoxes[index] : std::nullopt) {
        // Only size and position are set, so a letter's turn, scale and tint outlast a new layout.
        sprite->setContentSize(box->size);
        sprite->setPosition(box->center());
    } else {
        sprite->removeFromParent();
        sprite = nullptr;
    }
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    // Also keeps a font size of zero from the division in `fetchImages`.
    if (format_.fontSize <= 0 || displayedColor().a == 0) return;
    fetchImages(toWorld);
    if (shadowColor_.a > 0)
        drawCoat(renderer, toWorld * Transform{.origin = shadowOffset_}, Coat::Shadow, shadowColor_);
    if (outlineWidth_ > 0) drawCoat(renderer, toWorld, Coat::Outline, outlineColor_);
    drawCoat(renderer, toWorld, Coat::Fill, textColor_);
    if (underlined_) drawUnderline(renderer, toWorld);
}

float Label::shownOutlineWidth(const Transform& toWorld) const {
    if (outlineWidth_ <= 0) return 0;
    // The longer axis counts, so a label stretched one way is measured by its larger scale.
    const float scale = std::max(toWorld.xAxis.length(), toWorld.yAxis.length());
    return std::max(outlineWidth_ * scale, kThinnestOutline);
}

void Label::fetchImages(const Transform& toWorld) {
    const float scale = std::max(toWorld.xAxis.length(), toWorld.yAxis.length());
    const GlyphRaster raster = rasterFor(format_.fontSize * scale * View::pixelsPerPoint(),
                                         outlineWidth_ / format_.fontSize, kThinnestOutline * View::pixelsPerPoint());
    // Stores the new raster and compares the old one; an empty one equals none. Without an
    // outline, an em growing from 17 to 22 pixels stays at size 32 and fetches nothing.
    if (std::exchange(typeset_->imagesRaster, raster) == raster) return;

    typeset_->images.clear();
    for (const Glyph& glyph : typeset_->text.glyphs) {
        // The fill is fetched without an outline; an empty outline image tells `drawCoat` that the
        // shadow takes the fill's shape.
        typeset_->images.push_back({glyph.font->image(glyph.id, {raster.emSize}),
                                    raster.outlineWidth > 0 ? glyph.font->image(glyph.id, raster) : GlyphImage()});
    }
}

void Label::drawCoat(Renderer& renderer, const Transform& toWorld, Coat coat, Color color) const {
    const float em = format_.fontSize;
    Material* material = coat == Coat::Fill ? fillMaterial_.get() : nullptr;
    for (std::size_t i = 0; i < typeset_->images.size(); ++i) {
        const auto& [fill, outline] = typeset_->images[i];
        const bool fattened = coat == Coat::Outline || (coat == Coat::Shadow && outline.texture);
        const GlyphImage& image = fattened ? outline : fill;
        if (!image.texture) continue;

        // Quads are in ems from the pen, so the em scales them to points.
        Transform toLabel{{em, 0}, {0, em}, typeset_->layout.glyphOrigins[i]};
        Color tint = color * displayedColor();
        const std::size_t index = typeset_->text.glyphs[i].letter;
        if (const Sprite* sprite = index < letters_.size() ? letters_[index].get() : nullptr) {
            if (sprite->getParent() != this || !sprite->isVisible()) continue;
            // The same mapping as in `letterMove`, so that measured ink matches what is drawn.
            toLabel.origin -= typeset_->layout.letterBoxes[index]->origin;
            toLabel = sprite->toParentTransform() * toLabel;
            // The sprite's colour reaches the fill alone, its opacity every coat.
            tint = tint * (coat == Coat::Fill ? sprite->getColor() : color::kWhite).withAlpha(sprite->getOpacity());
        }
        renderer.drawQuad({image.texture, Blend::Normal, material}, toWorld * toLabel, image.quad, tint);
    }
}

void Label::drawUnderline(Renderer& renderer, const Transform& toWorld) const {
    const float lineHeight = typeset_->text.lineHeight * format_.fontSize;
    const float thickness = underlineThickness_.value_or(lineHeight * kUnderlineThickness / View::contentScale());
    // The drop reaches the bar's lower edge, so its upper edge stays 0.12 em under the baseline at
    // any thickness: with an em of 20 and a thickness of 2, the bar lies from 4.4 to 2.4 below.
    const Vec2 drop(0, kUnderlineDrop * format_.fontSize + thickness);
    // One bar for each line as laid out; it does not follow letters that were moved or hidden.
    for (const TextLayout::Line& line : typeset_->layout.lines) {
        const Quad bar{Rect(line.baselineStart - drop, Size(line.width, thickness))};
        renderer.drawQuad({}, toWorld, bar, textColor_ * displayedColor());
    }
}

}  // namespace engine
