#include "host/player/BestBreaking.h"

#include <algorithm>
#include <optional>

#include "engine/base/Utf8.h"
#include "engine/text/Label.h"
#include "engine/text/LineEnds.h"
#include "engine/text/WordJoiner.h"
#include "host/player/LinePlaces.h"
#include "host/player/TextWidth.h"

namespace player {
namespace {

/// By code point, the place where the layout may end a line before it, if any.
using LineEndsAt = std::vector<std::optional<engine::LineEnd>>;

/// How much more ragged than the best a breaking as strong must be to count as worse, as a share of the line's limit
/// squared: less is left to the rounding of widths.
constexpr float kClearlyRaggeder = 0.01f;

/// One way to set a paragraph into lines, weighed as the layout weighs one, its last line's room aside.
struct Breaking : engine::BreakingWeight {
    /// Where each line but the first starts, by code point.
    std::vector<std::size_t> breaks;
};

/// The text of one paragraph of a label, and what a breaking of it weighs.
class Paragraph {
public:
    Paragraph(const engine::Label& label, std::u32string_view text, const LineEndsAt& ends, std::size_t start,
              std::size_t end)
        : label_(label),
          text_(text),
          ends_(ends),
          start_(start),
          end_(end),
          limit_(lineLimitOf(label)),
          shunsShortLastLine_(engine::shunsShortLastLines(text)) {}

    std::size_t start() const { return start_; }
    std::size_t end() const { return end_; }

    /// Whether the layout may end a line before the code point `at` while the word before it would still fit.
    bool mayBreakAt(std::size_t at) const { return at > start_ && at < end_ && ends_[at]; }

    /// How much room the line from `from` to `to` leaves, or none where it does not fit.
    std::optional<float> roomLeft(std::size_t from, std::size_t to) const {
        const float width = lineWidth(label_, text_, from, to);
        if (width > limit_ + kLineRounding) return std::nullopt;
        return std::max(0.f, limit_ - width);
    }

    /// What a break before `at` adds to a score.
    void addBreak(engine::BreakScore& score, std::size_t at) const {
        score.addBreak(ends_[at]->rank, ends_[at]->partsHeldTerm);
    }

    /// The breaking whose lines start at `breaks`, or none where a line does not fit or breaks where it may not.
    std::optional<Breaking> weigh(std::vector<std::size_t> breaks) const {
        Breaking breaking{{}, std::move(breaks)};
        breaking.score.addLine();
        std::size_t from = start_;
        for (const std::size_t at : breaking.breaks) {
            breaking.score.addLine();
            const std::optional<float> room = roomLeft(from, at);
            if (!mayBreakAt(at) || !room) return std::nullopt;
            addBreak(breaking.score, at);
            breaking.raggedness += *room * *room;
            from = at;
        }
        if (!roomLeft(from, end_)) return std::nullopt;
        return breaking;
    }

    /// Weighs the breaking's last line as the layout weighs it where it shuns a short one: as a weak place where it is
    /// narrower than `shortLine`, and in how even the lines are.
    void weighLastLine(Breaking& breaking, float shortLine) const {
        const std::size_t lastStart = breaking.breaks.empty() ? start_ : breaking.breaks.back();
        if (breaking.breaks.size() > 0 && lastLineWidth(lastStart) < shortLine) breaking.score.addShortLastLine();
        const float room = std::max(0.f, limit_ - lastLineWidth(lastStart));
        breaking.raggedness += room * room;
    }

    float lastLineWidth(std::size_t from) const { return lineWidth(label_, text_, from, end_); }

    /// How narrow its last line must be to read as short, where the text shuns one and the breaking's is: the layout
    /// sets a paragraph whose best breaking is such again, with that line weighed as a weak place. None otherwise.
    float shortLastLineOf(const Breaking& breaking) const {
        if (!shunsShortLastLine_ || breaking.breaks.empty()) return 0;
        const std::size_t lastStart = breaking.breaks.back();
        const float shortLine = kShortShare * std::max(widestBefore(breaking), lastLineWidth(lastStart));
        return lastLineWidth(lastStart) < shortLine ? shortLine : 0;
    }

    float limit() const { return limit_; }

    /// Whether the breaking's last line is one word, or a Thai phrase, that takes less than a third of its widest
    /// line: the layout sets such a paragraph evener, or narrower, at no cost to its score.
    bool endsWithLoneShortLine(const Breaking& breaking) const {
        if (breaking.breaks.empty()) return false;
        const std::size_t lastStart = breaking.breaks.back();
        for (std::size_t at = lastStart + 1; at < end_; ++at) {
            if (mayBreakAt(at) && !ends_[at]->insidePhrase) return false;
        }
        return lastLineWidth(lastStart) < kShortShare * widestBefore(breaking);
    }

private:
    /// What share of the widest line a last line must be narrower than to read as short, as the layout has it.
    static constexpr float kShortShare = engine::kShortLastLineShare;

    /// The width of the widest of its lines before the last.
    float widestBefore(const Breaking& breaking) const {
        float widest = 0;
        std::size_t from = start_;
        for (const std::size_t at : breaking.breaks) {
            widest = std::max(widest, lineWidth(label_, text_, from, at));
            from = at;
        }
        return widest;
    }

