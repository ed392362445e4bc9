#include "pack/map/MapPath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace pack {
namespace {

/// Along the road, between one stone and the next.
constexpr double kLevelSpacing = 270;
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
    Surveyor(double width, std::uint32_t seed) : width_(width), random_(seed) {
        points_ = {{width / 2 + between(-300, 300), kFirstPortalHeight - 400},
                   {width / 2 + between(-200, 200), kFirstPortalHeight}};
        toRight_ = between(0, 1) < 0.5;
    }

    const std::vector<MapPoint>& points() const { return points_; }

    void addSwing() {
        const MapPoint from = points_.back();
        const double x = toRight_ ? between(width_ - kSideRoom - kSwingReach * 0.6, width_ - kSideRoom)
                                  : between(kSideRoom, kSideRoom + kSwingReach * 0.6);
        const MapPoint to{x, from.y + between(kLeastClimb, kMostClimb)};
        for (const double share : {1 / 3.0, 2 / 3.0}) {
            points_.push_back({from.x + (to.x - from.x) * share + between(-kWobble, kWobble) * 0.6,
                               from.y + (to.y - from.y) * share + between(-kWobble, kWobble) * 0.5});
        }
        points_.push_back(to);
        // A round bend, so that the road never folds back onto itself.
        const double outward = toRight_ ? kBendReach : -kBendReach;
        points_.push_back({to.x + outward, to.y + kBendRise / 2});
        points_.push_back({to.x, to.y + kBendRise});
        toRight_ = !toRight_;
    }

private:
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }

    double width_;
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
bool setStones(MapPath& path, int levels) {
    path.levels.clear();
    path.previousPortal = path.line.front();
    MapPoint last = path.previousPortal;
    double gap = kPortalLead;
    const auto isCrowded = [&](MapPoint point) {
        return std::ranges::any_of(path.levels, [&](MapPoint stone) { return distance(stone, point) < kLevelSpacing; });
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
        gap = std::ssize(path.levels) == levels ? kPortalLead : kLevelSpacing;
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

MapPath windPath(int levels, double width, double roomAbove, std::uint32_t seed) {
    Surveyor surveyor(width, seed);
    MapPath path;
    // The spline leaves out the last turning point, so the road is measured only once it is drawn.
    do {
        surveyor.addSwing();
        path.line = densify(smoothLine(surveyor.points()), kStoneStep);
    } while (!setStones(path, levels));
    double top = 0;
    for (const MapPoint& point : path.line) top = std::max(top, point.y);
    path.height = std::ceil(top + roomAbove);
    return path;
}

}  // namespace pack
