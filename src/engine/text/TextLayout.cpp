#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/text/LineEnds.h"
#include "engine/text/ShapedText.h"

namespace engine {
namespace {

using Clusters = std::span<const Cluster>;

/// A text must still fit on one line in a box of exactly its own width.
constexpr float kRoundingAllowance = 0.01f;

/// How far the pen moves for a cluster. What has no width of its own gets no spacing either.
float stride(const Cluster& cluster, const TextFormat& format) {
    return cluster.advance > 0 ? cluster.advance * format.fontSize + format.letterSpacing : 0;
}

float widthOf(Clusters line, const TextFormat& format) {
    float pen = 0;
    float width = 0;
    for (const Cluster& cluster : line) {
        if (!cluster.blank) width = std::max(width, pen + cluster.advance * format.fontSize);
        pen += stride(cluster, format);
    }
    return width;
}

float lineLimit(const TextFormat& format) {
    return format.box.width > 0 ? format.box.width : format.maxLineWidth;
}

/// How many clusters go on the next line: up to the last fitting boundary, and at least one.
std::size_t nextLineLength(Clusters rest, const TextFormat& format, float limit) {
    const Boundary fitting = fittingBoundary(format);
    std::size_t length = 0;
    Boundary best = Boundary::Joined;
    float pen = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const Cluster& cluster = rest[i];
        const bool runsOver = limit > 0 && pen + cluster.advance * format.fontSize > limit + kRoundingAllowance;
        if (runsOver && !cluster.blank && length > 0) return length;
        if (cluster.after == Boundary::NewLine) return i + 1;

        // Until a fitting boundary comes, the best one so far is the way out for a word longer than the line.
        if (cluster.after >= best) {
            best = std::min(cluster.after, fitting);
            length = i + 1;
        }
        pen += stride(cluster, format);
    }
    return rest.size();
}

void addBreak(BreakScore& score, const Cluster& before, const Cluster& after, const TextFormat& format) {
    score.addBreak(rankOf(before, format), partsHeldTerm(before, after, format));
}

BreakScore scoreOf(const std::vector<Clusters>& lines, const TextFormat& format) {
    BreakScore score;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        score.addLine();
        if (i + 1 < lines.size()) addBreak(score, lines[i].back(), lines[i + 1].front(), format);
    }
    return score;
}

/// A line that may start the rest of a paragraph: how many clusters it takes, and how wide they are.
struct LineChoice {
    std::size_t length;
    float width;
};

/// Whether the format holds its term as a word and it fits on a line, so that no line may part it.
bool holdsTermAsWord(Clusters paragraph, const TextFormat& format, float limit) {
    const TextFormat::Term& term = format.heldTerm;
    if (!term.isWord || term.count <= 0) return false;
    const auto first = std::ranges::find_if(paragraph, [&](const Cluster& each) { return each.letter >= term.first; });
    const auto end = std::find_if(first, paragraph.end(),
                                  [&](const Cluster& each) { return each.letter >= term.first + term.count; });
    return first != end && widthOf(Clusters(first, end), format) <= limit + kRoundingAllowance;
}

/// The lines that may start the rest, the longest first: up to each fitting boundary within the limit, but inside the
/// term that it holds as a word, or else the one that breaking as late as possible gives. Into `choices`, which it
/// empties first.
void findLineChoices(Clusters rest, const TextFormat& format, float limit, bool holdsWord,
                     std::vector<LineChoice>& choices) {
    const Boundary fitting = fittingBoundary(format);
    choices.clear();
    float pen = 0;
    float width = 0;
    std::size_t i = 0;
    for (; i < rest.size(); ++i) {
        const Cluster& cluster = rest[i];
        const float end = pen + cluster.advance * format.fontSize;
        if (!cluster.blank) {
            if (i > 0 && end > limit + kRoundingAllowance) break;
            width = std::max(width, end);
        }
        const bool mayEnd = cluster.after >= fitting && i + 1 < rest.size() &&
                            !(holdsWord && partsHeldTerm(cluster, rest[i + 1], format));
        if (mayEnd) choices.push_back({i + 1, width});
        pen += stride(cluster, format);
    }
    if (i == rest.size()) choices.push_back({rest.size(), width});
    if (choices.empty()) {
        const std::size_t length = nextLineLength(rest, format, limit);
        choices.push_back({length, widthOf(rest.first(length), format)});
    }
    std::ranges::reverse(choices);
}

