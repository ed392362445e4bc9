/*
 * Gives a layer its figure by name: each reader takes its own words and options from the line and
 * stores a function that draws into a cairo context in layer units. Shapes and text add an outline
 * to the path, and `inkOutline` has the ink applied to it; paths and icons go through the SVG
 * reader instead. Options are read and checked while the line is read, not when the figure is
 * drawn. Readers also set `overhang`, the room that a figure needs beyond its box. The icons and
 * the typesetter are held by reference, so the kit must outlive the layers.
 */
#include "pack/draw/Figures.h"

#include "pack/draw/Ink.h"
#include "pack/text/Texts.h"

namespace pack {
namespace {

using Point = TextLine::Point;

std::string requireWord(Line& line, const std::string& what) {
    const auto word = line.takeWord();
    if (!word) throw PhraseError("this layer lacks its " + what);
    return word->value;
}

/// Makes the layer's figure from a function that adds an outline to the context's path.
void inkOutline(Line& line, Layer& layer, std::function<void(cairo_t*)> trace) {
    const Ink ink = Ink::take(line, layer.size);
    // A stroke is centred on its outline, so half of it falls outside.
    layer.overhang += ink.strokeWidth / 2;
    layer.figure = [ink, trace = std::move(trace)](cairo_t* context) {
        trace(context);
        ink.apply(context);
    };
}

void rect(Line& line, Layer& layer) {
    const double width = layer.size.width, height = layer.size.height;
    const double side = std::min(width, height);
    const std::vector<std::string> written = split(line.takeOption("r").value_or(Line::Term{"r", "0"}).value, ',');
    if (written.size() != 1 && written.size() != 4) throw PhraseError("r takes one radius, or four from the top left");
    std::array<double, 4> radii;
    for (std::size_t i = 0; i < radii.size(); ++i) {
        // A single radius stops at half the smaller side, so that two corners can meet; one of
        // four may take the whole side. In a box of 100 by 40 the limits are 20 and 40. The
        // remainder repeats a single radius for all corners.
        radii[i] =
            std::clamp(line.number(written[i % written.size()], side), 0.0, side / (written.size() == 1 ? 2 : 1));
    }
    inkOutline(line, layer, [=](cairo_t* context) {
        // Each arc starts where the next side ends: cairo draws a straight line from the current
        // point to it, and that makes the sides.
        cairo_arc(context, radii[0], radii[0], radii[0], 180 * kDegree, 270 * kDegree);
        cairo_arc(context, width - radii[1], radii[1], radii[1], 270 * kDegree, 360 * kDegree);
        cairo_arc(context, width - radii[2], height - radii[2], radii[2], 0, 90 * kDegree);
        cairo_arc(context, radii[3], height - radii[3], radii[3], 90 * kDegree, 180 * kDegree);
        cairo_close_path(context);
    });
}

void oval(Line& line, Layer& layer) {
    // `from` is read first because the default of `to` is a full turn after it.
    const double from = line.takeNumber("from", 0), to = line.takeNumber("to", from + 360);
    const bool isOpen = line.takeFlag("open");
    inkOutline(line, layer, [=, size = layer.size](cairo_t* context) {
        // The scale is undone before the ink is applied, or a stroke would be stretched with the
        // oval. Cairo keeps the path itself through the restore.
        const SavedState saved(context);
        cairo_scale(context, size.width / 2, size.height / 2);
        // Starting at the centre makes part of a turn a slice rather than a segment.
        if (!isOpen && to - from < 360) cairo_move_to(context, 1, 1);
        // Cairo measures from the right, so 90 is taken off to make 0 the top. From 0 to 90 is the
        // upper right quarter.
        cairo_arc(context, 1, 1, 1, (from - 90) * kDegree, (to - 90) * kDegree);
        if (!isOpen) cairo_close_path(context);
    });
}

/// Corners evenly around the box from the top, each at the next of `radii`, rounded over a share of their edges.
void polygon(Line& line, Layer& layer, int count, const std::vector<double>& radii, double defaultRound) {
    // Checked before the corners are laid out, and the count is also what the indices below divide
    // by.
    if (count < 3 || count > 1000) throw PhraseError("a figure has from 3 to 1000 corners");
    const double round = line.takeNumber("round", defaultRound);
    std::vector<Point> corners;
    for (int i = 0; i < count; ++i) {
        // A star passes two radii, so its corners alternate between tip and core: five points make
        // ten corners.
        const double angle = 360.0 * i / count * kDegree, radius = radii[i % radii.size()];
        corners.push_back({(1 + radius * std::sin(angle)) * layer.size.width / 2,
                           (1 - radius * std::cos(angle)) * layer.size.height / 2});
    }
    inkOutline(line, layer, [=](cairo_t* context) {
        for (int i = 0; i < count; ++i) {
            const Point corner = corners[i];
            const auto towards = [&](int step, double share) {
                // Adding `count` keeps the index from going negative when corner 0 looks back at
                // the last one.
                const Point other = corners[(i + count + step) % count];
                return Point{std::lerp(corner.x, other.x, share), std::lerp(corner.y, other.y, share)};
            };
            // The curve leaves the edge at `round` of its length from the corner, with its handles
            // at a third of that. On an edge of 60 with 0.2, it starts 12 from the corner with a
            // handle at 4. A share of 0 gives a sharp corner, and at 0.5 neighbouring curves meet
            // in the middle of the edge.
            const Point start = towards(-1, round), end = towards(1, round);
            const Point first = towards(-1, round / 3), second = towards(1, round / 3);
            // With no current point yet, the first of these acts as a move.
            cairo_line_to(context, start.x, start.y);
            cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
        }
        cairo_close_path(context);
    });
}

void star(Line& line, Layer& layer) {
    // The cast drops any fraction, so 5.9 gives five points.
    const int points = static_cast<int>(line.takeNumber("points", 5));
    polygon(line, layer, 2 * points, {1, line.takeNumber("core", 0.55)}, 0.2);
}

void poly(Line& line, Layer& layer) {
    polygon(line, layer, static_cast<int>(line.takeNumber("sides", 6)), {1}, 0.15);
}

/// The SVG reader draws the path in white, and that serves as a mask for our own paints.
struct PathFigure {
    /// The box is this wide and high in the path's coordinates, unless they are units.
    static constexpr double kView = 100;

