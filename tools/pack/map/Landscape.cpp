#include "pack/map/Landscape.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

#include "pack/frame/Phrase.h"

namespace pack {
namespace {

constexpr double kRoadWidth = 150, kRoadEdge = 26;
/// What grows keeps this far from the road's middle, and from the stars and avatar over each stone.
constexpr double kRoadClearance = 90, kStoneClearance = 230, kStoneHeadroom = 150;
/// Props are strewn over jittered grids: large ones over wide cells, and small ones, which fill the gaps, over
/// narrow cells.
constexpr double kLargeCell = 250, kSmallCell = 150, kSmallProp = 140;
/// The most of their cells that each fill, where the ground is thickest.
constexpr double kLargeShare = 0.9, kSmallShare = 0.45;
constexpr int kPatches = 70;
constexpr double kShoreReach = 330, kShoreWave = 180;
/// The portals stand on the road's ends and rise above them.
constexpr double kPortalClearance = 320, kPortalHeadroom = 160;
/// The signpost stands this far beside the first stone.
constexpr double kSignSize = 260, kSignOffset = 360;

struct Pond {
    MapPoint at;
    double width;
};

struct Prop {
    std::string layer;
    double size;
    MapPoint at;
    /// Counted from 1: a sign, which is a group of its own, in place of the layer.
    std::size_t sign = 0;
};

class Composer {
public:
    Composer(const Json& theme, const MapPath& path, double width, int sectionID)
        : theme_(theme),
          path_(path),
          width_(width),
          random_(static_cast<std::uint32_t>(sectionID) * 7919u + 17u),
          phase_(sectionID * 1.7),
          sectionID_(sectionID) {}

    Json compose() {
        theme_.allowOnly({"name", "ground", "road", "water", "ponds", "props", "shore"});
        const std::string ground = theme_["ground"].text();
        add("rect " + ground + "+14>" + ground + "-10");
        addPatches(ground);
        addShore();
        addPonds();
        addRoad();
        addSign();
        addProps();
        return {std::move(layers_), theme_.where()};
    }

private:
    /// Either way round: a map too small for what it holds gives a range that runs backwards.
    double between(double low, double high) {
        return std::uniform_real_distribution<double>(std::min(low, high), std::max(low, high))(random_);
    }
    double height() const { return path_.height; }
    std::string at(MapPoint point) const { return "at=" + numberText(point.x) + "," + numberText(point.y); }
    void add(const std::string& layer) { layers_.emplace_back(layer, theme_.where()); }

    bool isClear(MapPoint point, double radius) const {
        if (point.x < shoreReach_ + radius) return false;
        if (path_.distanceTo(point) < kRoadWidth / 2 + kRoadClearance * 0.5 + radius) return false;
        const bool inPond = std::ranges::any_of(ponds_, [&](const Pond& pond) {
            const double dx = (point.x - pond.at.x) / (pond.width / 2 + radius);
            const double dy = (point.y - pond.at.y) / (pond.width * 0.28 + radius);
            return dx * dx + dy * dy < 1;
        });
        if (inPond) return false;
        for (const MapPoint portal : {path_.previousPortal, path_.nextPortal}) {
            if (std::hypot(point.x - portal.x, point.y - portal.y - kPortalHeadroom) < kPortalClearance + radius)
                return false;
        }
        return std::ranges::none_of(path_.levels, [&](MapPoint stone) {
            return std::hypot(point.x - stone.x, point.y - stone.y - kStoneHeadroom) < kStoneClearance + radius * 0.5;
        });
    }

    /// Soft light and dark shapes that keep the ground from looking flat.
    void addPatches(const std::string& ground) {
        for (int i = 0; i < kPatches; ++i) {
            const double size = between(500, 1300);
            const std::string tone = i % 2 ? "+16/50" : "-12/45";
            // A draw to a statement, since a call's operands come in the compiler's order; this is the shipped maps'.
            const double turn = between(-30, 30);
            const MapPoint centre{between(0, width_), between(0, height())};
            const double depth = size * between(0.45, 0.7);
            add("oval " + ground + tone + " size=" + numberText(size) + "," + numberText(depth) + " " + at(centre) +
                " turn=" + numberText(turn) + " blur=60");
        }
    }

