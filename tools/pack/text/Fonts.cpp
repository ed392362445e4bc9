/*
 * Names the fonts that the build relies on, and uses them in two ways. planFonts() adds a job for
 * each font of the package, which reads an installed font and writes it under the package's path;
 * fontsFor() lists the fonts to try for a text in a given language. Both draw on the same
 * constants, but Thai has a different font in each.
 */
#include "pack/text/Fonts.h"

#include <algorithm>
#include <map>

#include "pack/frame/Plan.h"

namespace pack {
namespace {

const std::string kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
const std::string kNoto = "/usr/share/fonts/truetype/noto/";

const FontSource kTitle{"node_modules/@expo-google-fonts/poetsen-one/400Regular/PoetsenOne_400Regular.ttf"};
const FontSource kPlain{kNoto + "NotoSans-Bold.ttf"};
const FontSource kThai{kNoto + "NotoSansThai-Bold.ttf"};
const FontSource kHindi{kNoto + "NotoSansDevanagari-Bold.ttf"};
// Lettering in pictures is small and outlined, where the loopless letters read as Latin ones ("น." as "u.").
const FontSource kLetteredThai{kNoto + "NotoLoopedThai-Bold.ttf"};
// The number is the face within the one collection file that these four share.
const FontSource kJapanese{kCjk, 0};
const FontSource kKorean{kCjk, 1};
const FontSource kSimplified{kCjk, 2};
const FontSource kTraditional{kCjk, 3};

// These copy the constants above, which must stay defined first: globals in a file are initialised
// in the order they are written.
const std::pair<std::string, FontSource> kPackageFonts[] = {
    {"Fonts/PoetsenOne-Regular.ttf", kTitle},
    {"Fonts/Fallback.ttf", kPlain},
    {"Fonts/SourceHanSansCN-Bold.otf", kSimplified},
    {"Fonts/SourceHanSansKR-Bold.otf", kKorean},
    {"Fonts/GenJyuuGothic-Bold.ttf", kJapanese},
    {"Fonts/NotoSansTC-Bold.otf", kTraditional},
    {"Fonts/Itim-Regular.otf", kThai},
    {"Fonts/NotoSansDevanagari-Bold.ttf", kHindi},
};

/// The engine opens the first face of a file. A collection lists where its faces start, so that list is all we change.
Bytes withFaceFirst(Bytes font, unsigned face) {
    // A collection opens with a tag, a version and a count of four bytes each, then a four-byte
    // offset for each face. Face 3 thus swaps bytes 12 to 15 with bytes 24 to 27.
    constexpr std::size_t kFaceList = 12;
    constexpr std::size_t kEntrySize = 4;
    const auto first = font.begin() + kFaceList;
    // Face 0 is already first, and a font that is no collection has no such list, so its bytes
    // must stay untouched.
    if (face > 0) std::swap_ranges(first, first + kEntrySize, first + face * kEntrySize);
    return font;
}

}  // namespace

std::vector<FontSource> fontsFor(const std::string& language) {
    static const std::map<std::string, FontSource> kIdeographs = {
        {"Ja", kJapanese}, {"Ko", kKorean}, {"Zht", kTraditional}};
    const auto own = kIdeographs.find(language);
    return {kTitle, kPlain, kLetteredThai, kHindi, own == kIdeographs.end() ? kSimplified : own->second};
}

void planFonts(Plan& plan) {
    // The job keeps references into this entry and runs later, so the entry must be the table's
    // own and not a copy made for the loop.
    for (const auto& entry : kPackageFonts) {
        const std::string& path = entry.first;
        const FontSource& font = entry.second;
        const Json source(path, font.path);
        if (!plan.sources.has(font.path)) source.fail("this font is not installed; run scripts/setup");
        plan.jobs.push_back({source, path, [&sources = plan.sources, &path, &font] {
                                 return Outputs{{path, withFaceFirst(toBytes(sources.read(font.path)), font.face)}};
                             }});
    }
}

}  // namespace pack
