#include "host/player/RimCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Surface.h"
#include "host/player/InkPixels.h"
#include "host/player/PictureInk.h"
#include "ui/layout/InkBox.h"

using namespace engine;

namespace player {
namespace {

/// How far a channel may stray from the face's colour, as a panel's shading does, before it is another colour.
constexpr int kRimContrast = 64;
/// A plate is mostly its face: at least this share of its picture, read on a grid of so many cells a side, is of the
/// face's colour; or it is a panel at least this many points wide, whose parts are plates of their own.
constexpr float kFaceShareOfPlate = 0.5f;
constexpr int kPlateSamples = 24;
constexpr float kPanelWidth = 200;
/// Under a text on a plate lie its face and its rim, and hardly anything that the face encloses: where more of its ink
/// lies on such colours, it is set over a picture of many, as a pile of coins or an item whose count it is.
constexpr float kMostEnclosedShare = 0.08f;
/// The plate is read on a grid of this many cells to a point of the screen: finer than any rim that it draws.
constexpr float kCellsPerPoint = 2;
/// Of a text's ink, how much on the rim or off the plate, read where it stands on more than a cell's sliver of it,
/// crosses it: two square points, more than a glyph's rounded edge on the rim's own rounding, and a share of it beyond
/// an outline that grazes the rim along a line.
constexpr int kLeastPixelsAcross = 32;
constexpr float kLeastShareAcross = 0.02f;
/// A face under this opacity is see-through, as a glow's, a shade's or a stamp's: only what is drawn more covered than
/// it, as a stamp's stroke, is its rim, and a text's ink past a face that fades out stands on what lies below.
constexpr std::uint8_t kOpaque = 224;

/// The clearance that a text keeps off a stroke of its own colour (`kOwnColourClearance`), as a stamp's ring round its
/// word, is read in so many steps from the ink to the stroke, for an outline of another colour between them.
constexpr int kStepsToRim = 8;

/// The plate read cell by cell in its own space: what lies off its ink or its box; its face, of the colour under the
/// text; and of the rest, its rim, the band that its outside or its box's edge reaches through colours off the face,
/// or what the face encloses, as a pattern or a badge's dashed ring.
class PlateCells {
public:
    enum class Place { OnFace, Across, Enclosed };
    using Cell = std::pair<int, int>;

    Cell cellOf(Vec2 point) const {
        return {static_cast<int>(std::floor(point.x * cellsPerUnit_)),
                static_cast<int>(std::floor(point.y * cellsPerUnit_))};
    }
    static std::array<Cell, 4> neighboursOf(Cell cell) {
        const auto [x, y] = cell;
        return {Cell{x + 1, y}, Cell{x - 1, y}, Cell{x, y + 1}, Cell{x, y - 1}};
    }

    PlateCells(const Sprite& plate, float cellsPerUnit, Color face)
        : plate_(plate), cellsPerUnit_(cellsPerUnit), face_(face) {
        const Size size = plate.getContentSize();
        columns_ = std::max(1, static_cast<int>(std::ceil(size.width * cellsPerUnit)));
        rows_ = std::max(1, static_cast<int>(std::ceil(size.height * cellsPerUnit)));
        cells_.assign(static_cast<std::size_t>(columns_ * rows_), Kind::Unread);
    }

    /// Where a point of the plate's own lies.
    Place placeOf(Vec2 point) {
        const Cell cell = cellOf(point);
        if (!isInside(cell)) return Place::Across;
        read(cell);
        if (at(cell) == Kind::OffFace) markBand(cell);
        switch (at(cell)) {
            case Kind::Face: return Place::OnFace;
            case Kind::Enclosed: return Place::Enclosed;
            default: return Place::Across;
        }
    }

private:
    enum class Kind : std::uint8_t { Unread, Outside, OffFace, Face, Rim, Enclosed };
    bool isInside(Cell cell) const {
        return cell.first >= 0 && cell.second >= 0 && cell.first < columns_ && cell.second < rows_;
    }
    Kind& at(Cell cell) { return cells_[static_cast<std::size_t>(cell.second * columns_ + cell.first)]; }

    void read(Cell cell) {
        Kind& state = at(cell);
        if (state != Kind::Unread) return;
        const Vec2 middle((static_cast<float>(cell.first) + 0.5f) / cellsPerUnit_,
                          (static_cast<float>(cell.second) + 0.5f) / cellsPerUnit_);
        const std::optional<Color> colour = colourOfPictureAt(plate_, middle);
        state = !colour ? Kind::Outside : colourDistance(*colour, face_) > kRimContrast ? Kind::OffFace : Kind::Face;
    }

