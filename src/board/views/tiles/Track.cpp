/*
 * Expands a route's corners into single cells with a way in and a way out, from which each cell's
 * piece and rotation follow.
 */
#include "board/views/tiles/Track.h"

#include "level/grid/TileLists.h"

namespace plumvale {

using enum TileDirection;

TrackCell::Shape TrackCell::shape() const {
    if (in == None || out == None) return Shape::End;
    return in == out || in == TileUtils::opposite(out) ? Shape::Straight : Shape::Curve;
}

float TrackCell::rotation() const {
    // Travelling right, one enters through the left side. So in Right and out Down opens Left |
    // Down, the first curve, at 0 degrees.
    const TileDirection openSides = TileUtils::opposite(in) | out;
    if (shape() == Shape::End) return headingOf(openSides);
    if (shape() == Shape::Straight) return out == Left ? 0 : headingOf(out);
    constexpr std::array kCurves = {Left | Down, Up | Left, Up | Right, Right | Down};
    return 90.f * (std::ranges::find(kCurves, openSides) - kCurves.begin());
}

std::vector<TrackCell> layTrack(const TilePoints& corners, bool loop) {
    std::vector<TrackCell> track;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const TileDirection way = straightDirection(corners[i - 1], corners[i]);
        if (way == None) continue;
        if (track.empty() || track.back().cell != corners[i - 1]) track.push_back({corners[i - 1]});
        while (track.back().cell != corners[i]) {
            // Corners (0, 0), (0, 2), (1, 2) give four cells; the third has in Right and out Down.
            track.back().out = way;
            track.push_back({track.back().cell.neighbor(way), way});
        }
    }
    if (loop && !track.empty() && track.front().cell == track.back().cell) {
        // The closing cell repeats the first, so it hands over its way in and goes.
        track.front().in = track.back().in;
        track.pop_back();
    }
    return track;
}

float headingOf(TileDirection direction) {
    switch (direction) {
        case Down: return 90;
        case Left: return 180;
        case Up: return -90;
        default: return 0;
    }
}

}  // namespace plumvale