/// Which lines count in how even a paragraph is: those before the last, which a text of two lines fills first, or all.
enum class Evening { AllButTheLast, AllLines };

/// A way to break the rest of a paragraph, and how many clusters its first line takes.
struct Way : BreakingWeight {
    std::size_t lineLength = 0;
};

/// In as few lines as breaking each as late as possible gives, with breaks at the strongest places that leave that
/// many, a last line narrower than `shortLine` counted as one more weak place; of the ways as good, the evenest, and
/// then the one whose first lines are the longest.
std::vector<Clusters> breakAtStrongest(Clusters paragraph, const TextFormat& format, float limit, Evening evening,
                                       float shortLine = 0) {
    const std::size_t size = paragraph.size();
    std::vector<Way> best(size + 1);
    std::vector<LineChoice> choices;
    const bool holdsWord = holdsTermAsWord(paragraph, format, limit);
    for (std::size_t start = size; start-- > 0;) {
        const Clusters rest = paragraph.subspan(start);
        findLineChoices(rest, format, limit, holdsWord, choices);
        for (const auto& [length, width] : choices) {
            Way way = best[start + length];
            way.lineLength = length;
            way.score.addLine();
            if (length < rest.size()) addBreak(way.score, rest[length - 1], rest[length], format);
            if (length == rest.size() && start > 0 && width < shortLine) way.score.addShortLastLine();
            if (length < rest.size() || evening == Evening::AllLines)
                way.raggedness += (limit - width) * (limit - width);
            if (best[start].lineLength == 0 || way.isBetterThan(best[start])) best[start] = way;
        }
    }
    std::vector<Clusters> lines;
    for (std::size_t start = 0; start < size; start += best[start].lineLength) {
        lines.push_back(paragraph.subspan(start, best[start].lineLength));
    }
    return lines;
}

float widestOf(const std::vector<Clusters>& lines, const TextFormat& format) {
    float widest = 0;
    for (Clusters line : lines) widest = std::max(widest, widthOf(line, format));
    return widest;
}

/// What no space parts, as a last line that takes less than a third of the widest, reads as left over: one word, or a
/// few short words of Thai, which puts its spaces only between phrases.
bool isLoneShortLine(Clusters line, float widest, const TextFormat& format) {
    const Boundary fitting = fittingBoundary(format);
    const auto inside = line.first(line.empty() ? 0 : line.size() - 1);
    const bool isOneWord =
        std::ranges::none_of(inside, [&](const Cluster& each) { return each.after >= fitting && !each.insidePhrase; });
    return isOneWord && widthOf(line, format) < kShortLastLineShare * widest;
}

bool endsWithLoneShortLine(const std::vector<Clusters>& lines, const TextFormat& format) {
    return lines.size() >= 2 && isLoneShortLine(lines.back(), widestOf(lines, format), format);
}

/// How narrow a last line of the lines must be to read as short, where it is short: none where it is not.
float shortLastLineOf(const std::vector<Clusters>& lines, const TextFormat& format) {
    const float shortLine = kShortLastLineShare * widestOf(lines, format);
    return lines.size() >= 2 && widthOf(lines.back(), format) < shortLine ? shortLine : 0;
}

/// A paragraph of a text that shuns a short last line is set again where its last line is short, with such a line
/// weighed as a weak place and its last line counted in how even it is. One whose last line is a short word alone is
/// evened with its last line counted, and where that leaves it alone still, set as narrow as it goes in as many lines.
std::vector<Clusters> breakParagraph(Clusters paragraph, const TextFormat& format, bool shunsShortLastLine) {
    const float limit = lineLimit(format);
    if (limit <= 0) return {paragraph};
    std::vector<Clusters> lines = breakAtStrongest(paragraph, format, limit, Evening::AllButTheLast);
    if (const float shortLine = shunsShortLastLine ? shortLastLineOf(lines, format) : 0)
        lines = breakAtStrongest(paragraph, format, limit, Evening::AllLines, shortLine);
    if (!endsWithLoneShortLine(lines, format)) return lines;
    lines = breakAtStrongest(paragraph, format, limit, Evening::AllLines);
    if (!endsWithLoneShortLine(lines, format)) return lines;

    // Narrower, the lines must not break in worse places than they did, such as inside a word that fitted or between
    // two words where a clause ended.
    const auto isAsGood = [&, score = scoreOf(lines, format)](const std::vector<Clusters>& narrower) {
        return scoreOf(narrower, format) <= score;
    };
    constexpr int kSteps = 12;
    float narrow = 0;
    float wide = widestOf(lines, format);
    for (int step = 0; step < kSteps; ++step) {
        const float middle = (narrow + wide) / 2;
        (isAsGood(breakAtStrongest(paragraph, format, middle, Evening::AllButTheLast)) ? wide : narrow) = middle;
    }
    return breakAtStrongest(paragraph, format, wide, Evening::AllButTheLast);
}

