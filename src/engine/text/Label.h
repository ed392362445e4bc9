#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "engine/text/GlyphColumns.h"
#include "engine/text/LineEnds.h"
#include "engine/text/TextFormat.h"

namespace engine {

class Material;
class Sprite;

/// A text, anchored at its centre. Its size is right as soon as anything is set; outline and shadow add nothing to it,
/// but lines move apart until their outlines keep clear of each other. Lengths are in points. Labels of any font and
/// colour that follow one another share a draw call.
class Label : public Node {
public:
    /// `font` is a TrueType or OpenType file, a bitmap font (".fnt"), or a name without an extension, such as "Arial",
    /// which stands for the fallback font. A size of zero is a bitmap font's own. Null when the font cannot be read.
    static Label* create(const std::string& text, const std::string& font, float fontSize = 0);

    Label();
    ~Label() override;
    /// Does not call an override of `setString`.
    bool init(const std::string& text, const std::string& font, float fontSize = 0);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    // Font and layout; see `TextFormat`.

    /// Changes nothing and answers false when the font cannot be read.
    bool setFont(const std::string& font, float fontSize = 0);
    const std::string& getFontName() const { return fontName_; }
    bool hasBitmapFont() const;
    void setFontSize(float size) { reformat(format_.fontSize, size); }
    float getFontSize() const { return format_.fontSize; }

    void setBox(Size box) { reformat(format_.box, box); }
    void setMaxLineWidth(float width) { reformat(format_.maxLineWidth, width); }
    void setWrap(Wrap wrap) { reformat(format_.wrap, wrap); }
    void setAlignment(HAlign alignment) { reformat(format_.hAlign, alignment); }
    void setAlignment(VAlign alignment) { reformat(format_.vAlign, alignment); }
    void setLetterSpacing(float spacing) { reformat(format_.letterSpacing, spacing); }
    void setLineSpacing(float spacing) { reformat(format_.lineSpacing, spacing); }
    void setHeldTerm(TextFormat::Term term) { reformat(format_.heldTerm, term); }
    const TextFormat& format() const { return format_; }

    /// What the lines take up, which may be more or less than the box.
    Size textSize() const;
    int lineCount() const;
    struct TextLine {
        /// In code points.
        int firstLetter;
        /// As wide as its letters and as high as a line, in the label's own space.
        Rect box;
        float baseline;
        /// The line before it broke inside a word longer than the line, as `TextLayout::Line` says.
        bool startsInsideWord;
    };
    /// As the text is set: where each line starts in the text, and where it stands.
    std::vector<TextLine> lines() const;
    /// Where the layout may end a line of the text with room to choose, and how good a place each is: what its lines
    /// were chosen among.
    std::vector<LineEnd> lineEnds() const;
    /// The x at which one more letter would start. Unlike the size, it counts closing blanks.
    float textEnd() const;
    struct GlyphInk {
        int line;
        /// Its place among the text's glyphs.
        int glyph;
        /// Where the glyph has ink, fattened by the outline, in the label's own space: as it is drawn, on a letter
        /// that was moved or turned as well.
        Rect box;
    };
    /// Those of the glyphs that show something.
    std::vector<GlyphInk> glyphInks() const;
    /// A glyph as it is drawn, fattened by the outline, at that many pixels to a point of the label's own space, and
    /// the map from its pixels, counted right and down from its top left corner, to that space: to tell where its ink
    /// lies within its box. An empty image where the font gives no pixels.
    struct GlyphPicture {
        Image image;
        Transform toLabel;
    };
    GlyphPicture glyphPicture(const GlyphInk& glyph, float pixelsPerPoint) const;
    /// Where that picture has ink, column by column, with the same map: what a layout needs of it, kept for each glyph
    /// at each size once read. No columns where the font gives no pixels.
    struct GlyphInkColumns {
        std::span<const InkRows> columns;
        Transform toLabel;
        /// Holds the columns, which are the cache's own, for as long as they are read.
        std::shared_ptr<const GlyphColumns> kept;
    };
    GlyphInkColumns glyphInkColumns(const GlyphInk& glyph, float pixelsPerPoint) const;