    /// Marks the band off the face around that cell as the rim, where it reaches the outside or the box's edge, or
    /// as enclosed by the face.
    void markBand(Cell start) {
        std::vector<Cell> band{start};
        std::vector<Cell> open{start};
        at(start) = Kind::Enclosed;
        bool reachesOut = false;
        while (!open.empty()) {
            const Cell cell = open.back();
            open.pop_back();
            for (const Cell& next : neighboursOf(cell)) {
                if (!isInside(next)) {
                    reachesOut = true;
                    continue;
                }
                read(next);
                const Kind kind = at(next);
                reachesOut = reachesOut || kind == Kind::Outside || kind == Kind::Rim;
                if (kind != Kind::OffFace) continue;
                at(next) = Kind::Enclosed;
                band.push_back(next);
                open.push_back(next);
            }
        }
        if (!reachesOut) return;
        for (const Cell& cell : band) at(cell) = Kind::Rim;
    }

    const Sprite& plate_;
    float cellsPerUnit_;
    Color face_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Kind> cells_;
};

/// The text drawn alone in its parent's space, to read the colour that its ink shows at a point of the plate's: an
/// outline of another colour parts its letters from a stroke of their fill's colour. It is drawn over all that it inks,
/// and the room round it that is read, wherever its parent's origin lies: a parent may stand past the text's end.
class DrawnInk {
public:
    DrawnInk(Label& label, const Sprite& plate, float roomAround)
        : plateToParent_(label.getParent()->toWorldTransform().inverse() * plate.toWorldTransform()),
          area_(drawnArea(label, roomAround / label.getParent()->toWorldTransform().xAxis.length())) {
        picture_ = Surface::picture(label, area_);
        if (picture_) pixelsPerPoint_ = static_cast<float>(picture_->width()) / area_.size.width;
    }
    std::optional<Color> at(Vec2 onPlate) const {
        if (!picture_) return std::nullopt;
        const Vec2 point = (plateToParent_.apply(onPlate) - area_.origin) * pixelsPerPoint_;
        const int x = static_cast<int>(std::floor(point.x));
        const int y = picture_->height() - 1 - static_cast<int>(std::floor(point.y));
        if (x < 0 || y < 0 || x >= picture_->width() || y >= picture_->height()) return std::nullopt;
        const Color colour = picture_->at(x, y);
        return colour.a >= plumvale::kHalfCovered ? std::optional(straight(colour)) : std::nullopt;
    }

private:
    /// Its box and its glyphs' ink, an outline's included, in its parent's space, with that much room round them.
    static Rect drawnArea(const Label& label, float room) {
        const Transform toParent = label.toParentTransform();
        Rect area = label.getBoundingBox();
        for (const Label::GlyphInk& glyph : label.glyphInks()) area = area.united(toParent.applyToRect(glyph.box));
        return {area.origin - Vec2(room, room), area.size + Size(2 * room, 2 * room)};
    }

