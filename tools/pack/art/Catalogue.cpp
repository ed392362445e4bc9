/*
 * Reads the descriptions under art into artworks with composed drawings. A row's key becomes a
 * Heading, whose loops give rounds of variables, and each round adds an artwork or some frames to
 * one. One Reader takes all the files in turn, so that a sheet can grow across them, and only
 * notes an order for each frame. The drawings are composed in parallel at the end, when the
 * artworks and frames no longer change in number.
 */
#include "pack/art/Catalogue.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/Utf8.h"
#include "pack/art/BitmapFont.h"
#include "pack/text/Texts.h"

namespace pack {
namespace {

// The first is also the ending that findSheet gives to a sheet written without one.
constexpr std::string_view kEndings[] = {".pvr.ccz", ".webp", ".png", ".fnt"};
/// The room beside a digit for its outline, in font sizes.
constexpr double kDigitPadding = 0.09;
/// Every bitmap font has these beside ASCII: a store writes prices in the player's currency.
constexpr const char* kPriceLetters = "\u00a0\u202f€£¥￥₹₩₽₺₫฿₱₪₴×";

// Covers the Unicode blocks U+0900 to U+097F and U+0E00 to U+0E7F, whose vowel signs and marks are
// placed by the letters around them.
bool joinsItsNeighbours(char32_t code) {
    const bool isDevanagari = code >= 0x900 && code <= 0x97f;
    const bool isThai = code >= 0xe00 && code <= 0xe7f;
    return isDevanagari || isThai;
}

/// What a bitmap font needs for a text: ASCII, each letter, and each word whose letters are wrong when set one by one.
std::set<std::string> glyphsOf(const std::u32string& text) {
    std::set<std::string> glyphs;
    for (char code = ' '; code <= '~'; ++code) glyphs.emplace(1, code);
    std::u32string word;
    // A word is stored when a code outside these scripts follows it, so the added space closes one
    // that ends the text. A Thai word of three different letters gives four glyphs: the letters
    // and the word.
    for (const char32_t code : text + U" ") {
        // Control codes such as a line break get no glyph, but they still end a word below.
        if (code >= ' ') glyphs.insert(engine::toUtf8(std::u32string(1, code)));
        if (joinsItsNeighbours(code)) {
            word += code;
        } else if (!word.empty()) {
            glyphs.insert(engine::toUtf8(std::exchange(word, {})));
        }
    }
    return glyphs;
}

/// A row's key: a name, perhaps a size, options, and loops over whatever the name mentions.
struct Heading {
    Heading(const std::string& key, const Variables& outer) : phrase(Phrase::parse(key)), outer_(outer) {}

    /// Call after taking the options: those that are left are the loops.
    std::vector<Variables> rounds(std::size_t expectedWords) {
        // Callers that ask for two words go on to read words[1], which relies on this check.
        if (phrase.words.size() != expectedWords) {
            throw PhraseError(expectedWords == 1 ? "write the name, then options"
                                                 : "write the name, the size, then loops");
        }
        // A name with {lang} loops over all languages by itself, unless an outer row has set lang
        // or the row has its own lang option. Rows inside a translated sheet therefore keep the
        // sheet's language instead of looping again.
        const bool isTranslated = phrase.words[0].find("{lang}") != std::string::npos && !outer_.contains("lang") &&
                                  std::ranges::count(phrase.options, "lang", &Phrase::Option::first) == 0;
        if (isTranslated) {
            std::string all;
            for (const std::string& language : kLanguages) all += (all.empty() ? "" : ",") + language;
            phrase.options.emplace_back("lang", all);
        }
        return expandLoops(phrase.options, outer_);
    }

    // Without "fit" the artwork is made in all of kDefinitions. With it there is one shared
    // definition, scaled so that the design width becomes the given number of pixels, or 720 for a
    // bare "fit". The width is evaluated without variables, so all rounds of a row share it.
    std::vector<Definition> takeDefinitions() {
        const std::string width = phrase.take("fit").value_or(phrase.takeFlag("fit") ? "720" : "");
        if (width.empty()) return kDefinitions;
        return {{kSharedFolder, evaluate(width, {}) / kDesignWidth}};
    }

    std::string name(const Variables& variables) const { return substitute(phrase.words[0], variables); }

    Phrase phrase;

private:
    Variables outer_;
};

class Reader {
public:
    Reader(const Studio& studio, const Texts& texts) : studio_(studio), texts_(texts) {}

    void read(const Json& file) {
        file.allowOnly({"colors", "shapes", "sheets", "pictures", "fonts", "samples"});
        eachRow(file["sheets"], {}, [&](Heading& heading, const Json& rows) { addSheets(heading, rows); });
        eachRow(file["fonts"], {}, [&](Heading& heading, const Json& style) { addFonts(heading, style); });
        eachRow(file["pictures"], {},
                [&](Heading& heading, const Json& layers) { addPictures(Artwork::Kind::Picture, heading, layers); });
        eachRow(file["samples"], {},
                [&](Heading& heading, const Json& layers) { addPictures(Artwork::Kind::Sample, heading, layers); });
    }

