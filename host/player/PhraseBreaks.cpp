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

/// Whether what the places held at least as firmly as `least` join around the break is wider than the label's lines.
bool heldOutgrowsItsLine(const engine::Label& label, std::size_t at, words::Hold least) {
    const std::u32string text = engine::toUtf32(label.getString());
    const std::size_t middle = engine::toUtf32(engine::withoutWordJoiners(engine::toUtf8(text.substr(0, at)))).size();
    const std::u32string plain = engine::toUtf32(label.caption());
    const std::vector<words::Hold> holds = holdsOf(plain, vantor2d::VTLanguageType::Japanese);
    std::size_t begin = middle;
    while (begin > 0 && holds[begin] >= least) --begin;
    std::size_t end = middle;
    while (end < plain.size() && holds[end] >= least) ++end;
    const std::string held = engine::toUtf8(std::u32string_view(plain).substr(begin, end - begin));
    return widthOnOneLine(label, held) > lineLimitOf(label) + kSlack;
}

}  // namespace

bool outgrowsItsLine(const engine::Label& label, std::size_t at) {
    return heldOutgrowsItsLine(label, at, words::Hold::Loose);
}

bool phraseWordOutgrowsItsLine(const engine::Label& label, std::size_t at) {
    return heldOutgrowsItsLine(label, at, words::Hold::Word);
}

}  // namespace player