    Transform plateToParent_;
    Rect area_;
    std::optional<Image> picture_;
    float pixelsPerPoint_ = 1;
};

/// How many pixels of the ink come nearer than the clearance to the plate's rim where the rim is of the colour that
/// the ink shows there; the text is drawn only where enough of its ink comes near the rim at all.
std::ptrdiff_t inkNearOwnColour(const std::vector<Vec2>& ink, Label& label, const Sprite& plate, PlateCells& cells) {
    const std::vector<Vec2> around =
        clearanceOffsets(plumvale::kOwnColourClearance / plate.toWorldTransform().xAxis.length());
    // Each pixel of the ink near the rim, with where the rim is and its colour there.
    struct Near {
        Vec2 point;
        std::vector<std::pair<Vec2, Color>> rim;
    };
    std::vector<Near> near;
    for (const Vec2& point : ink) {
        Near each{point, {}};
        for (const Vec2& offset : around) {
            // Most of the room round the ink is the face, which the cells already know: the picture is read only
            // where they find the rim.
            if (cells.placeOf(point + offset) != PlateCells::Place::Across) continue;
            if (const std::optional<Color> colour = colourOfPictureAt(plate, point + offset))
                each.rim.emplace_back(point + offset, straight(*colour));
        }
        if (!each.rim.empty()) near.push_back(std::move(each));
    }
    if (std::ssize(near) < kLeastPixelsAcross) return 0;
    const DrawnInk drawn(label, plate, plumvale::kOwnColourClearance);
    // Of the rim's colour, with nothing of the text's of another colour, as an outline, between it and the rim.
    const auto joins = [&](Vec2 from, Vec2 to, Color rim) {
        for (int step = 0; step < kStepsToRim; ++step) {
            const float along = static_cast<float>(step) / kStepsToRim;
            const std::optional<Color> shown = drawn.at(from + (to - from) * along);
            if (step == 0 ? !shown || colourDistance(*shown, rim) > kRimContrast
                          : shown && colourDistance(*shown, rim) > kRimContrast)
                return false;
        }
        return true;
    };
    return std::ranges::count_if(near, [&](const Near& each) {
        return std::ranges::any_of(each.rim, [&](const auto& rim) { return joins(each.point, rim.first, rim.second); });
    });
}

/// Whether the picture is a plate for the text: mostly of the face's colour where it has ink, read on a grid of so
/// many cells a side; or as wide as a dialog's panel, whose parts are plates of their own. A smaller picture of many
/// colours, as an icon that a count is set over, is none.
bool isPlateFor(const Sprite& ground, Color face) {
    const Rect box = ground.toWorldTransform().applyToRect(Rect({}, ground.getContentSize()));
    if (box.size.width >= kPanelWidth) return true;
    const Size size = ground.getContentSize();
    int inked = 0;
    int ofFace = 0;
    for (int row = 0; row < kPlateSamples; ++row) {
        for (int column = 0; column < kPlateSamples; ++column) {
            const Vec2 point(size.width * (static_cast<float>(column) + 0.5f) / kPlateSamples,
                             size.height * (static_cast<float>(row) + 0.5f) / kPlateSamples);
            const std::optional<Color> colour = colourOfPictureAt(ground, point);
            if (!colour) continue;
            ++inked;
            if (colourDistance(*colour, face) <= kRimContrast) ++ofFace;
        }
    }
    return static_cast<float>(ofFace) >= kFaceShareOfPlate * static_cast<float>(inked);
}

}  // namespace

RimJudgement judgeRim(Label& label, const Sprite& ground) {
    const std::vector<Vec2> ink = inkPixelsOf(label, ground.toWorldTransform().inverse());
    const std::optional<Color> face = faceColourUnder(ink, ground);
    if (!face) return {RimJudgement::Kind::OffIt};
    if (!isPlateFor(ground, *face)) return {RimJudgement::Kind::NoPlate};
    const bool isSeeThrough = face->a < kOpaque;
    const auto isOffFace = [&](Vec2 point) {
        const std::optional<Color> colour = colourOfPictureAt(ground, point);
        if (isSeeThrough)
            return colour && colour->a > face->a && colourDistance(straight(*colour), straight(*face)) > kRimContrast;
        return !colour || colourDistance(*colour, *face) > kRimContrast;
    };
    const auto share = [&ink](std::ptrdiff_t pixels) {
        return static_cast<float>(pixels) / static_cast<float>(ink.size());
    };
    const auto isFew = [&share](std::ptrdiff_t pixels) {
        return pixels < kLeastPixelsAcross || share(pixels) < kLeastShareAcross;
    };
    // Most texts keep to their face's own colour, and need no more reading.
    PlateCells cells(ground, kCellsPerPoint * ground.toWorldTransform().xAxis.length(), *face);
    const auto keepsOrTouches = [&]() -> RimJudgement {
        const auto near = inkNearOwnColour(ink, label, ground, cells);
        // A touch runs along a short stretch of a letter, whatever share of the whole text that is.
        if (near < kLeastPixelsAcross) return {RimJudgement::Kind::Keeps};
        return {RimJudgement::Kind::Crosses,
                formatText("within %.0f points of a stroke of its own colour", plumvale::kOwnColourClearance)};
    };
    const auto offFace = std::ranges::count_if(ink, isOffFace);
    if (isFew(offFace)) return keepsOrTouches();
    std::ptrdiff_t enclosed = 0;
    std::set<PlateCells::Cell> acrossCells;
    for (const Vec2& point : ink) {
        const PlateCells::Place place = cells.placeOf(point);
        if (place == PlateCells::Place::Enclosed) ++enclosed;
        // Of a see-through face, the outside that it fades into is no rim.
        if (place == PlateCells::Place::Across && (!isSeeThrough || isOffFace(point)))
            acrossCells.insert(cells.cellOf(point));
    }
    if (share(enclosed) > kMostEnclosedShare) return {RimJudgement::Kind::NoPlate};
    // An outline that grazes the rim's inner edge stands on a sliver of it; a text that crosses it, on a band.
    const auto isDeep = [&](PlateCells::Cell cell) {
        return acrossCells.contains(cell) &&
               std::ranges::all_of(PlateCells::neighboursOf(cell),
                                   [&](PlateCells::Cell next) { return acrossCells.contains(next); });
    };
    const auto across = std::ranges::count_if(ink, [&](Vec2 point) { return isDeep(cells.cellOf(point)); });
    if (isFew(across)) return keepsOrTouches();
    const double pixelsPerSquarePoint = plumvale::kInkPixelsPerPoint * plumvale::kInkPixelsPerPoint;
    return {RimJudgement::Kind::Crosses, formatText("%.0f square points of its ink on the rim or off the plate",
                                                    static_cast<double>(across) / pixelsPerSquarePoint)};
}

}  // namespace player
