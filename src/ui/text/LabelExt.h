#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/Prelude.h"
#include "engine/text/Label.h"
#include "ui/layout/NodeUtil.h"
#include "ui/layout/PictureFaces.h"

namespace plumvale {

struct LabelStyle;

/// The game's label: it fits itself into a width or a box after every change of text, and can be graded, arched and
/// highlighted. Most are made by `makeLabel`. Lengths are in points unless they are said to be units.
class LabelExt : public Label {
public:
    /// These answer null when the font cannot be read.
    static LabelExt* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                   Size dimensions = {}, HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);
    static LabelExt* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                          Size dimensions = {}, HAlign hAlign = HAlign::Left,
                                          VAlign vAlign = VAlign::Top);
    static LabelExt* createWithBMFont(const std::string& fontFile, const std::string& text,
                                      HAlign hAlign = HAlign::Left, float maxLineWidth = 0);
    static LabelExt* createWithLocalizationTTF(const std::string& text, float fontSize, float maxLineWidth = 0,
                                               HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);

    LabelExt();
    ~LabelExt() override;
    bool init(const std::string& text, const std::string& font, float fontSize, Size dimensions = {},
              HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);
    bool initWithLocalizationTTF(const std::string& text, float fontSize, float maxLineWidth);

    /// Takes on a whole look, with the font and sizes of the language that is current now.
    void setStyle(const LabelStyle& style);

    void setString(const std::string& text) override;
    /// What stands between two '#' gets the second colour. These tint the text colour, which should be white.
    void setHightLightString(const std::string& text, Color normal, Color highlight);

    // Fitting. It only ever shrinks, and never sets the font under `kSmallestTextSize` as its parents show it: a text
    // fitted to a width that it would take smaller takes more lines instead, as large as they go within the height
    // that it had on one line, or at that size, breaking only between words. What does not fit then runs over its
    // limits. A limit of zero or less is none.

    void setPerfectWidth(float width);
    void setPerfectHeight(float height);
    /// Where its perfect width would shrink it under the floor, it stays on one line at the floor as long as that line
    /// is no wider than this, rather than taking more lines: for a text whose plate grows with it into a room wider
    /// than the width that it keeps to when it can. None at zero.
    void setWidestLineAtTheFloor(float width);
    /// Wraps at the box's width and shrinks the font to its height. Without a height, the same as a perfect width.
    void setPerfectDimension(Size box);
    void updatePerfectSize();
    /// The scale that fitting starts from. A font size set with `setFontSize` lasts only until the next text.
    void setOriginalScale(float scale);
    /// Keeps it, after every change of text, to the face of the plate that it is set on, a rectangle of its parent in
    /// points, as `FaceHold` says, or to one of the `others` about its middle where that holds it larger. A text that
    /// wraps in a box wraps within the first face's width.
    void keepWithin(Rect face, std::vector<Rect> others = {});
    /// To that x, with the face that it keeps to, as `FaceHold::moveAcross` says.
    void moveAcross(float x);
    /// The face that it keeps within, in its parent's points; none where it keeps to none.
    std::optional<Rect> heldFace() const { return face_ ? std::optional(face_->held()) : std::nullopt; }
    /// What the font shrank to in fitting its box, of the size that its style asks for; 1 where it did not.
    float fontShrink() const { return originalFontSize_ > 0 ? getFontSize() / originalFontSize_ : 1; }
    /// The size that it would be set at in English before any fitting, in its parent's points: the English size of its
    /// look, or the size that it was made with, at its original scale.
    float englishSize() const { return englishFontSize_ * originalScale_; }

    // Looks

    void setLetterKerning(float spacing);
    void setLineKerning(float spacing);
    void setUnderlineWidth(float width) { setUnderline(true, width < 0 ? std::nullopt : std::optional(width)); }
    /// Colours are 0xRRGGBBAA, and these three take units.
    void setLabelColor(std::uint32_t rgba);
    void setLabelOutline(std::uint32_t rgba, float width);
    void setLabelShadow(std::uint32_t rgba, float dx, float dy);
    /// Each line runs from one colour to the other.
    void enableVerticalGradient(Color top, Color bottom);
    /// Later texts are bent too.
    void setArched(float radius, float factor = 1, ArcDirection direction = ArcDirection::Rainbow);

    bool isVerticalClampExt() const { return format().box.height > 0 && textSize().height > format().box.height; }
    bool isHorizontalClampExt() const { return format().box.width > 0 && textSize().width > format().box.width; }

    void draw(Renderer& renderer, const Transform& toWorld) override;
    /// On stage, its parents' scale is known: a text that they would show too small to read fits again.
    void onEnter() override;

protected:
    /// Makes a sprite of every letter, and lists them in the order of the text.
    NodeList letters();

private:
    struct Arc {
        float radius = 0;
        float factor = 1;
        ArcDirection direction = ArcDirection::None;
    };

    void shrinkFontToBox();
    void shrinkScaleToLimits();
    float shrinkToLimits() const;
    /// The scale under which its font would be shown too small to read, or its original one for a font set smaller.
    float leastScale() const;
    /// Sets it in lines within its width at that scale.
    void wrapToWidthAt(float scale);
    /// The least scale at which a title stays on one line, as a share of its English size.
    float titleScaleOnOneLine() const;
    /// The largest scale, from the one that sets it on one line up to its original one, at which it takes two lines
    /// within its width; none where it may not wrap, or would break inside a word.
    std::optional<float> scaleOnTwoLines(float oneLine);
    /// Whether, wrapped at that scale, every line is within its width: a number or a clock longer than a line stays
    /// whole and runs over.
    bool linesFitWidthAt(float scale) const;
    /// Whether it may take more lines to keep its size: fitted to a width, neither in a box nor bent.
    bool mayWrapToWidth() const;
    /// The largest scale, to the font size's resolution, from the one given up to its original one, at which it fits;
    /// the one given where it does not fit there either.
    float largestFitting(float fitting, const std::function<bool(float)>& fitsAt) const;
    /// The largest scale, at least the least, at which it takes more lines within its width and the height that it
    /// had; none where it may not wrap, or would break inside a word.
    std::optional<float> scaleOfMoreLines();
    /// The line width that its maker gave it, which wrapping to its width put aside.
    void restoreOwnLineWidth();
    void shrinkIntoFace();
    void bendLetters();

    float perfectWidth_ = -1;
    float perfectHeight_ = -1;
    float widestLineAtTheFloor_ = 0;
    Size perfectDimension_;
    float originalScale_ = 1;
    float originalFontSize_ = 0;
    float englishFontSize_ = 0;
    float ownLineWidth_ = 0;
    /// The line width that wrapping to its width set; none when it did not.
    float wrappedLineWidth_ = 0;
    Arc arc_;
    bool isTitle_ = false;
    std::optional<FaceHold> face_;
    Retained<Material> gradient_;
    bool isHighlighted_ = false;
};

}  // namespace plumvale
