#include <gtest/gtest.h>

#include "engine/graphics/Sprite.h"
#include "engine/text/GlyphColumns.h"
#include "engine/text/Label.h"
#include "support/FontPackage.h"

namespace engine {
namespace {

/// Each column's first and last row at least half covered, read off the picture itself.
std::vector<InkRows> columnsOf(const Image& picture) {
    std::vector<InkRows> columns(static_cast<std::size_t>(picture.width()));
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.at(x, y).a < kHalfCovered) continue;
            if (columns[x].isEmpty()) columns[x].first = y;
            columns[x].last = y;
        }
    }
    return columns;
}

void expectColumnsOfItsPictures(const Label& label, float pixelsPerPoint) {
    for (const Label::GlyphInk& glyph : label.glyphInks()) {
        SCOPED_TRACE(glyph.glyph);
        const Label::GlyphPicture picture = label.glyphPicture(glyph, pixelsPerPoint);
        const Label::GlyphInkColumns read = label.glyphInkColumns(glyph, pixelsPerPoint);
        ASSERT_EQ(read.columns.size(), static_cast<std::size_t>(picture.image.width()));
        const std::vector<InkRows> drawn = columnsOf(picture.image);
        for (std::size_t x = 0; x < drawn.size(); ++x) {
            EXPECT_EQ(read.columns[x].isEmpty(), drawn[x].isEmpty()) << x;
            if (drawn[x].isEmpty()) continue;
            EXPECT_EQ(read.columns[x].first, drawn[x].first) << x;
            EXPECT_EQ(read.columns[x].last, drawn[x].last) << x;
        }
        EXPECT_EQ(read.toLabel, picture.toLabel);
    }
}

TEST(GlyphColumns, AreThoseOfTheGlyphsPictureAtEachSizeAndOutlineOnceKept) {
    // The same letters at sizes and outlines that differ by little: read once and kept, each must stay its own, and
    // the one whose letter moves reads it where it is drawn.
    const FontPackage package;
    struct Case {
        float size, outline, pixelsPerPoint;
        bool moved;
    };
    const Case cases[] = {{20, 0, 4}, {20, 2, 4}, {20, 2.25f, 4}, {21, 2, 4}, {20, 2, 6}, {20, 2, 4, true}};
    std::vector<Retained<Label>> labels;
    for (const auto& [size, outline, pixelsPerPoint, moved] : cases) {
        Label* label = Label::create("Ag\u0915\u093f", "Arial", size);
        label->setOutline(color::kBlack, outline);
        if (moved) {
            label->letter(1)->setScale(1.5f);
            label->letter(1)->setPosition(label->letter(1)->getPosition() + Vec2(3, -2));
        }
        labels.emplace_back(label);
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "pass " << pass << ", case " << i);
            expectColumnsOfItsPictures(*labels[i], cases[i].pixelsPerPoint);
        }
    }
}

TEST(GlyphColumns, AreKeptForEachFontApart) {
    // A glyph's number names a letter of its own font alone: the same numbers at the same raster in two fonts draw
    // pictures of their own, and each font's reads as its own, whichever was read first.
    const FontPackage package;
    Font* const fonts[] = {Font::find(FontPackage::kPlain), Font::find(FontPackage::kThai)};
    ASSERT_TRUE(fonts[0] && fonts[1]);
    const GlyphRaster raster{48, 0};
    int unlike = 0;
    for (unsigned glyph = 1; glyph <= 40; ++glyph) {
        for (Font* font : fonts) {
            SCOPED_TRACE(testing::Message() << "glyph " << glyph << " of " << (font == fonts[0] ? "one" : "the other"));
            const GlyphBitmap drawn = font->bitmap(glyph, raster);
            const std::shared_ptr<const GlyphColumns> read = GlyphColumns::of(*font, glyph, raster);
            const std::vector<InkRows> columns = columnsOf(drawn.image);
            ASSERT_EQ(read->columns.size(), columns.size());
            for (std::size_t x = 0; x < columns.size(); ++x) {
                EXPECT_EQ(read->columns[x].first, columns[x].first) << x;
                EXPECT_EQ(read->columns[x].last, columns[x].last) << x;
            }
        }
        unlike += columnsOf(fonts[0]->bitmap(glyph, raster).image).size() !=
                  columnsOf(fonts[1]->bitmap(glyph, raster).image).size();
    }
    EXPECT_GT(unlike, 20) << "the fonts draw too few of the same numbers differently to tell them apart";
}

}  // namespace
}  // namespace engine