    // Goes into a quoted attribute as it is, so it must hold no quotes or markup; `path` lets only
    // path letters, digits and a few signs through.
    std::string data;
    /// Units for each step of the path's coordinates.
    Extent step;
    // Its widths and dashes are in layer units, not in the path's.
    Ink ink;
    double overhang;
    Json source;

    std::string strokeStyle() const {
        // The transform scales the stroke too, so widths and dashes are divided by its scale
        // beforehand. Where the two steps differ, their geometric mean stands for both: steps of 4
        // and 1 give 2, and a width of 6 is written as 3.
        const double stretch = std::sqrt(step.width * step.height);
        std::string dashes;
        for (const double length : ink.dashes) dashes += numberText(length / stretch) + " ";
        return "fill='none' stroke='#fff' stroke-linecap='round' stroke-linejoin='round' stroke-width='" +
               numberText(ink.strokeWidth / stretch) + "' stroke-dasharray='" + dashes + "'";
    }

    std::string document(Extent page, const std::string& style) const {
        const auto pair = [](Extent both) { return numberText(both.width) + " " + numberText(both.height); };
        // The path moves in by the overhang, so that what lies left of or above the box still
        // falls on the page.
        const std::string transform = "translate(" + pair({overhang, overhang}) + ") scale(" + pair(step) + ")";
        return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + pair(page) + "'>" + "<path transform='" +
               transform + "' d='" + data + "' " + style + "/></svg>";
    }

    void paintThrough(cairo_t* context, const Paint& paint, const std::string& style) const {
        // Saves drawing the SVG for a paint that would not show.
        if (paint.isNone()) return;
        const Extent page{ink.box.width + 2 * overhang, ink.box.height + 2 * overhang};
        const SavedState saved(context);
        // The clip also limits the group to the page, so its surface grows no larger than needed.
        cairo_rectangle(context, -overhang, -overhang, page.width, page.height);
        cairo_clip(context);
        cairo_push_group(context);
        cairo_translate(context, -overhang, -overhang);
        drawSvg(context, document(page, style), page, source);
        // Popping the group also undoes the translation, so the paint below is placed relative to
        // the box and not to the page.
        const Pattern mask(cairo_pop_group(context), cairo_pattern_destroy);
        ink.setSource(context, paint);
        cairo_mask(context, mask.get());
    }

