#include "host/player/ButtonFaceCheck.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/Log.h"
#include "host/player/InkPixels.h"
#include "host/player/MarkCheck.h"
#include "host/player/PictureInk.h"
#include "host/player/SceneSearch.h"
#include "ui/layout/Fitting.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/InkBox.h"
#include "ui/layout/PictureFaces.h"

using namespace engine;

namespace player {
namespace {

/// What a button's word keeps between its ink, outline included, and what its picture draws off its face, in points of
/// a phone's screen: less than the game's pills keep round their words, as the counters' "Full" 1.6 points, and more
/// than a word that touches the rim leaves, as the season pass's Hindi Claim did.
constexpr float kFaceClearance = 1.2f;
/// The face is read on a grid of this many cells to a point of the screen, finer than the stroke of a rim.
constexpr float kCellsPerPoint = 2;
/// A cell of the face's colour lies within this many steps a channel of the colour under most of the word's ink.
constexpr int kFaceContrast = 24;
/// From one cell to the next, shading changes a channel by at most this many steps; an edge, by more.
constexpr int kShadingStep = 32;
/// What the face encloses that is smaller than this, in square points, is a highlight on it, as a pill's glint; a
/// figure is larger, or reaches out of the picture as a rim does.
constexpr float kLeastFigureArea = 16;
/// How finely the nearest that a word's ink comes is read, in points.
constexpr float kNearStep = 0.1f;
/// Of the ink, how many pixels must come near what is off the face: a quarter of a square point, as a vowel sign
/// that reaches up to the rim does.
constexpr std::ptrdiff_t kLeastPixelsNear = 4;
/// A pill is made for its word: the word's ink takes at least this share of the picture's height, and the picture is
/// narrower than a dialog's panel, in points. A card or a panel that a button draws, as a mission's row or a sale's buy
/// button with its ribbon, holds more than its word, and its texts keep to plates of their own.
constexpr float kWordShareOfPill = 1.f / 3;
constexpr float kPanelWidth = 200;
bool isAncestor(const Node& ancestor, const Node& node) {
    for (const Node* up = node.getParent(); up; up = up->getParent()) {
        if (up == &ancestor) return true;
    }
    return false;
}

/// The picture of the text's own button that it is set on: the frontmost drawn before it that holds its middle.
const Sprite* buttonPictureUnder(const LaidText& text, const Node& button, Vec2 middle) {
    for (auto node = text.under.rbegin(); node != text.under.rend(); ++node) {
        const Sprite* picture = solidSprite(**node);
        if (picture && picture->getTexture() && isAncestor(button, *picture) && picture->getWorldBox().contains(middle))
            return picture;
    }
    return nullptr;
}

/// The picture read cell by cell in its own space, about the word: its face, reached from the cells of the face's
/// colour under the word through shading alone, and all else.
class FaceCells {
public:
    using Cell = std::pair<int, int>;

    FaceCells(const Sprite& picture, const Rect& window, Color face)
        : picture_(picture),
          cellsPerUnit_(kCellsPerPoint * picture.toWorldTransform().xAxis.length()),
          first_(cellOf(window.origin)),
          columns_(cellOf({window.right(), window.top()}).first - first_.first + 1),
          rows_(cellOf({window.right(), window.top()}).second - first_.second + 1),
          colours_(static_cast<std::size_t>(columns_ * rows_)),
          isFace_(static_cast<std::size_t>(columns_ * rows_), false),
          isBeyond_(static_cast<std::size_t>(columns_ * rows_), false),
          face_(face) {
        const Rect box({}, picture.getContentSize());
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                colours_[indexOf({column, row})] = colourOfPictureAt(picture_, middleOf({column, row}));
                isBeyond_[indexOf({column, row})] = !box.contains(middleOf({column, row}));
            }
        }
    }

