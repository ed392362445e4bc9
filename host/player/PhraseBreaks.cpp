#include "host/player/PhraseBreaks.h"

#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/text/Label.h"
#include "engine/text/WordJoiner.h"
#include "host/player/HeldPlaces.h"
#include "host/player/TextWidth.h"

namespace player {
namespace {

/// What a phrase may pass its line by, in points: rounding.
constexpr float kSlack = 0.5f;

}  // namespace

bool outgrowsItsLine(const engine::Label& label, std::size_t at) {
    const std::u32string text = engine::toUtf32(label.getString());
    const std::size_t middle = engine::toUtf32(engine::withoutWordJoiners(engine::toUtf8(text.substr(0, at)))).size();
    const std::u32string plain = engine::toUtf32(label.caption());
    const std::vector<bool> held = heldPlaces(plain, vantor2d::VTLanguageType::Japanese);
    std::size_t begin = middle;
    while (begin > 0 && held[begin]) --begin;
    std::size_t end = middle;
    while (end < plain.size() && held[end]) ++end;
    const std::string phrase = engine::toUtf8(std::u32string_view(plain).substr(begin, end - begin));
    return widthOnOneLine(label, phrase) > lineLimitOf(label) + kSlack;
}

}  // namespace player
