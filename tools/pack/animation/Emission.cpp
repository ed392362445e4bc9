/*
 * Reads the options of an emission into one common flight, varies it for each sprite, and computes
 * a sprite's pose at any progress. A flight sets position, turn, scale and opacity outright, so it
 * suits bones that no other tween has moved before.
 */
#include "pack/animation/Emission.h"

#include "pack/animation/Measures.h"

namespace pack {
namespace {

using engine::Vec2;

constexpr int kMostSprites = 200;
constexpr float kFullTurn = 360;
/// Its multiples, taken modulo 1, fall evenly and in no visible order.
constexpr float kGoldenRatio = 0.618034f;

}  // namespace

void Flight::pose(float progress, engine::BonePose& pose) const {
    using enum engine::Channel;
    const bool isUnderWay = progress >= 0 && progress <= 1;
    // In a loop, a sprite not yet born is still living out its previous round: with birth 0.8 and
    // life 0.5, progress 0.1 counts as 0.3 since birth, an age of 0.6.
    const float sinceBirth = progress - birth + (wraps && isUnderWay && progress < birth ? 1.f : 0.f);
    const float age = std::clamp(sinceBirth / life, 0.f, 1.f);
    const bool isAlive = isUnderWay && sinceBirth >= 0 && sinceBirth <= life;

    const Vec2 position = start + travel * path(age);
    pose[X] = position.x;
    pose[Y] = position.y - fall * age * age;
    pose[Rotation] = rotation + spin * age;
    pose[ScaleX] = baseScale.x * scale(age) * scaleX(age);
    pose[ScaleY] = baseScale.y * scale(age) * scaleY(age);
    pose[Opacity] = isAlive ? opacity(age) : 0;
}

Emission::Emission(Phrase& options, Vec2 origin, Vec2 scale) {
    const float zoom = takeNumber(options, "zoom", 1);
    const float points = zoom * kPointsPerUnit;
    count_ = static_cast<int>(takeNumber(options, "count", 1));
    area_ = takeSize(options, "area").value_or(engine::Size()) * points;
    angle_ = takeNumber(options, "angle", 90);
    spread_ = takeNumber(options, "spread", kFullTurn);
    from_ = takeNumber(options, "from", 0) * points;
    reach_ = takeNumber(options, "reach", 0) * points;
    variety_ = takeNumber(options, "vary", 0);
    aims_ = options.takeFlag("aim");
    tumbles_ = options.takeFlag("tumble");
    // Zoom enlarges the sprites and their distances, but not "at", which stays in plain units.
    common_ = {
        .life = takeNumber(options, "life", 1),
        .wraps = options.takeFlag("loop"),
        .start = origin + takePair(options, "at") * kPointsPerUnit,
        .fall = takeNumber(options, "fall", 0) * points,
        .rotation = takeNumber(options, "turn", 0),
        .spin = takeNumber(options, "spin", 0),
        .baseScale = scale * zoom,
        .path = EasedCurve::take(options, "path", "0,1~out"),
        .scale = EasedCurve::take(options, "scale", "1"),
        .scaleX = EasedCurve::take(options, "sx", "1"),
        .scaleY = EasedCurve::take(options, "sy", "1"),
        .opacity = EasedCurve::take(options, "opacity", "1"),
    };
    if (count_ > kMostSprites) throw PhraseError("more than " + std::to_string(kMostSprites) + " sprites");
    // The pose divides by the life, and a life above 1 would put births before the start of the
    // move.
    if (common_.life <= 0 || common_.life > 1)
        throw PhraseError("\"life\" is a share of the motion, above 0 and up to 1");
}

Flight Emission::flightOf(int index, engine::Random& random) const {
    const auto lessened = [&] { return 1 - variety_ * random.unit(); };
    const auto around = [&] { return random.unit() - 0.5f; };
    const auto number = static_cast<float>(index);
    const auto count = static_cast<float>(count_);

    // Each takes its own slice of the fan, so that a few sprites never bunch up on one side.
    const float slice = spread_ >= kFullTurn ? number / count : (number + 0.5f) / count - 0.5f;
    // A full turn leaves out its end, which would repeat its start: four sprites stand at 0, 90,
    // 180 and 270 degrees from the angle. A narrower fan is centred on it: three sprites over 90
    // degrees stand at -30, 0 and 30.
    const float degrees = angle_ + spread_ * (slice + variety_ * around() / count);
    const Vec2 direction = Vec2::fromAngle(engine::toRadians(degrees));
    // Births run 0, 0.618, 0.236 and so on, so neighbours in the fan do not appear one after
    // another. One or two sprites are simply spaced evenly.
    const float turnInLine = count_ > 2 ? std::fmod(number * kGoldenRatio, 1.f) : number / count;

    Flight flight = common_;
    // Without a loop every life must end within the move, so a life of 0.4 leaves births from 0 to
    // 0.6.
    flight.birth = turnInLine * (flight.wraps ? 1 : 1 - flight.life);
    // Across the width each sprite keeps to its own column; its height is random.
    flight.start += area_.at({(number + 0.5f + around()) / count - 0.5f, around()}) + direction * from_;
    flight.travel = direction * (reach_ * lessened());
    flight.baseScale *= lessened();
    if (aims_) flight.rotation -= degrees;
    if (tumbles_) {
        flight.rotation += kFullTurn * random.unit();
        // Odd sprites spin the other way.
        flight.spin *= index % 2 == 0 ? lessened() : -lessened();
    }
    return flight;
}

}  // namespace pack
