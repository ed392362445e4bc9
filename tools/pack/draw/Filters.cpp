/*
 * Changes bitmaps in place, apart from `outlineKeeping`, which only measures. Pixels are ARGB with
 * colours multiplied by alpha. Most filters copy a channel into a `Plane` first and read only that
 * while they write, so changed pixels never feed into later ones. The result then goes through
 * `fillBehind`, which adds colour beneath the picture, or `recolor`, which changes what is
 * visible. Lengths are in pixels, and the bitmap keeps its size, so what spreads past its edge is
 * lost.
 */
#include "pack/draw/Filters.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "pack/draw/Cairo.h"

namespace pack::filter {
namespace {

constexpr int kAlphaShift = 24;
// Alpha comes first because `blur` limits the colours by the alpha already written.
constexpr std::array<int, 4> kShifts = {kAlphaShift, 16, 8, 0};

float channel(std::uint32_t pixel, int shift) {
    return static_cast<float>(pixel >> shift & 0xff) * (1.0f / 255);
}

std::uint32_t toByte(double value) {
    // Adding a half rounds to the nearest: 0.5 becomes 128.
    return static_cast<std::uint32_t>(std::clamp(value, 0.0, 1.0) * 255 + 0.5);
}

Rgba straight(std::uint32_t pixel) {
    // The divisor below, so the pixel must not be wholly transparent; `recolor` skips those that
    // are.
    const double a = channel(pixel, kAlphaShift);
    return {channel(pixel, 16) / a, channel(pixel, 8) / a, channel(pixel, 0) / a, a};
}

std::uint32_t premultiplied(Rgba c) {
    // Capping before multiplying keeps a colour from exceeding its alpha: 1.3 at alpha 0.5 gives
    // 128, as alpha does, and not 166.
    const auto part = [&](double value) { return toByte(std::min(value, 1.0) * c.a); };
    return toByte(c.a) << kAlphaShift | part(c.r) << 16 | part(c.g) << 8 | part(c.b);
}

double brightness(Rgba c) {
    // The weights add up to 1, so a grey's brightness is its own value.
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

/// One channel of a bitmap. It reads as zero outside.
struct Plane {
    int width;
    int height;
    std::vector<float> values;

    Plane(int width, int height) : width(width), height(height), values(static_cast<std::size_t>(width) * height) {}

    explicit Plane(const Bitmap& bitmap, int shift = kAlphaShift) : Plane(bitmap.width, bitmap.height) {
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = channel(bitmap.pixels[i], shift);
    }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    float at(int x, int y) const { return contains(x, y) ? values[y * width + x] : 0; }

    float between(double x, double y) const {
        // Rounds down below zero as well, where a cast would round towards it: -0.25 lies between
        // columns -1 and 0, three quarters of the way to 0.
        const double left = std::floor(x), top = std::floor(y);
        const int column = static_cast<int>(left), row = static_cast<int>(top);
        const auto along = [&](int r) { return at(column, r) + (at(column + 1, r) - at(column, r)) * (x - left); };
        const double upper = along(row);
        return static_cast<float>(upper + (along(row + 1) - upper) * (y - top));
    }
};

/// A running mean whose outermost samples count in part, so that the radius need not be whole.
void boxBlurLine(const std::vector<float>& in, std::vector<float>& out, float radius) {
    // A radius of 1.5 takes three samples in full and two by half, four in all, which is 2 * 1.5 +
    // 1.
    const int count = static_cast<int>(in.size()), whole = static_cast<int>(radius);
    const float part = radius - static_cast<float>(whole), weight = 1 / (2 * radius + 1);
    const auto at = [&](int i) { return i >= 0 && i < count ? in[i] : 0.0f; };
    float sum = 0;
    // The window of the first sample; what lies left of the start counts as zero.
    for (int i = 0; i <= whole; ++i) sum += at(i);
    for (int i = 0; i < count; ++i) {
        const float entering = at(i + whole + 1);
        out[i] = (sum + part * (at(i - whole - 1) + entering)) * weight;
        // Moves the window on only after the output is written. It needs the old samples, so `in`
        // and `out` must be different vectors.
        sum += entering - at(i - whole);
    }
}

/// Blurs along the rows, and swaps rows and columns so that a second call does the other direction.
Plane blurredAndTransposed(const Plane& plane, double radius) {
    // Three box blurs are a Gaussian to the eye.
    constexpr int kPasses = 3;
    // Width and height are swapped, as each row becomes a column.
    Plane result(plane.height, plane.width);
    std::vector<float> line, spare(plane.width);
    for (int y = 0; y < plane.height; ++y) {
        line.assign(plane.values.begin() + y * plane.width, plane.values.begin() + (y + 1) * plane.width);
        for (int pass = 0; pass < kPasses; ++pass) {
            boxBlurLine(line, spare, static_cast<float>(radius / kPasses));
            // After each pass the newest values are in `line`, where the next pass and the copy
            // below expect them.
            line.swap(spare);
        }
        for (int x = 0; x < plane.width; ++x) result.values[x * plane.height + y] = line[x];
    }
    return result;
}

Plane blurred(const Plane& plane, double radius) {
    // The second call blurs the other direction and also turns the plane back upright.
    return radius > 0 ? blurredAndTransposed(blurredAndTransposed(plane, radius), radius) : plane;
}

/// Each pixel's distance to the silhouette, as far as `limit`. A sweep down and a sweep up hand the nearest edge pixel
/// on between neighbours; counting in that pixel's coverage keeps the result smooth.
std::vector<float> distances(const Plane& alpha, float limit) {
    struct Edge {
        // Sixteen bits keep the table small, but limit both sides of the bitmap to 32768 pixels.
        std::int16_t x, y;
    };
    constexpr float kFaintest = 0.1f;
    const int width = alpha.width, count = static_cast<int>(alpha.values.size());
    std::vector<float> distance(count);
    std::vector<Edge> nearest(count);
    for (int i = 0; i < count; ++i) {
        // The silhouette's edge is taken where coverage is a half: full coverage starts at -0.5,
        // half at 0. Fainter pixels start at `limit`, and since only smaller distances replace it,
        // none ends above it.
        distance[i] = alpha.values[i] > kFaintest ? 0.5f - alpha.values[i] : limit;
        nearest[i] = {static_cast<std::int16_t>(i % width), static_cast<std::int16_t>(i / width)};
    }
    const auto learn = [&](int x, int y, int fromX, int fromY) {
        const int here = y * width + x, there = fromY * width + fromX;
        // The bounds are tested first, as `there` may lie outside the vector. A neighbour that is
        // no nearer has nothing to offer.
        if (!alpha.contains(fromX, fromY) || distance[there] >= distance[here]) return;
        const Edge edge = nearest[there];
        const int dx = edge.x - x, dy = edge.y - y;
        // Three pixels from a fully covered one makes 2.5, and from a half covered one 3.
        const float candidate = std::sqrt(static_cast<float>(dx * dx + dy * dy)) + 0.5f - alpha.at(edge.x, edge.y);
        if (candidate >= distance[here]) return;
        distance[here] = candidate;
        nearest[here] = edge;
    };
    for (const int step : {1, -1}) {
        const int firstX = step > 0 ? 0 : width - 1;
        for (int y = step > 0 ? 0 : alpha.height - 1; alpha.contains(0, y); y += step) {
            for (int x = firstX; alpha.contains(x, y); x += step) {
                // More than half covered, so already inside the silhouette.
                if (distance[y * width + x] < 0) continue;
                learn(x, y, x - step, y);
                for (int side = -1; side <= 1; ++side) learn(x, y, x + side, y - step);
            }
            // Runs back along the row, so that edges on its far side are handed on too before the
            // next row reads this one.
            for (int x = width - 1 - firstX; alpha.contains(x, y); x -= step) learn(x, y, x + step, y);
        }
    }
    return distance;
}

/// The pixels beside `at` on its row and its column, or -1 past the plane's edge.
std::array<int, 4> neighbours(const Plane& plane, int at) {
    const int x = at % plane.width, y = at / plane.width;
    return {x > 0 ? at - 1 : -1, x + 1 < plane.width ? at + 1 : -1, y > 0 ? at - plane.width : -1,
            y + 1 < plane.height ? at + plane.width : -1};
}

/// Each pixel's piece of the picture: a piece is a run of pixels at least half covered that touch side by side, as a
/// letter or a dot, and every other pixel belongs to the piece that reaches it first, a step at a time.
std::vector<int> nearestPieces(const Plane& alpha, int& pieces) {
    constexpr float kHalf = 0.5f;
    std::vector<int> piece(alpha.values.size(), -1);
    std::vector<int> reached;
    pieces = 0;
    for (int start = 0; start < std::ssize(piece); ++start) {
        // Skips pixels too faint to start a piece and those that an earlier piece has taken.
        if (alpha.values[start] < kHalf || piece[start] >= 0) continue;
        piece[start] = pieces++;
        std::vector<int> open = {start};
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            // Gathers the pixels of all pieces, from which the spreading below sets out.
            reached.push_back(at);
            for (const int next : neighbours(alpha, at)) {
                if (next < 0 || piece[next] >= 0 || alpha.values[next] < kHalf) continue;
                // Marked when it is added, not when it is taken out, so that no pixel is added
                // twice.
                piece[next] = piece[at];
                open.push_back(next);
            }
        }
    }
    // Outwards from every piece at once, a pixel further at each turn.
    for (std::size_t turn = 0; turn < reached.size(); ++turn) {
        const int at = reached[turn];
        for (const int next : neighbours(alpha, at)) {
            if (next < 0 || piece[next] >= 0) continue;
            piece[next] = piece[at];
            reached.push_back(next);
        }
    }
    return piece;
}

/// Lays a colour behind the picture, as far as `coverage(x, y)` says.
template <class Coverage>
void fillBehind(Bitmap& bitmap, Rgba color, Coverage coverage) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            std::uint32_t& pixel = bitmap.at(x, y);
            const double room = 1 - channel(pixel, kAlphaShift);
            // The picture covers this pixel, so nothing behind it would show.
            if (room < 1e-3) continue;
            const double amount = std::min<double>(coverage(x, y), 1);
            // Only the uncovered part is filled, so with `color.a` up to 1 the sum fits in each
            // byte. At alpha 0.6, an opaque colour with an amount of 0.5 adds 0.2.
            if (amount > 0) pixel += premultiplied({color.r, color.g, color.b, color.a * amount * room});
        }
    }
}