    // Looks. The node's own tint and opacity multiply all of these.

    void setTextColor(Color color) { textColor_ = color; }
    Color getTextColor() const { return textColor_; }
    /// A width of zero removes it. Bitmap fonts have theirs painted in and take no other.
    void setOutline(Color color, float width);
    Color getOutlineColor() const { return outlineColor_; }
    /// In points of its own space; zero without one.
    float getOutlineWidth() const { return outlineWidth_; }
    /// In points of the screen, as it is drawn under `toWorld`: never thinner than `kThinnestOutline`.
    float shownOutlineWidth(const Transform& toWorld) const;
    /// A pixel of the 720-pixel frame that the game lays out for, in points of the screen: a thinner outline falls
    /// between pixels and blends into what it runs over, so the letters it should draw fade there.
    static constexpr float kThinnestOutline = 480.f / 720;
    /// A transparent colour removes it.
    void setShadow(Color color, Vec2 offset);
    Color getShadowColor() const { return shadowColor_; }
    Vec2 getShadowOffset() const { return shadowOffset_; }
    /// Without a thickness, it follows the font size.
    void setUnderline(bool underlined, std::optional<float> thickness = {});
    /// Draws the glyphs, but not their outline or shadow, with a shader: for a gradient. The texture's alpha is the
    /// glyph alone and `v_color` holds the text colour.
    void setFillMaterial(Material* material);

    // Letters

    /// In code points.
    int letterCount() const;
    /// Makes one letter a child sprite that can be moved, turned, scaled, tinted, faded or removed; its tint leaves
    /// outline and shadow alone. A new layout puts it back in place and keeps the rest. Null for a blank, and for a
    /// mark that is drawn as part of the letter before it.
    Sprite* letter(int index);

    void draw(Renderer& renderer, const Transform& toWorld) override;
    /// The text as it reads, without the joiners that keep its phrases together.
    std::string caption() const override;

protected:
    /// Sets the lines again, which puts every letter back in its place.
    void layOut();

private:
    struct Typeset;
    enum class Coat { Shadow, Outline, Fill };

    template <class T>
    void reformat(T& field, T value) {
        if (std::exchange(field, value) != value) layOut();
    }
    void shape();
    /// As the lines set them, or as drawn.
    std::vector<GlyphInk> glyphInks(bool asDrawn) const;
    /// How a letter made a sprite has been moved, turned or scaled, in the label's space; none where it is hidden or
    /// gone, and no change where it is no sprite.
    std::optional<Transform> letterMove(std::size_t glyph) const;
    /// The raster at which glyphs are read at that many pixels to a point, and the map from pixels of its picture,
    /// which lies at `box` in pixels from the pen, to the label's space.
    GlyphRaster readingRaster(float pixelsPerPoint) const;
    Transform readingToLabel(const GlyphInk& glyph, GlyphRaster raster, const Rect& box) const;
    /// How much further apart the lines must stand for no two of their outlines to meet.
    float outlinesOverlap() const;
    void placeLetter(int index);
    void fetchImages(const Transform& toWorld);
    void drawCoat(Renderer& renderer, const Transform& toWorld, Coat coat, Color color) const;
    void drawUnderline(Renderer& renderer, const Transform& toWorld) const;

    std::string text_;
    std::string fontName_;
    TextFormat format_;
    std::unique_ptr<Typeset> typeset_;
    /// By code point index; null where nobody has asked for a sprite.
    std::vector<Retained<Sprite>> letters_;

    Color textColor_ = color::kWhite;
    Color outlineColor_ = color::kClear;
    Color shadowColor_ = color::kClear;
    float outlineWidth_ = 0;
    Vec2 shadowOffset_;
    bool underlined_ = false;
    std::optional<float> underlineThickness_;
    Retained<Material> fillMaterial_;
};

}  // namespace engine
