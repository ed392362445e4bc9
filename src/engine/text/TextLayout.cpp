#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>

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

/// The least fitting boundary where a line may break although the word before it would still fit.
Boundary fittingBoundary(const TextFormat& format) {
    switch (format.wrap) {
        case Wrap::Words: return Boundary::BetweenLetters;
        case Wrap::KeepAll: return Boundary::BetweenWords;
        case Wrap::Anywhere: return Boundary::InsideWord;
    }
    return Boundary::BetweenWords;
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

std::vector<Clusters> breakGreedily(Clusters rest, const TextFormat& format, float limit) {
    std::vector<Clusters> lines;
    while (!rest.empty()) {
        lines.push_back(rest.first(nextLineLength(rest, format, limit)));
        rest = rest.subspan(lines.back().size());
    }
    return lines;
}

/// What no space parts, as a last line that takes less than a third of the widest, reads as left over: one word, or a
/// few short words of Thai, which puts its spaces only between phrases.
bool isLoneShortLine(Clusters line, float widest, const TextFormat& format) {
    constexpr float kShortShare = 1.f / 3;
    const Boundary fitting = fittingBoundary(format);
    const auto inside = line.first(line.empty() ? 0 : line.size() - 1);
    const bool isOneWord =
        std::ranges::none_of(inside, [&](const Cluster& each) { return each.after >= fitting && !each.insidePhrase; });
    return isOneWord && widthOf(line, format) < kShortShare * widest;
}

/// Between two letters is as good a place as between two words, but in a language that keeps its words whole.
Boundary rankOf(Boundary boundary, const TextFormat& format) {
    const bool isLikeSpace = boundary == Boundary::BetweenLetters && format.wrap != Wrap::KeepAll;
    return isLikeSpace ? Boundary::BetweenWords : boundary;
}

Boundary worstBreak(const std::vector<Clusters>& lines, const TextFormat& format) {
    Boundary worst = Boundary::NewLine;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) worst = std::min(worst, rankOf(lines[i].back().after, format));
    return worst;
}

/// A paragraph whose last line is a short word alone is set as narrow as it goes in as many lines, which evens them.
std::vector<Clusters> breakParagraph(Clusters paragraph, const TextFormat& format) {
    const float limit = lineLimit(format);
    std::vector<Clusters> lines = breakGreedily(paragraph, format, limit);
    if (lines.size() < 2) return lines;
    float widest = 0;
    for (Clusters line : lines) widest = std::max(widest, widthOf(line, format));
    if (!isLoneShortLine(lines.back(), widest, format)) return lines;

    // Narrower, the lines must not break in worse places than they did, such as inside a word that fitted.
    const auto isAsGood = [&, count = lines.size(),
                           worst = worstBreak(lines, format)](const std::vector<Clusters>& narrower) {
        return narrower.size() == count && worstBreak(narrower, format) >= worst;
    };
    constexpr int kSteps = 12;
    float narrow = 0;
    float wide = widest;
    for (int step = 0; step < kSteps; ++step) {
        const float middle = (narrow + wide) / 2;
        (isAsGood(breakGreedily(paragraph, format, middle)) ? wide : narrow) = middle;
    }
    return breakGreedily(paragraph, format, wide);
}

std::vector<Clusters> breakIntoLines(Clusters rest, const TextFormat& format) {
    const bool endsWithNewLine = !rest.empty() && rest.back().after == Boundary::NewLine;
    std::vector<Clusters> lines;
    while (!rest.empty()) {
        const auto newLine = std::ranges::find(rest, Boundary::NewLine, &Cluster::after);
        const std::size_t length = newLine == rest.end() ? rest.size() : newLine - rest.begin() + 1;
        for (Clusters line : breakParagraph(rest.first(length), format)) lines.push_back(line);
        rest = rest.subspan(length);
    }
    if (endsWithNewLine) lines.emplace_back();
    return lines;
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
    const std::vector<Clusters> lines = breakIntoLines(text.clusters, format);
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
    for (Clusters line : lines) {
        const float width = widthOf(line, format);
        const Vec2 start(leadingSpace(format.hAlign, layout.size.width - width), baseline);
        layout.lines.push_back({start, width, line.empty() ? text.letterCount : line.front().letter});
        placeLine(layout, line, start, text, format);
        baseline -= linePitch;
    }
    return layout;
}

}  // namespace engine