/// Replaces each visible pixel with `change(colour, x, y)`.
template <class Change>
void recolor(Bitmap& bitmap, Change change) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            std::uint32_t& pixel = bitmap.at(x, y);
            // `change` gets and returns colours not multiplied by alpha.
            if (pixel >> kAlphaShift != 0) pixel = premultiplied(change(straight(pixel), x, y));
        }
    }
}

}  // namespace

void outline(Bitmap& bitmap, Rgba color, double width) {
    // The margin of 2 makes pixels out of reach come out negative below, so they stay unfilled.
    const std::vector<float> distance = distances(Plane(bitmap), static_cast<float>(width) + 2);
    // Fades over one pixel: at a width of 3, a distance of 2.5 is filled wholly, 3 by half and 3.5
    // not at all.
    fillBehind(bitmap, color, [&](int x, int y) { return width + 0.5 - distance[y * bitmap.width + x]; });
}

double outlineKeeping(const Bitmap& bitmap, double width, double share) {
    // Halving the range this often leaves it far under a pixel.
    constexpr int kHalvings = 12;
    constexpr double kHalf = 0.5;
    const Plane alpha(bitmap);
    const std::vector<float> distance = distances(alpha, static_cast<float>(width) + 2);
    int pieces = 0;
    const std::vector<int> piece = nearestPieces(alpha, pieces);
    // A pixel that ends up at least half covered reads as the picture's where that covers more of it than the
    // outline does, as `outline` lays it, and as the outline's otherwise.
    const auto keeps = [&](double candidate) {
        std::vector<int> own(pieces), rim(pieces);
        for (std::size_t i = 0; i < piece.size(); ++i) {
            // The coverage that `fillBehind` would add for this width, limited by the room that
            // the picture leaves.
            const double around = std::clamp(candidate + 0.5 - distance[i], 0.0, 1.0) * (1 - alpha.values[i]);
            if (piece[i] < 0 || alpha.values[i] + around < kHalf) continue;
            ++(alpha.values[i] >= around ? own : rim)[piece[i]];
        }
        for (int each = 0; each < pieces; ++each) {
            // With a share of 0.3, a piece with 30 pixels of its own and 80 of outline fails, as
            // 30 is less than 33. One failing piece rejects the width for all; a piece without
            // counted pixels passes.
            if (own[each] < share * (own[each] + rim[each])) return false;
        }
        return true;
    };
    if (keeps(width)) return width;
    // `lost` is a width that failed, and `kept` one that passed, or 0 when none has yet.
    double kept = 0, lost = width;
    // From 10 pixels, twelve halvings leave a gap of about 0.002. The lower end is returned, since
    // the upper one is known to fail.
    for (int halving = 0; halving < kHalvings; ++halving) {
        const double middle = (kept + lost) / 2;
        (keeps(middle) ? kept : lost) = middle;
    }
    return kept;
}