    void operator()(cairo_t* context) const {
        // The fill comes first, so that the stroke lies over its edge.
        paintThrough(context, ink.fill, "fill='#fff' fill-rule='evenodd'");
        paintThrough(context, ink.stroke, strokeStyle());
    }
};

void path(Line& line, Layer& layer) {
    constexpr double kOverhang = 0.25;
    const std::string data = requireWord(line, "path data");
    const bool startsWithMove = data.find_first_of("Mm") == 0;
    // Path data has to begin with a move. Exponents such as 1e3 fail here, as "e" is not in the
    // list.
    if (!startsWithMove || data.find_first_not_of("MmLlHhVvCcSsQqTtAaZz0123456789.,- ") != std::string::npos) {
        throw PhraseError("\"" + data + "\" is not SVG path data; arithmetic goes in braces");
    }
    const auto [width, height] = layer.size;
    const Extent step =
        line.takeFlag("units") ? Extent{1, 1} : Extent{width / PathFigure::kView, height / PathFigure::kView};
    const Ink ink = Ink::take(line, layer.size);
    // Coordinates may leave the box, so a quarter of the longer side is allowed for: a box of 200
    // by 100 with a stroke of 4 gets 54. `paintThrough` clips at this distance.
    layer.overhang = std::max(width, height) * kOverhang + ink.strokeWidth;
    layer.figure = PathFigure{data, step, ink, layer.overhang, line.source()};
}

void icon(Line& line, Layer& layer) {
    // A missing name is reported while the line is read, but the icon's document is looked up at
    // each drawing.
    layer.figure = [&icons = line.kit().icons, name = requireWord(line, "icon name"), size = layer.size,
                    source = line.source()](cairo_t* context) {
        drawSvg(context, icons.document(name, source), size, source);
    };
}

/// Lines of text centred in a box, as large as fits unless the font size is given.
struct TextBlock {
    // The step from one baseline to the next, in font sizes.
    static constexpr double kLineHeight = 1.1;
    // The height taken for a capital, in font sizes; the block is centred by it.
    static constexpr double kCapitalHeight = 0.72;
    /// Sizes that differ by less than this share are the same to the eye.
    static constexpr double kSameSize = 0.01;

    const Typesetter& typesetter;
    std::string text;
    std::string language;
    Extent box;
    // 0 fits the text to the box. A given size is an upper limit, since `sizeOf` still shrinks
    // lines that are too wide.
    double fontSize;
    /// From 0 for the left edge to 1 for the right.
    double alignment;
    /// The angle that the box's width is bent through.
    double arch;

    Point bent(Point point) const {
        // A flat text has no radius to divide by.
        if (arch == 0) return point;
        const double radius = box.width / arch, angle = (point.x - box.width / 2) / radius;
        const double distance = radius + box.height / 2 - point.y;
        // Half the height of the arc, so that the middle rises as much as the ends drop and the
        // text stays centred. A width of 100 and an arch of 1 radian give a radius of 100 and a
        // lift of about 6.1. A negative arch turns both signs and bends the other way.
        const double lift = radius * (1 - std::cos(arch / 2)) / 2;
        return {box.width / 2 + distance * std::sin(angle),
                box.height / 2 + radius - lift - distance * std::cos(angle)};
    }

    std::vector<TextLine> set(const std::vector<std::string>& parts) const {
        std::vector<TextLine> lines;
        for (const std::string& part : parts) lines.push_back(typesetter.set(part, language));
        return lines;
    }

    /// Its lines as written. A text written on one line that the box's width shrinks takes a second one where that
    /// sets it larger, as a long title is laid out: at the space that sets it largest, and of those the one that
    /// leaves its lines the most even.
    std::vector<std::string> lineTexts() const {
        std::vector<std::string> written = split(text, '\n');
        // Line breaks in the text and a given font size both rule out a second line.
        if (written.size() != 1 || fontSize > 0) return written;
        const auto measure = [this](const std::vector<TextLine>& lines) {
            const double size = sizeOf(lines);
            // Pairs the size with the negated width of the widest line as drawn, so of two splits
            // the greater second value is the more even.
            return std::pair(size, -std::ranges::max(lines, {}, &TextLine::width).width * size);
        };
        std::vector<std::string> best = written;
        std::pair<double, double> bestMeasure = measure(set(written));
        for (std::size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', space + 1)) {
            std::vector<std::string> halves = {text.substr(0, space), text.substr(space + 1)};
            const std::pair<double, double> measured = measure(set(halves));
            // From a size of 20, another layout must pass 20.2 to count as larger.
            const bool isLarger = measured.first > bestMeasure.first * (1 + kSameSize);
            const bool isAsLargeAndEvener =
                measured.first >= bestMeasure.first * (1 - kSameSize) && measured.second > bestMeasure.second;
            // Evenness decides only between two splits; it never breaks a text that still stands
            // on one line.
            if (isLarger || (best.size() > 1 && isAsLargeAndEvener)) {
                bestMeasure = measured;
                best = std::move(halves);
            }
        }
        return best;
    }

