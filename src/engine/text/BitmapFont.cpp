/*
 * Reads a text description of a font painted on picture pages and serves its glyphs from those
 * pages. The file is split into lines, each line into fields, and readLine files them by kind into
 * maps of pages, letters, joined words and kernings. After that, shape turns text into glyph ids
 * with advances, and image and inkBox look the ids up again. The tables keep pixels, while
 * everything handed out is divided by the em size. Both image and inkBox expect ids that shape
 * produced, as an unknown one makes the map's at() throw.
 */
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <map>

#include "engine/base/Utf8.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/View.h"
#include "engine/system/Files.h"
#include "engine/system/Value.h"

namespace engine {
namespace {

/// Cuts off and returns everything before the first of the delimiters, which goes too.
std::string_view takeUntil(std::string_view& text, std::string_view delimiters) {
    const std::string_view taken = text.substr(0, text.find_first_of(delimiters));
    // When no delimiter is left, the taken part is the whole text and the extra one would overrun
    // it, hence the minimum.
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

/// The pairs of a line such as `id=0 file="Title 1.png"`.
Value readFields(std::string_view line) {
    Value::Map fields;
    while (!line.empty()) {
        line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t")));
        const std::string key(takeUntil(line, "="));
        const bool quoted = line.starts_with('"');
        line.remove_prefix(quoted ? 1 : 0);
        // A quoted value runs to its closing quote and may hold spaces; a bare one ends at the
        // next blank. A key that occurs twice keeps its last value.
        fields[key] = std::string(takeUntil(line, quoted ? "\"" : " \t"));
    }
    return fields;
}

/// Glyph ids are code points. Lengths are kept in the pixels of the file.
class BitmapFont : public Font {
public:
    bool read(const std::string& path) {
        const std::string contents = Files::readText(path).value_or("");
        for (std::string_view rest = contents; !rest.empty();) {
            // A line ending of two characters leaves an empty line between them, whose empty kind
            // readLine ignores.
            std::string_view line = takeUntil(rest, "\r\n");
            const std::string_view kind = takeUntil(line, " \t");
            readLine(kind, readFields(line), Files::folderOf(path));
        }
        // Checked once the whole file is read, so pages may be listed after their letters. It also
        // guarantees that pages_.at() in pageTexture finds an entry.
        const auto hasPage = [this](const auto& letter) { return pages_.contains(letter.second.page); };
        if (emSize_ <= 0 || lineHeight_ <= 0 || letters_.empty() || !std::ranges::all_of(letters_, hasPage))
            return false;
        // Divided only now, because the em size and the line's measures come from different lines,
        // in whichever order. With size 40 and base 32 the ascent becomes 0.8.
        ascent_ /= emSize_;
        lineHeight_ /= emSize_;
        return true;
    }

    float bitmapSize() const override { return emSize_ / View::contentScale(); }
    bool has(char32_t letter) const override { return letters_.contains(letter); }

    void shape(std::u32string_view text, int begin, int end, std::vector<Glyph>& glyphs) override {
        for (int i = begin; i < end; ++i) {
            if (const Word* word = longestWordAt(text.substr(i, end - i))) {
                glyphs.push_back({this, word->glyph, i, {}, letters_.at(word->glyph).advance / emSize_});
                // The loop adds one more, so a word of three letters moves on by three in all.
                i += static_cast<int>(word->text.size()) - 1;
                continue;
            }
            const auto letter = letters_.find(text[i]);
            // A letter the font lacks yields no glyph and takes no room.
            if (letter == letters_.end()) continue;
            // Kerning goes into the advance of the first letter of a pair, so the last letter of
            // the run gets none, even when more text follows.
            const float kerning = i + 1 < end ? kerningOf(text[i], text[i + 1]) : 0;
            glyphs.push_back({this, text[i], i, {}, (letter->second.advance + kerning) / emSize_});
        }
    }

    GlyphImage image(unsigned glyph, GlyphRaster raster) override {
        const Letter& letter = letters_.at(glyph);
        const Rect& area = letter.area;
        // The pages hold no outlined pictures, so asking for an outline gives an empty image, as
        // does a letter without area, such as a space.
        if (raster.outlineWidth > 0 || area.size.width <= 0 || area.size.height <= 0) return {};
        Texture* page = pageTexture(letter.page);
        if (!page) return {};

        const Size pageSize(page->pixelSize().width, page->pixelSize().height);
        const auto texCoord = [&](Vec2 pixel) { return Vec2(pixel.x / pageSize.width, pixel.y / pageSize.height); };
        return {page, {inkBox(glyph), texCoord(area.origin), texCoord({area.right(), area.top()})}};
    }

    Rect inkBox(unsigned glyph) override {
        const Letter& letter = letters_.at(glyph);
        // Turns the distance from the top of the line into a height above the baseline. With an em
        // of 40, an ascent of 0.8, a margin of 4 and a height of 20, the picture's bottom lies at
        // 0.8 - 24 / 40 = 0.2.
        const Vec2 corner(letter.margin.x / emSize_, ascent_ - (letter.margin.y + letter.area.size.height) / emSize_);
        return {corner, letter.area.size / emSize_};
    }

private:
    /// With y counting down from the top.
    struct Letter {
        int page;
        Rect area;
        /// From the pen at the top of the line to the picture's top left corner.
        Vec2 margin;
        float advance;
    };

    /// Letters that join, painted as one glyph.
    struct Word {
        std::u32string text;
        char32_t glyph;
    };

    const Word* longestWordAt(std::u32string_view text) const {
        const Word* longest = nullptr;
        for (const Word& word : words_) {
            const bool isLonger = word.text.size() > (longest ? longest->text.size() : 0);
            // Requiring the joined glyph to exist keeps letters_.at() in shape from throwing.
            // Since a word must be strictly longer than the best so far, an empty one never
            // matches, and the first of two equals wins.
            if (isLonger && text.starts_with(word.text) && has(word.glyph)) longest = &word;
        }
        return longest;
    }

    void readLine(std::string_view kind, const Value& fields, const std::string& folder) {
        // A field that is absent or not a number reads as zero, so incomplete lines are accepted
        // here and only the checks at the end of read can reject the font.
        const auto number = [&](std::string_view key) { return fields[key].asInt(); };
        if (kind == "info") {
            // The size may be written as negative: -32 counts as 32.
            emSize_ = std::abs(static_cast<float>(number("size")));
        } else if (kind == "common") {
            ascent_ = static_cast<float>(number("base"));
            lineHeight_ = static_cast<float>(number("lineHeight"));
        } else if (kind == "page") {
            pages_[number("id")] = folder + fields["file"].asString();
        } else if (kind == "char") {
            letters_[number("id")] = {number("page"), Rect(number("x"), number("y"), number("width"), number("height")),
                                      Vec2(number("xoffset"), number("yoffset")),
                                      static_cast<float>(number("xadvance"))};
        } else if (kind == "word") {
            words_.push_back({toUtf32(fields["text"].asString()), static_cast<char32_t>(number("id"))});
        } else if (kind == "kerning") {
            kernings_[{number("first"), number("second")}] = static_cast<float>(number("amount"));
        }
    }

    /// Kept while the texture lives, since a label takes each of its glyphs' images anew whenever its size on the
    /// screen changes, as it does every frame of a dialog that grows in.
    Texture* pageTexture(int page) {
        Weak<Texture>& kept = pageTextures_[page];
        // The weak reference does not keep the page alive; the images given out do. Once the last
        // of them is gone, the next request loads the page again.
        if (!kept.get()) kept = TextureCache::load(pages_.at(page));
        return kept.get();
    }

    float kerningOf(char32_t first, char32_t second) const {
        const auto pair = kernings_.find({first, second});
        return pair == kernings_.end() ? 0 : pair->second;
    }

    float emSize_ = 0;
    std::map<int, std::string> pages_;
    std::map<int, Weak<Texture>> pageTextures_;
    std::map<char32_t, Letter> letters_;
    std::vector<Word> words_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace

std::unique_ptr<Font> loadBitmapFont(const std::string& path) {
    auto font = std::make_unique<BitmapFont>();
    return font->read(path) ? std::move(font) : nullptr;
}

}  // namespace engine
