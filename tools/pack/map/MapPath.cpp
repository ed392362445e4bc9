#include "pack/map/MapPath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace pack {
namespace {

/// From a portal to the nearest stone.
constexpr double kPortalLead = 420;
constexpr double kFirstPortalHeight = 430;
/// The road swings between the two sides, keeping this far from the edges, and climbs this much on each swing.
constexpr double kSideRoom = 760, kSwingReach = 900;
constexpr double kLeastClimb = 520, kMostClimb = 700;
/// Each swing bends through two points, pushed this far off the straight line.
constexpr double kWobble = 300;
/// How far the road's bends reach out, and how far apart they leave the two ways through them.
constexpr double kBendReach = 260, kBendRise = 520;
constexpr int kStepsPerSpan = 48;
constexpr double kStoneStep = 6;

MapPoint catmullRom(MapPoint a, MapPoint b, MapPoint c, MapPoint d, double t) {
    const auto blend = [t](double p0, double p1, double p2, double p3) {
        return 0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                      (3 * p1 - p0 - 3 * p2 + p3) * t * t * t);
    };
    return {blend(a.x, b.x, c.x, d.x), blend(a.y, b.y, c.y, d.y)};
}

double distance(MapPoint a, MapPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// The turning points of the road, one swing at a time from one side to the other.
class Surveyor {
public:
    /// A narrow map gets a narrower road, whose swings climb in proportion to its stones' spacing.
    explicit Surveyor(const Road& road)
        : width_(road.width),
          sideRoom_(std::min(kSideRoom, road.width * 0.22)),
          reach_(std::min(kSwingReach, road.width * 0.3)),
          bendReach_(std::min(kBendReach, road.width * 0.08)),
          stretch_(road.spacing / Road{}.spacing),
          random_(road.seed) {
        points_ = {{width_ / 2 + between(-0.06, 0.06) * width_, kFirstPortalHeight - 400},
                   {width_ / 2 + between(-0.04, 0.04) * width_, kFirstPortalHeight}};
        toRight_ = between(0, 1) < 0.5;
    }

    const std::vector<MapPoint>& points() const { return points_; }

    void addSwing() {
        const MapPoint from = points_.back();
        const double x = toRight_ ? between(width_ - sideRoom_ - reach_ * 0.6, width_ - sideRoom_)
                                  : between(sideRoom_, sideRoom_ + reach_ * 0.6);
        const MapPoint to{x, from.y + between(kLeastClimb, kMostClimb) * stretch_};
        const double wobble = std::min(kWobble, width_ * 0.1);
        for (const double share : {1 / 3.0, 2 / 3.0}) {
            points_.push_back({from.x + (to.x - from.x) * share + between(-wobble, wobble) * 0.6,
                               from.y + (to.y - from.y) * share + between(-wobble, wobble) * 0.5});
        }
        points_.push_back(to);
        // A round bend, so that the road never folds back onto itself.
        points_.push_back({to.x + (toRight_ ? bendReach_ : -bendReach_), to.y + kBendRise * stretch_ / 2});
        points_.push_back({to.x, to.y + kBendRise * stretch_});
        toRight_ = !toRight_;
    }

private:
    /// Either way round: a map too small for what it holds gives a range that runs backwards.
    double between(double low, double high) {
        return std::uniform_real_distribution<double>(std::min(low, high), std::max(low, high))(random_);
    }

    double width_;
    double sideRoom_;
    double reach_;
    double bendReach_;
    double stretch_;
    std::mt19937 random_;
    std::vector<MapPoint> points_;
    bool toRight_;
};

std::vector<MapPoint> smoothLine(const std::vector<MapPoint>& points) {
    std::vector<MapPoint> line;
    for (std::size_t i = 1; i + 2 < points.size(); ++i) {
        for (int step = 0; step < kStepsPerSpan; ++step) {
            line.push_back(catmullRom(points[i - 1], points[i], points[i + 1], points[i + 2],
                                      static_cast<double>(step) / kStepsPerSpan));
        }
    }
    return line;
}

/// Breaks the line into steps no longer than this, so that stones can be set on it precisely.
std::vector<MapPoint> densify(const std::vector<MapPoint>& line, double step) {
    std::vector<MapPoint> dense{line.front()};
    for (std::size_t i = 1; i < line.size(); ++i) {
        const int parts = std::max(1, static_cast<int>(std::ceil(distance(line[i - 1], line[i]) / step)));
        for (int part = 1; part <= parts; ++part) {
            const double share = static_cast<double>(part) / parts;
            dense.push_back({line[i - 1].x + (line[i].x - line[i - 1].x) * share,
                             line[i - 1].y + (line[i].y - line[i - 1].y) * share});
        }
    }
    return dense;
}

/// Walks the line and sets down the stones, then the far portal, each far enough from the one before, even where the
/// road turns sharply. False when the line ends first.
bool setStones(MapPath& path, int levels, double spacing) {
    path.levels.clear();
    path.previousPortal = path.line.front();
    MapPoint last = path.previousPortal;
    double gap = kPortalLead;
    const auto isCrowded = [&](MapPoint point) {
        return std::ranges::any_of(path.levels, [&](MapPoint stone) { return distance(stone, point) < spacing; });
    };
    for (std::size_t i = 1; i < path.line.size(); ++i) {
        if (distance(last, path.line[i]) < gap || isCrowded(path.line[i])) continue;
        last = path.line[i];
        if (std::ssize(path.levels) == levels) {
            path.nextPortal = last;
            path.line.resize(i + 1);
            return true;
        }
        path.levels.push_back(last);
        gap = std::ssize(path.levels) == levels ? kPortalLead : spacing;
    }
    return false;
}

}  // namespace

double MapPath::distanceTo(MapPoint point) const {
    double nearest = std::numeric_limits<double>::max();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const MapPoint a = line[i - 1], b = line[i];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double span = dx * dx + dy * dy;
        const double t = span > 0 ? std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / span, 0.0, 1.0) : 0;
        nearest = std::min(nearest, distance(point, {a.x + dx * t, a.y + dy * t}));
    }
    return nearest;
}

MapPath windPath(const Road& road) {
    Surveyor surveyor(road);
    MapPath path;
    // The spline leaves out the last turning point, so the road is measured only once it is drawn.
    do {
        surveyor.addSwing();
        path.line = densify(smoothLine(surveyor.points()), kStoneStep);
    } while (!setStones(path, road.stones, road.spacing));
    double top = 0;
    for (const MapPoint& point : path.line) top = std::max(top, point.y);
    path.height = std::ceil(top + road.roomAbove);
    return path;
}

}  // namespace pack