    std::vector<TextLine> setLines() const { return set(lineTexts()); }

    /// The font size that its lines are set at.
    double sizeOf(const std::vector<TextLine>& lines) const {
        // Two lines in a box 110 high get 110 / 2 / 1.1 = 50.
        double size = fontSize > 0 ? fontSize : box.height / static_cast<double>(lines.size()) / kLineHeight;
        for (const TextLine& line : lines) {
            // Widths are those at size 1. Each line is held against the size already reduced, so
            // the widest line decides.
            if (line.width * size > box.width) size = box.width / line.width;
        }
        return size;
    }

    void operator()(cairo_t* context) const {
        const std::vector<TextLine> lines = setLines();
        const double count = static_cast<double>(lines.size());
        const double size = sizeOf(lines);
        // Centres the span from the top of the first capitals to the last baseline. In a box 100
        // high, one line at size 50 has its baseline at 68 and its capitals from 32. Two lines
        // have theirs at 40.5 and 95.5.
        double baseline = box.height / 2 + size * (kCapitalHeight - (count - 1) * kLineHeight) / 2;
        for (const TextLine& line : lines) {
            const double left = (box.width - line.width * size) * alignment;
            // Glyph points count upwards and the box downwards, hence the minus. Bending comes
            // last, as it works on positions in the box.
            line.trace(context, [&](Point point) { return bent({left + point.x * size, baseline - point.y * size}); });
            baseline += size * kLineHeight;
        }
    }
};

void text(Line& line, Layer& layer) {
    const double alignment = line.takeFlag("left") ? 0 : line.takeFlag("right") ? 1 : 0.5;
    const double fontSize = line.takeNumber("font", 0, layer.size.height);
    const double arch = line.takeNumber("arch", 0) * kDegree;
    std::string words = requireWord(line, "text");
    std::optional<std::string> key;
    // A lone "@" is a text of its own; with anything after it, it names a text to look up.
    if (words.size() > 1 && words.starts_with('@')) {
        key = words.substr(1);
        words = line.kit().texts.find(*key, line.language()).front();
        line.note(words);
    }
    // The last term approximates the arc's height: a width of 100 at 1 radian gives 12.5, where
    // the exact height is about 12.2. `inkOutline` adds the stroke to this.
    layer.overhang = std::max(fontSize, layer.size.height) + layer.size.width * std::abs(arch) / 8;
    const TextBlock block{line.kit().typesetter, words, line.language(), layer.size, fontSize, alignment, arch};
    if (key) {
        // Only the words and the language change, so the two sizes recorded below compare like
        // with like.
        TextBlock english = block;
        english.text = line.kit().texts.find(*key, kEnglish).front();
        english.language = kEnglish;
        std::string lines;
        // Recorded with the breaks that the layout chose, not just those in the text.
        for (const std::string& part : block.lineTexts()) lines += (lines.empty() ? "" : "\n") + part;
        layer.lettering = Lettering{lines, block.sizeOf(block.setLines()), english.sizeOf(english.setLines())};
    }
    layer.isText = true;
    inkOutline(line, layer, block);
}

void group(Line&, Layer&) {}

void face(Line&, Layer& layer) {
    layer.isFace = true;
}

}  // namespace

// Returns null for an unknown name, so the caller must check before calling the result.
FigureReader findFigure(std::string_view name) {
    static const std::map<std::string_view, FigureReader> kFigures = {
        {"rect", rect}, {"oval", oval}, {"star", star},   {"poly", poly}, {"path", path},
        {"icon", icon}, {"text", text}, {"group", group}, {"face", face},
    };
    const auto found = kFigures.find(name);
    return found == kFigures.end() ? nullptr : found->second;
}

}  // namespace pack