std::vector<Clusters> breakIntoLines(Clusters rest, const TextFormat& format, bool shunsShortLastLines) {
    const bool endsWithNewLine = !rest.empty() && rest.back().after == Boundary::NewLine;
    std::vector<Clusters> lines;
    while (!rest.empty()) {
        const auto newLine = std::ranges::find(rest, Boundary::NewLine, &Cluster::after);
        const std::size_t length = newLine == rest.end() ? rest.size() : newLine - rest.begin() + 1;
        for (Clusters line : breakParagraph(rest.first(length), format, shunsShortLastLines)) lines.push_back(line);
        rest = rest.subspan(length);
    }
    if (endsWithNewLine) lines.emplace_back();
    return lines;
}

/// Where nothing lets it break: a word longer than the line.
bool endsInsideWord(Clusters line) {
    return !line.empty() && line.back().after <= Boundary::InsideWord;
}

/// Both alignments count 0, 1, 2 from the start: that many halves of the spare room come first.
float leadingSpace(auto alignment, float spareRoom) {
    return spareRoom * static_cast<float>(alignment) / 2;
}

void placeLine(TextLayout& layout, Clusters line, Vec2 pen, const ShapedText& text, const TextFormat& format) {
    const float em = format.fontSize;
    const float bottom = pen.y + (text.ascent - text.lineHeight) * em;
    for (const Cluster& cluster : line) {
        if (!cluster.blank) {
            layout.letterBoxes[cluster.letter] = Rect(pen.x, bottom, cluster.advance * em, text.lineHeight * em);
        }
        Vec2 glyphPen = pen;
        for (int i = cluster.firstGlyph; i < cluster.firstGlyph + cluster.glyphCount; ++i) {
            layout.glyphOrigins[i] = glyphPen + text.glyphs[i].offset * em;
            glyphPen.x += text.glyphs[i].advance * em;
        }
        pen.x += stride(cluster, format);
    }
    layout.textEnd = pen.x;
}

}  // namespace

TextLayout TextLayout::of(const ShapedText& text, const TextFormat& format) {
    const std::vector<Clusters> lines = breakIntoLines(text.clusters, format, text.shunsShortLastLines);
    const float linePitch = text.lineHeight * format.fontSize + format.lineSpacing;

    TextLayout layout;
    for (Clusters line : lines) layout.textSize.width = std::max(layout.textSize.width, widthOf(line, format));
    if (!lines.empty()) {
        layout.textSize.height = std::max(0.f, static_cast<float>(lines.size()) * linePitch - format.lineSpacing);
    }
    layout.size = {format.box.width > 0 ? format.box.width : layout.textSize.width,
                   format.box.height > 0 ? format.box.height : layout.textSize.height};

    layout.glyphOrigins.resize(text.glyphs.size());
    layout.letterBoxes.resize(text.letterCount);
    const float top = layout.size.height - leadingSpace(format.vAlign, layout.size.height - layout.textSize.height);
    float baseline = top - text.ascent * format.fontSize;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Clusters line = lines[i];
        const float width = widthOf(line, format);
        const Vec2 start(leadingSpace(format.hAlign, layout.size.width - width), baseline);
        layout.lines.push_back({start, width, line.empty() ? text.letterCount : line.front().letter,
                                i > 0 && endsInsideWord(lines[i - 1])});
        placeLine(layout, line, start, text, format);
        baseline -= linePitch;
    }
    return layout;
}

}  // namespace engine