    /// Spreads the face from the cells of its colour under the word's ink.
    void spreadFrom(const std::vector<Vec2>& ink) {
        std::vector<Cell> open;
        for (const Vec2& point : ink) {
            const Cell cell = local(point);
            if (!isInside(cell) || isFace_[indexOf(cell)]) continue;
            const std::optional<Color>& colour = colours_[indexOf(cell)];
            if (!colour || colourDistance(*colour, face_) > kFaceContrast) continue;
            isFace_[indexOf(cell)] = true;
            open.push_back(cell);
        }
        while (!open.empty()) {
            const Cell cell = open.back();
            open.pop_back();
            const Color colour = *colours_[indexOf(cell)];
            const auto [x, y] = cell;
            for (const Cell& next : {Cell{x + 1, y}, Cell{x - 1, y}, Cell{x, y + 1}, Cell{x, y - 1}}) {
                if (!isInside(next) || isFace_[indexOf(next)]) continue;
                const std::optional<Color>& shade = colours_[indexOf(next)];
                if (!shade || colourDistance(*shade, colour) > kShadingStep) continue;
                isFace_[indexOf(next)] = true;
                open.push_back(next);
            }
        }
    }

    /// Marks what lies off the face within the picture's box as a rim or a figure, where it reaches out of the
    /// picture's ink or is larger than a highlight.
    void markFigures() {
        const float cellsPerPoint = cellsPerUnit_ / picture_.toWorldTransform().xAxis.length();
        const auto leastCells = static_cast<std::size_t>(kLeastFigureArea * cellsPerPoint * cellsPerPoint);
        std::vector<bool> seen = isFace_;
        for (std::size_t index = 0; index < seen.size(); ++index) seen[index] = seen[index] || isBeyond_[index];
        isFigure_.assign(isFace_.size(), false);
        for (std::size_t start = 0; start < seen.size(); ++start) {
            if (seen[start]) continue;
            seen[start] = true;
            std::vector<std::size_t> part{start};
            bool reachesOut = false;
            for (std::size_t next = 0; next < part.size(); ++next) {
                const auto index = part[next];
                reachesOut = reachesOut || !colours_[index];
                const int x = static_cast<int>(index) % columns_, y = static_cast<int>(index) / columns_;
                for (const Cell& near : {Cell{x + 1, y}, Cell{x - 1, y}, Cell{x, y + 1}, Cell{x, y - 1}}) {
                    if (!isInside(near) || seen[indexOf(near)]) continue;
                    seen[indexOf(near)] = true;
                    part.push_back(indexOf(near));
                }
            }
            if (!reachesOut && part.size() < leastCells) continue;
            for (const std::size_t index : part) isFigure_[index] = true;
        }
        countFigures();
    }