void shadow(Bitmap& bitmap, Rgba color, double blur, double dx, double dy, double strength) {
    const Plane silhouette = blurred(Plane(bitmap), blur);
    // Reading from `x - dx` and `y - dy` moves the shadow right and down for positive offsets.
    // Fractional offsets are interpolated, and a strength above 1 thickens the soft edge.
    fillBehind(bitmap, color, [&](int x, int y) { return silhouette.between(x - dx, y - dy) * strength; });
}

void innerShadow(Bitmap& bitmap, Rgba color, double blur, double dx, double dy) {
    const Plane silhouette = blurred(Plane(bitmap), blur);
    recolor(bitmap,
            [&](Rgba c, int x, int y) { return c.mixed(color, color.a * (1 - silhouette.between(x - dx, y - dy))); });
}

void lip(Bitmap& bitmap, Rgba color, double depth) {
    const Plane alpha(bitmap);
    fillBehind(bitmap, color, [&](int x, int y) {
        // The far end is read between pixels, so a fractional depth fades. The loop then looks at
        // each whole step nearer: a depth of 2.5 reads 2.5, 1 and 2 pixels up.
        float cover = alpha.between(x, y - depth);
        for (int up = 1; up < depth && cover < 1; ++up) cover = std::max(cover, alpha.at(x, y - up));
        return cover;
    });
}