    std::vector<Artwork> finish() {
        // Each order writes to a frame of its own and neither vector changes size here, so the
        // tasks need no lock between them.
        parallelFor(orders_.size(), [&](std::size_t index) {
            const Order& order = orders_[index];
            artworks_[order.artwork].frames[order.frame].drawing =
                studio_.compose(order.layers, order.size, order.variables);
        });
        // This empties the reader, so finish is called once, after the last read.
        return std::move(artworks_);
    }

private:
    /// A frame that is still to be composed.
    struct Order {
        // These are indices because pointers would dangle when the vectors of artworks and frames
        // grow.
        std::size_t artwork;
        std::size_t frame;
        Json layers;
        Extent size;
        Variables variables;
    };

    // Parses each row's key against the outer variables and hands it to add. The work runs inside
    // blame together with the row, so a PhraseError thrown by the callback is raised where the row
    // is known.
    static void eachRow(const Json& rows, const Variables& outer,
                        const std::function<void(Heading&, const Json&)>& add) {
        for (const auto& row : rows.members()) {
            blame(row.second, [&] {
                Heading heading(row.first, outer);
                add(heading, row.second);
            });
        }
    }

    std::size_t addArtwork(Artwork artwork) {
        artworks_.push_back(std::move(artwork));
        return artworks_.size() - 1;
    }

    void addFrame(std::size_t index, const std::string& name, const Json& layers, Extent size, Variables variables) {
        Artwork& artwork = artworks_[index];
        // The key holds the artwork's index, so two sheets may use the same frame name but one
        // sheet may not use it twice. The check comes first, so a repeated name adds neither an
        // order nor a frame.
        const auto [earlier, isFirst] = frameRows_.emplace(std::pair(index, name), layers);
        if (!isFirst)
            throw PhraseError("the frame \"" + name + "\" is repeated; it is also in " + earlier->second.where());
        // The frame's index is the size before the push below, so the order has to be noted first.
        orders_.push_back({index, artwork.frames.size(), layers, size, std::move(variables)});
        artwork.frames.push_back({name});
        artwork.rows.push_back(layers);
    }

    void addLetter(std::size_t index, const std::string& name, const std::string& letter, const Json& style,
                   double fontSize, Extent room, Variables variables) {
        // A language set by a loop stays as it is, since emplace does not overwrite; otherwise the
        // letter is measured and drawn as English.
        const double width = studio_.textWidth(letter, fontSize, variables.emplace("lang", kEnglish).first->second);
        // The letter reaches the layer as a variable, so the phrase below reads the same for an
        // apostrophe as for a digit.
        variables["char"] = letter;
        // The text's own box is never narrower than it is high, so that percentages mean the same for every letter.
        const std::string layer = "text '{char}' font=100% size=" + numberText(std::max(width + 1, fontSize)) + "," +
                                  numberText(fontSize) + " " + style.text();
        // The frame follows the measured width, not the text's box: at size 40 a letter 10 wide
        // has a box of 40, but a frame of 10 plus the room. makeBitmapFont works the advance out
        // from this.
        addFrame(index, name, Json(layer, style.where()), {width + room.width, room.height}, std::move(variables));
    }

    /// Several files may add to one sheet.
    std::size_t findSheet(std::string path, const Json& source, const std::vector<Definition>& definitions) {
        // "Common/Common" and "Common/Common.pvr.ccz" share a key and a path, so they name the
        // same sheet. "Common/Common.png" shares the key but not the path, and is refused beside
        // them.
        const std::string key = withoutEnding(path);
        if (key == path) path += kEndings[0];
        // The current size is the index that addArtwork is about to give. If the key is known,
        // emplace changes nothing and found holds the earlier index.
        const auto [found, isNew] = sheets_.emplace(key, artworks_.size());
        if (isNew) return addArtwork({Artwork::Kind::Sheet, path, source, definitions});
        const Artwork& sheet = artworks_[found->second];
        if (sheet.path != path || sheet.definitions != definitions) {
            throw PhraseError("this sheet has another ending or fit in " + sheet.source.where());
        }
        return found->second;
    }

    void addSheets(Heading& heading, const Json& rows) {
        const std::vector<Definition> definitions = heading.takeDefinitions();
        for (const Variables& round : heading.rounds(1)) {
            const std::size_t sheet = findSheet(heading.name(round), rows, definitions);
            eachRow(rows, round, [&](Heading& row, const Json& layers) { addFrames(sheet, row, layers); });
        }
    }