    /// Whether a point of the picture's own lies on a rim or a figure.
    bool isOnFigure(Vec2 point) const {
        const Cell cell = local(point);
        return isInside(cell) && isFigure_[indexOf(cell)];
    }
    /// Whether any cell of a rim or a figure lies in the square about a point of the picture's own that reaches that
    /// far each way: where none does, no point within that reach is on one.
    bool hasFigureWithin(Vec2 point, float reach) const {
        const Cell low = local(point - Vec2(reach, reach)), high = local(point + Vec2(reach, reach));
        const int left = std::max(low.first, 0), right = std::min(high.first + 1, columns_);
        const int bottom = std::max(low.second, 0), top = std::min(high.second + 1, rows_);
        if (left >= right || bottom >= top) return false;
        const int figures = figuresBelow(right, top) - figuresBelow(left, top) - figuresBelow(right, bottom) +
                            figuresBelow(left, bottom);
        return figures > 0;
    }

private:
    /// Counts the cells of rims and figures below and left of each corner of the grid's cells, for `hasFigureWithin`.
    void countFigures() {
        const auto corners = static_cast<std::size_t>((columns_ + 1) * (rows_ + 1));
        figuresBelow_.assign(corners, 0);
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                figuresBelow_[cornerOf(column + 1, row + 1)] =
                    figuresBelow(column, row + 1) + figuresBelow(column + 1, row) - figuresBelow(column, row) +
                    (isFigure_[indexOf({column, row})] ? 1 : 0);
            }
        }
    }
    std::size_t cornerOf(int column, int row) const { return static_cast<std::size_t>(row * (columns_ + 1) + column); }
    /// The cells of rims and figures in the columns and rows before that corner.
    int figuresBelow(int column, int row) const { return figuresBelow_[cornerOf(column, row)]; }
    Cell cellOf(Vec2 point) const {
        return {static_cast<int>(std::floor(point.x * cellsPerUnit_)),
                static_cast<int>(std::floor(point.y * cellsPerUnit_))};
    }
    Cell local(Vec2 point) const {
        const Cell cell = cellOf(point);
        return {cell.first - first_.first, cell.second - first_.second};
    }
    bool isInside(Cell cell) const {
        return cell.first >= 0 && cell.second >= 0 && cell.first < columns_ && cell.second < rows_;
    }
    std::size_t indexOf(Cell cell) const { return static_cast<std::size_t>(cell.second * columns_ + cell.first); }
    Vec2 middleOf(Cell cell) const {
        return {(static_cast<float>(cell.first + first_.first) + 0.5f) / cellsPerUnit_,
                (static_cast<float>(cell.second + first_.second) + 0.5f) / cellsPerUnit_};
    }

    const Sprite& picture_;
    float cellsPerUnit_;
    Cell first_;
    int columns_;
    int rows_;
    std::vector<std::optional<Color>> colours_;
    std::vector<bool> isFace_;
    /// Past the picture's box, where a picture cut off at its edge, as a tab under the bar that it hangs from, draws
    /// no rim.
    std::vector<bool> isBeyond_;
    std::vector<bool> isFigure_;
    std::vector<int> figuresBelow_;
    Color face_;
};

Rect boundsOf(const std::vector<Vec2>& points) {
    Vec2 low = points.front(), high = points.front();
    for (const Vec2& point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, Size(high.x - low.x, high.y - low.y)};
}

/// How near a word's ink comes to what its picture draws off its face.
struct Nearness {
    /// Its pixels within the clearance.
    std::ptrdiff_t pixels = 0;
    /// The nearest, in points, read in steps of `kNearStep`.
    float nearest = kFaceClearance;
};

/// The labels that read as one text with it: those of the row that lays it out beside others, as a countdown's
/// numbers and units, or it alone.
std::vector<const Label*> textOf(const Label& label) {
    const auto* row = dynamic_cast<const plumvale::GridNode*>(label.getParent());
    if (!row) return {&label};
    std::vector<const Label*> labels;
    for (const Node* each : row->ownChildren()) {
        if (const auto* other = dynamic_cast<const Label*>(each); other && other->isVisible()) labels.push_back(other);
    }
    return labels;
}

/// What is drawn over a button's picture about its word, the button's own pictures aside, as the bar of a dialog over
/// the top of its tabs: the picture's rim does not show under it.
std::vector<InkReader> coversOf(const Sprite& picture, const Node& button, const Rect& around,
                                std::span<const Node* const> pictures) {
    std::vector<InkReader> covers;
    const auto drawn = std::ranges::find(pictures, &picture);
    for (auto each = drawn == pictures.end() ? drawn : std::next(drawn); each != pictures.end(); ++each) {
        const Sprite* cover = solidSprite(**each);
        if (cover && !isAncestor(button, *cover) && cover->getWorldBox().intersects(around))
            covers.emplace_back(*cover);
    }
    return covers;
}

