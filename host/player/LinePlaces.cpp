#include "host/player/LinePlaces.h"

#include "engine/base/Utf8.h"
#include "engine/text/WordJoiner.h"
#include "host/player/TextWidth.h"

namespace player {
namespace {

/// What a line may pass its limit by, in points: no more than the layout lets it, so that a place that had room only
/// by rounding is none.
constexpr float kRounding = 0.01f;

}  // namespace

bool isBlank(char32_t letter) {
    return letter == U' ' || letter == U'\u3000' || letter == U'\n' || letter == U'\r' || letter == engine::kWordJoiner;
}

std::string withBar(std::u32string_view text, std::size_t at) {
    return engine::withoutWordJoiners(engine::toUtf8(text.substr(0, at)) + " | " + engine::toUtf8(text.substr(at)));
}

bool fitsOnALine(const engine::Label& label, std::u32string_view text, std::size_t from, std::size_t end) {
    std::u32string_view line = text.substr(from, end - from);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    const std::string plain = engine::withoutWordJoiners(engine::toUtf8(line));
    return widthOnOneLine(label, plain) <= lineLimitOf(label) + kRounding;
}

}  // namespace player