    void addFrames(std::size_t sheet, Heading& heading, const Json& layers) {
        // A row with "chars" describes a set of digits, and its name is only the start of each
        // frame's name.
        if (const auto letters = heading.phrase.take("chars")) return addDigits(sheet, heading, *letters, layers);
        for (const Variables& round : heading.rounds(2)) {
            addFrame(sheet, heading.name(round), layers, parseExtent(heading.phrase.words[1], round), round);
        }
    }

    void addDigits(std::size_t sheet, Heading& heading, const std::string& extras, const Json& style) {
        const auto padding = heading.phrase.take("pad");
        for (const Variables& round : heading.rounds(2)) {
            const double fontSize = parseExtent(heading.phrase.words[1], round).height;
            // Without "pad", size 50 leaves 4.5 on each side, so the frame is 9 wider than the
            // digit and 65 high.
            const double beside = padding ? evaluate(*padding, round, fontSize) : kDigitPadding * fontSize;
            const std::u32string letters = engine::toUtf32("0123456789" + extras);
            // The set drops repeats, so an extra that is already a digit does not fail as a
            // repeated frame. A row named "score_" gives "score_0.png" and so on.
            for (const char32_t code : std::set(letters.begin(), letters.end())) {
                const std::string letter = engine::toUtf8(std::u32string(1, code));
                addLetter(sheet, heading.name(round) + letter + ".png", letter, style, fontSize,
                          {2 * beside, kLineHeight * fontSize}, round);
            }
        }
    }

    // Each round is an artwork with exactly one frame, which the job relies on when it renders the
    // first.
    void addPictures(Artwork::Kind kind, Heading& heading, const Json& layers) {
        const std::vector<Definition> definitions = heading.takeDefinitions();
        for (const Variables& round : heading.rounds(2)) {
            const std::string path = heading.name(round);
            addFrame(addArtwork({kind, path, layers, definitions}), path, layers,
                     parseExtent(heading.phrase.words[1], round), round);
        }
    }

    /// The letters of the texts in the font's own language and in those that have no font of their own.
    std::string lettersOf(const std::string& references, const std::string& language) const {
        // Ja and Vi are set in the Zht font, so that font collects their letters too. Languages
        // that are not listed use the English one.
        static const std::map<std::string, std::string> kFontOf = {
            {"Zh", "Zh"}, {"Zht", "Zht"}, {"Ja", "Zht"}, {"Vi", "Zht"}, {"Ko", "Ko"}, {"Th", "Th"}, {"Hi", "Hi"}};
        std::string letters;
        for (const std::string& other : kLanguages) {
            if ((kFontOf.contains(other) ? kFontOf.at(other) : kEnglish) != language) continue;
            for (const std::string& reference : split(references, ',')) {
                // The space keeps the last word of one text from running into the first of the
                // next in glyphsOf.
                for (const std::string& text : texts_.find(reference, other)) letters += text + " ";
            }
        }
        return letters;
    }

    void addFonts(Heading& heading, const Json& style) {
        const std::vector<Definition> definitions = heading.takeDefinitions();
        const std::string extras = heading.phrase.take("chars").value_or("") + kPriceLetters;
        const auto references = heading.phrase.take("texts");
        // The round is a copy because a missing language is filled in here; the path and the
        // letters below then see it.
        for (Variables round : heading.rounds(2)) {
            const std::string language = round.emplace("lang", kEnglish).first->second;
            const std::u32string written =
                engine::toUtf32(extras + (references ? lettersOf(*references, language) : ""));

            const double fontSize = parseExtent(heading.phrase.words[1], round).height;
            const std::size_t font =
                addArtwork({Artwork::Kind::Font, heading.name(round), style, definitions, {}, {}, fontSize});
            // The glyphs come from a set, so no frame name repeats within the font.
            for (const std::string& letter : glyphsOf(written)) {
                // makeBitmapFont subtracts the same margin and centres the line in the same
                // height, so the two must agree.
                addLetter(font, letter, letter, style, fontSize,
                          {2 * kLetterMargin * fontSize, kLetterHeight * fontSize}, round);
            }
        }
    }

    const Studio& studio_;
    const Texts& texts_;
    std::vector<Artwork> artworks_;
    std::vector<Order> orders_;
    // From a path without its ending to the sheet's index in artworks_.
    std::map<std::string, std::size_t> sheets_;
    // Kept only to find repeated names and to tell where the earlier one was written.
    std::map<std::pair<std::size_t, std::string>, Json> frameRows_;
};

}  // namespace

std::vector<Artwork> readArt(const Sources& sources, const Studio& studio, const Texts& texts) {
    Reader reader(studio, texts);
    for (const std::string& path : sources.list("art", ".json")) reader.read(sources.readJson(path));
    return reader.finish();
}

std::string withoutEnding(const std::string& path) {
    for (const std::string_view ending : kEndings) {
        if (path.ends_with(ending)) return path.substr(0, path.size() - ending.size());
    }
    return path;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back.
std::string fileName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace pack