Nearness inkNearOffFace(const std::vector<const Label*>& text, const Sprite& picture,
                        const std::vector<InkReader>& covers) {
    std::vector<Vec2> ink;
    for (const Label* label : text) {
        const std::vector<Vec2> own = inkPixelsOf(*label, picture.toWorldTransform().inverse());
        ink.insert(ink.end(), own.begin(), own.end());
    }
    // A caption that hangs past the picture, as a countdown over a button's icon, is not set on its face.
    const auto offPicture = std::ranges::count_if(ink, [&](Vec2 point) { return !colourOfPictureAt(picture, point); });
    const std::optional<Color> face =
        ink.empty() || offPicture >= kLeastPixelsNear ? std::nullopt : faceColourUnder(ink, picture);
    if (!face) return {};
    // In points of a phone's screen, as a tablet's dialog keeps its size on a screen of more points.
    const float pointsPerUnit = picture.toWorldTransform().xAxis.length() * plumvale::phonePointsPerPoint();
    const float reach = kFaceClearance / pointsPerUnit;
    const int steps = static_cast<int>(std::round(kFaceClearance / kNearStep));
    const Rect inked = boundsOf(ink);
    FaceCells cells(picture, {inked.origin - Vec2(2 * reach, 2 * reach), inked.size + Size(4 * reach, 4 * reach)},
                    *face);
    cells.spreadFrom(ink);
    cells.markFigures();
    const Transform toWorld = picture.toWorldTransform();
    const auto showsFigure = [&](Vec2 point) {
        return cells.isOnFigure(point) && std::ranges::none_of(covers, [&](const InkReader& cover) {
                   return cover.isInkedAt(toWorld.apply(point));
               });
    };
    const auto within = [&](int step) { return reach * static_cast<float>(step) / static_cast<float>(steps); };
    // The rings about a pixel of the ink, the nearest first, are the same about every pixel.
    std::vector<std::vector<Vec2>> rings = {std::vector<Vec2>{Vec2()}};
    for (int step = 1; step < steps; ++step) rings.push_back(clearanceOffsets(within(step)));
    Nearness nearness;
    for (const Vec2& point : ink) {
        if (!cells.hasFigureWithin(point, reach)) continue;
        for (int step = 0; step < steps; ++step) {
            if (std::ranges::none_of(rings[step], [&](Vec2 offset) { return showsFigure(point + offset); })) continue;
            ++nearness.pixels;
            nearness.nearest = std::min(nearness.nearest, within(step) * pointsPerUnit);
            break;
        }
    }
    return nearness;
}

void checkFaceUnder(const LaidText& text, std::span<const Node* const> pictures, std::vector<Misplacement>& found) {
    const Label& word = *text.label;
    const Node* button = buttonOf(word);
    const std::vector<const Label*> row = textOf(word);
    // A row is judged once, as a whole.
    if (!button || isInLettering(word) || row.front() != &word) return;
    const std::optional<Rect> ink = inkOf(word);
    if (!ink) return;
    const Sprite* picture = buttonPictureUnder(text, *button, ink->center());
    // A face that the package lists is judged as the plate's.
    if (!picture || plumvale::faceUnder(*picture, picture->toWorldTransform().inverse().apply(ink->center()))) return;
    const std::optional<Rect> drawn = InkReader(*picture).bounds();
    if (!drawn || ink->size.height < kWordShareOfPill * drawn->size.height || drawn->size.width >= kPanelWidth) return;
    const float room = 2 * kFaceClearance;
    const Rect around(ink->origin - Vec2(room, room), ink->size + Size(2 * room, 2 * room));
    const Nearness near = inkNearOffFace(row, *picture, coversOf(*picture, *button, around, pictures));
    if (near.pixels < kLeastPixelsNear) return;
    found.push_back({Misfit::WordOffButtonFace, nameOf(word), nameOf(*picture),
                     formatText("its ink %.1f points from what its picture draws off its face, where %.1f are kept",
                                near.nearest, kFaceClearance)});
}

}  // namespace

void checkButtonFaces(const std::vector<LaidText>& texts, std::span<const Node* const> pictures,
                      std::vector<Misplacement>& found) {
    for (const LaidText& text : texts) checkFaceUnder(text, pictures, found);
}

}  // namespace player