void puff(Bitmap& bitmap, double radius, double strength) {
    const Plane relief = blurred(Plane(bitmap), radius);
    recolor(bitmap, [&](Rgba c, int x, int y) {
        // The blurred silhouette serves as a height map, and these differences are its slope
        // across two pixels.
        const double slopeX = relief.at(x + 1, y) - relief.at(x - 1, y);
        const double slopeY = relief.at(x, y + 1) - relief.at(x, y - 1);
        // Slopes that rise downwards or to the right count as lit, so the light comes from above
        // and a little from the left. A wider blur flattens the slopes, and multiplying by the
        // radius makes up for that.
        const double facing = (0.35 * slopeX + 0.94 * slopeY) * radius * 0.5;
        const double light = strength * (facing - 0.45 * (1 - relief.at(x, y)));
        if (light >= 0) return c.lighter(light * 1.1);
        // Squaring deepens a colour rather than greying it: a red of 0.5 heads for 0.18.
        return c.mixed({c.r * c.r * 0.72, c.g * c.g * 0.62, c.b * c.b * 0.72}, std::min(-light, 1.0));
    });
}

void blur(Bitmap& bitmap, double radius) {
    Bitmap result(bitmap.width, bitmap.height);
    for (const int shift : kShifts) {
        const Plane plane = blurred(Plane(bitmap, shift), radius);
        for (std::size_t i = 0; i < plane.values.size(); ++i) {
            // Channels are blurred and rounded one by one, so each colour is held to its pixel's
            // alpha, which is already in `result`.
            const std::uint32_t ceiling = shift == kAlphaShift ? 0xff : result.pixels[i] >> kAlphaShift;
            result.pixels[i] |= std::min(toByte(plane.values[i]), ceiling) << shift;
        }
    }
    bitmap = std::move(result);
}

void tint(Bitmap& bitmap, Rgba color) {
    // The small start keeps the division below defined for an empty picture.
    double total = 0, area = 1e-6;
    for (const std::uint32_t pixel : bitmap.pixels) {
        total += brightness({channel(pixel, 16), channel(pixel, 8), channel(pixel, 0)});
        area += channel(pixel, kAlphaShift);
    }
    const Rgba darkest = color.darker(0.75);
    recolor(bitmap, [&](Rgba c, int, int) {
        // `total / area` is the mean brightness weighted by alpha. The picture's light and dark
        // are kept relative to it: with a mean of 0.5, a pixel of 0.7 asks for a shade lighter by
        // 0.32, and one of 0.3 is mixed towards the darkest by 0.36.
        const double above = brightness(c) - total / area;
        const Rgba shade = above > 0 ? color.lighter(above * 1.6) : color.mixed(darkest, std::min(-above * 1.8, 1.0));
        return c.mixed(shade, color.a);
    });
}

void paint(Bitmap& bitmap, Rgba color) {
    recolor(bitmap, [&](Rgba c, int, int) { return c.mixed(color, color.a); });
}

void turnHue(Bitmap& bitmap, double degrees) {
    // A rotation about the grey axis of the colour cube.
    const double cosine = std::cos(degrees * kDegree), sine = std::sin(degrees * kDegree) / std::numbers::sqrt3;
    // The three weights below add up to 1, so greys stay as they are. At 120 degrees they come to
    // 0, 0 and 1, and pure red turns to green.
    const double shared = (1 - cosine) / 3;
    const auto turned = [&](double own, double next, double previous) {
        return own * (cosine + shared) + next * (shared - sine) + previous * (shared + sine);
    };
    recolor(bitmap, [&](Rgba c, int, int) {
        // Results may leave the range from 0 to 1; `premultiplied` brings them back.
        return Rgba{turned(c.r, c.g, c.b), turned(c.g, c.b, c.r), turned(c.b, c.r, c.g), c.a};
    });
}

void saturate(Bitmap& bitmap, double factor) {
    recolor(bitmap, [&](Rgba c, int, int) {
        const double grey = brightness(c);
        // A factor of 1 mixes in no grey and 0 mixes in all of it. Above 1 the share turns
        // negative: 1.3 gives -0.3.
        return c.mixed({grey, grey, grey}, 1 - factor);
    });
}

}  // namespace pack::filter