    /// The sea along the left edge, whose waves the road's bends keep clear of.
    void addShore() {
        if (theme_["shore"].isNull() || !theme_["shore"].boolean()) return;
        std::string edge = "M0 0";
        for (double y = 0; y <= height() + kShoreWave; y += kShoreWave / 8) {
            const double reach = kShoreReach + kShoreWave * 0.25 * std::sin(y / kShoreWave * 1.2 + phase_) +
                                 kShoreWave * 0.12 * std::sin(y / kShoreWave * 3.1);
            edge += "L" + numberText(std::round(reach)) + " " + numberText(std::round(y));
        }
        const std::string water = theme_["water"].text();
        const std::string sea = "path '" + edge + "L0 " + numberText(std::ceil(height() + kShoreWave)) + "Z' units";
        add(sea + " " + water + "-6>" + water + "+12 angle=90 stroke=white/80,28 shadow=shade/20,20,8");
        add(sea + " stroke=white/40,14 dash=60,50 move=-40,0");
        shoreReach_ = kShoreReach + kShoreWave * 0.3;
    }

    void addPonds() {
        const std::string water = theme_["water"].text();
        for (int made = 0, tries = 0; made < theme_["ponds"].integer() && tries < 400; ++tries) {
            const double size = between(480, 820);
            const MapPoint point{between(size / 2, width_ - size / 2), between(size, height() - size)};
            if (!isClear(point, size * 0.75)) continue;
            ++made;
            ponds_.push_back({point, size});
            const std::string box = "size=" + numberText(size) + "," + numberText(size * 0.56) + " " + at(point);
            add("oval " + water + "+40>" + water + "-6 " + box +
                " inner=navy/30,30,12 outline=sand+20,16 shadow=shade/25,20,14");
            add("oval white/30 size=" + numberText(size * 0.5) + "," + numberText(size * 0.1) + " " +
                at({point.x - size * 0.1, point.y + size * 0.14}));
            for (int pad = 0; pad < 2; ++pad) {
                props_.push_back(
                    {"icon lotus",
                     90,
                     {point.x + between(-size * 0.3, size * 0.3), point.y + between(-size * 0.12, size * 0.08)}});
            }
        }
    }

    std::string roadData() const {
        std::string data = "M" + numberText(path_.line.front().x) + " " + numberText(height() + 200);
        for (const MapPoint& point : path_.line) {
            data += "L" + numberText(std::round(point.x)) + " " + numberText(std::round(height() - point.y));
        }
        return data;
    }

    /// A signpost with the section's number beside the start of its road, where nothing else stands.
    void addSign() {
        if (sectionID_ < 1 || path_.levels.empty()) return;
        const MapPoint start = path_.levels.front();
        // Round the stone, nearest first, on either side in turn.
        for (int turn = 0; turn < 36; ++turn) {
            const double angle = std::numbers::pi * (turn % 2 ? 1 + turn % 12 / 2 / 6.0 : turn % 12 / 2 / 6.0);
            const double reach = kSignOffset * (1 + turn / 12 * 0.35);
            const MapPoint foot{start.x + reach * std::cos(angle), start.y + reach * std::sin(angle)};
            const MapPoint board{foot.x, foot.y + kSignSize * 0.6};
            if (foot.x < kSignSize || foot.x > width_ - kSignSize || !isClear(foot, kSignSize * 0.2) ||
                !isClear(board, kSignSize * 0.5)) {
                continue;
            }
            const std::string where = theme_.where();
            const std::string box = "size=" + numberText(kSignSize) + " " + at({foot.x, foot.y + kSignSize * 0.4});
            signs_.push_back(Json(
                Json::Array{
                    Json("group " + box + " outline=wood-50,6 shadow=shade/35,12,10", where),
                    Json("rect wood-12 size=12%,62% at=50%,31%", where),
                    Json("rect wood+22>wood-6 r=16% size=96%,56% at=50%,68% puff=10,.5", where),
                    Json("text '" + std::to_string(sectionID_) + "' cream size=70%,42% at=50%,69% outline=brick,5%",
                         where)},
                where));
            props_.push_back({"", kSignSize, foot, signs_.size()});
            return;
        }
    }