    const engine::Label& label_;
    std::u32string_view text_;
    const LineEndsAt& ends_;
    std::size_t start_;
    std::size_t end_;
    float limit_;
    bool shunsShortLastLine_;
};

/// The best way to set the rest of a paragraph from one place, and where its first line ends.
struct Way : engine::BreakingWeight {
    std::size_t lineEnd = 0;
};

/// Over every place where the paragraph may break, from its end back, the best way to set what follows it, with a
/// `shortLine` its last line counted in how even it is and weighed as a weak place where it is narrower; none where a
/// word is longer than the line.
std::optional<Breaking> bestBreaking(const Paragraph& paragraph, float shortLine) {
    const std::size_t start = paragraph.start();
    const std::size_t size = paragraph.end() - start;
    std::vector<std::optional<Way>> best(size + 1);
    best[size] = Way{};
    for (std::size_t from = size; from-- > 0;) {
        if (from > 0 && !paragraph.mayBreakAt(start + from)) continue;
        for (std::size_t to = from + 1; to <= size; ++to) {
            if (!best[to] || (to < size && !paragraph.mayBreakAt(start + to))) continue;
            const std::optional<float> room = paragraph.roomLeft(start + from, start + to);
            if (!room) break;
            Way way = *best[to];
            way.lineEnd = to;
            way.score.addLine();
            if (to < size) {
                paragraph.addBreak(way.score, start + to);
                way.raggedness += *room * *room;
            } else if (shortLine > 0) {
                if (from > 0 && paragraph.lastLineWidth(start + from) < shortLine) way.score.addShortLastLine();
                way.raggedness += *room * *room;
            }
            if (!best[from] || way.isBetterThan(*best[from])) best[from] = way;
        }
    }
    if (!best[0]) return std::nullopt;
    Breaking breaking{*best[0], {}};
    for (std::size_t at = best[0]->lineEnd; at < size; at = best[at]->lineEnd) breaking.breaks.push_back(start + at);
    return breaking;
}

/// A best breaking that leaves a short word or a number alone on its last line is one that the layout shuns and the
/// check faults by rules of its own.
bool isWorse(const Breaking& taken, const Breaking& best, const Paragraph& paragraph) {
    if (paragraph.endsWithLoneShortLine(best)) return false;
    if (taken.score != best.score) return best.score < taken.score;
    const float limit = paragraph.limit();
    return taken.raggedness > best.raggedness + kClearlyRaggeder * limit * limit;
}

std::string withBars(std::u32string_view text, std::size_t start, std::size_t end,
                     const std::vector<std::size_t>& breaks) {
    std::string shown;
    std::size_t from = start;
    for (const std::size_t at : breaks) {
        shown += engine::toUtf8(text.substr(from, at - from)) + " | ";
        from = at;
    }
    return engine::withoutWordJoiners(shown + engine::toUtf8(text.substr(from, end - from)));
}

bool isNewLine(char32_t letter) {
    return letter == U'\n' || letter == U'\r';
}

/// Whether the label holds its term as a word that fits on a line, which the layout then never parts.
bool holdsTermAsWord(const engine::Label& label, std::u32string_view text) {
    const engine::TextFormat::Term term = label.format().heldTerm;
    if (!term.isWord || term.count <= 0) return false;
    const auto first = static_cast<std::size_t>(term.first);
    return fitsOnALine(label, text, first, std::min(text.size(), first + static_cast<std::size_t>(term.count)));
}

LineEndsAt lineEndsAt(const engine::Label& label, std::u32string_view text) {
    LineEndsAt ends(text.size() + 1);
    const bool holdsWord = holdsTermAsWord(label, text);
    for (const engine::LineEnd& end : label.lineEnds()) {
        if (!(holdsWord && end.partsHeldTerm)) ends[end.nextLine] = end;
    }
    return ends;
}

}  // namespace

std::vector<std::string> breakingsWorseThanTheBest(const engine::Label& label) {
    std::vector<std::size_t> lineStarts;
    for (const engine::Label::TextLine& line : label.lines())
        lineStarts.push_back(static_cast<std::size_t>(line.firstLetter));
    return breakingsWorseThanTheBest(label, lineStarts);
}

std::vector<std::string> breakingsWorseThanTheBest(const engine::Label& label,
                                                   const std::vector<std::size_t>& lineStarts) {
    std::vector<std::string> found;
    if (lineLimitOf(label) <= 0) return found;
    const std::u32string text = engine::toUtf32(label.getString());
    const LineEndsAt ends = lineEndsAt(label, text);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t newLine = std::ranges::find_if(text.begin() + start, text.end(), isNewLine) - text.begin();
        const Paragraph paragraph(label, text, ends, start, newLine);
        std::vector<std::size_t> breaks;
        std::ranges::copy_if(lineStarts, std::back_inserter(breaks),
                             [&](std::size_t at) { return at > start && at < newLine; });
        std::optional<Breaking> taken = paragraph.weigh(breaks);
        std::optional<Breaking> best = taken ? bestBreaking(paragraph, 0) : std::nullopt;
        // As the layout does, a best breaking that leaves a short last line is sought again with it weighed.
        if (const float shortLine = best ? paragraph.shortLastLineOf(*best) : 0) {
            best = bestBreaking(paragraph, shortLine);
            paragraph.weighLastLine(*taken, shortLine);
        }
        if (best && isWorse(*taken, *best, paragraph)) {
            found.push_back(withBars(text, start, newLine, taken->breaks) + ", where " +
                            withBars(text, start, newLine, best->breaks) + " fits");
        }
        start = newLine + 1;
    }
    return found;
}

}  // namespace player