    void addRoad() {
        const std::string road = theme_["road"].text();
        const std::string data = "path '" + roadData() + "' units";
        add(data + " stroke=shade/22," + numberText(kRoadWidth + kRoadEdge * 2 + 20) + " blur=14 move=0,-12");
        add(data + " stroke=" + road + "-34," + numberText(kRoadWidth + kRoadEdge * 2));
        add(data + " stroke=" + road + "+6," + numberText(kRoadWidth));
        add(data + " stroke=" + road + "+30," + numberText(kRoadWidth * 0.28) + " dash=1,95 move=0,6");
    }

    /// Weighted choices of what grows here, strewn over the cells that the road leaves free, drawn from the top down
    /// so that nearer things stand in front.
    void addProps() {
        strew(kLargeCell, kLargeShare, [](double size) { return size >= kSmallProp; });
        strew(kSmallCell, kSmallShare, [](double size) { return size < kSmallProp; });
        std::ranges::sort(props_, std::greater{}, [](const Prop& prop) { return prop.at.y; });
        for (const Prop& prop : props_) {
            if (prop.sign > 0) {
                layers_.push_back(signs_[prop.sign - 1]);
                continue;
            }
            // A prop's point is where it stands: its box rises from there.
            add(prop.layer + " size=" + numberText(prop.size) + " " + at({prop.at.x, prop.at.y + prop.size * 0.4}));
        }
    }

    /// Thick here and sparse there, so that woods alternate with clearings.
    double thickness(MapPoint point) const {
        const double wave = std::sin(point.x / 610 + phase_) * std::cos(point.y / 830 - phase_) +
                            0.5 * std::sin((point.x + point.y) / 370 + 2 * phase_);
        return std::clamp(0.45 + 0.5 * wave, 0.05, 1.0);
    }

    void strew(double cell, double share, const std::function<bool(double)>& fits) {
        std::vector<const Json*> kinds;
        double total = 0;
        for (const Json& kind : theme_["props"].items()) {
            if (!fits(kind.items().at(1).number())) continue;
            kinds.push_back(&kind);
            total += kind.items().at(2).number();
        }
        if (kinds.empty()) return;
        for (double y = cell / 2; y < height() + cell; y += cell) {
            for (double x = cell / 2; x < width_; x += cell) {
                double pick = between(0, total);
                const Json* chosen = kinds.front();
                for (const Json* kind : kinds) {
                    chosen = kind;
                    if ((pick -= kind->items().at(2).number()) <= 0) break;
                }
                const double size = chosen->items().at(1).number() * between(0.8, 1.2);
                const MapPoint point{x + between(-cell * 0.45, cell * 0.45), y + between(-cell * 0.45, cell * 0.45)};
                // Its foot and its crown must both keep off the road.
                const MapPoint crown{point.x, point.y + size * 0.55};
                if (between(0, 1) > share * thickness(point) || !isClear(point, size * 0.3) ||
                    !isClear(crown, size * 0.45)) {
                    continue;
                }
                props_.push_back({chosen->items().at(0).text(), size, point});
            }
        }
    }

    const Json& theme_;
    const MapPath& path_;
    double width_;
    std::mt19937 random_;
    double phase_;
    int sectionID_;
    double shoreReach_ = 0;
    Json::Array layers_;
    Json::Array signs_;
    std::vector<Pond> ponds_;
    std::vector<Prop> props_;
};

}  // namespace

Json composeLandscape(const Json& theme, const MapPath& path, double width, int sectionID) {
    return Composer(theme, path, width, sectionID).compose();
}

}  // namespace pack
