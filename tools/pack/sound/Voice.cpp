/*
 * Turns a note into samples by summing sine partials and filtered noise over one shared course.
 * The constructor takes the instrument's options out of a phrase; play() then works out the pitch
 * and gain of each sample, and each layer adds itself to the same buffer. A layer brings its own
 * ratio, level and decay, while attack, release and pitch movement come from the course. The sum
 * is neither scaled nor clipped here.
 */
#include "pack/sound/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/system/Random.h"
#include "pack/frame/Options.h"
#include "pack/sound/Recording.h"

namespace pack {
namespace {

using std::numbers::pi;

constexpr double kSemitones = 12;
/// Anything higher is left out: it is shrill, and would soon fold back as a false tone.
constexpr double kHighestHertz = 14000;
constexpr double kFadedOut = 1e-4;

/// What a level is multiplied by on each sample.
double decayFactor(double seconds) {
    // After `seconds` the factors have multiplied to 1/e, about 0.37. Zero cannot be divided by,
    // so it means no decay.
    return seconds > 0 ? std::exp(-1 / (seconds * kSampleRate)) : 1;
}

/// From 0 to 1 without a corner, which would click.
double ramp(double share) {
    return share >= 1 ? 1 : share * share * (3 - 2 * share);
}

}  // namespace

Voice::Voice(Phrase& options)
    : partials_(takeLayers(options, "tones")),
      noises_(takeLayers(options, "noise")),
      sharpness_(takeNumber(options, "q", 2)),
      crackle_(takeNumber(options, "crackle", 0)),
      attack_(takeNumber(options, "attack", 0.003f)),
      release_(takeNumber(options, "release", 0.08f)),
      glide_(takeNumber(options, "glide", 0)),
      glideTime_(takeNumber(options, "glideTime", 0.03f)),
      bend_(takeNumber(options, "bend", 0)),
      vibrato_(takeNumber(options, "vibrato", 0)),
      vibratoRate_(takeNumber(options, "vibratoRate", 5)) {
    // These four are divisors further on. A layer's decay may be 0, since decayFactor() handles
    // that itself.
    if (std::min({sharpness_, attack_, release_, glideTime_}) <= 0) {
        throw PhraseError("q, attack, release and glideTime must be above 0");
    }
}

std::vector<Voice::Layer> Voice::takeLayers(Phrase& options, std::string_view key) {
    std::vector<Layer> layers;
    const auto list = options.take(key);
    for (const std::string& text : list ? split(*list, ',') : std::vector<std::string>()) {
        const std::vector<std::string> numbers = split(text, ':');
        if (numbers.size() != 3) throw PhraseError("write \"" + text + "\" as ratio:level:decay");
        layers.push_back({evaluate(numbers[0], {}), evaluate(numbers[1], {}), evaluate(numbers[2], {})});
    }
    return layers;
}

Voice::Course Voice::courseOf(double hertz, double seconds) const {
    const double length = seconds + release_;
    Course course;
    for (std::size_t i = 0; i < sampleCount(length); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // The bend grows evenly and is complete only at the end of the release. The glide starts
        // at its full offset and dies away: 12 semitones with a glideTime of 0.03 are down to 4.4
        // after 0.03 s.
        double semitones = bend_ * time / length;
        if (glide_ != 0) semitones += glide_ * std::exp(-time / glideTime_);
        if (vibrato_ != 0) semitones += vibrato_ * std::sin(2 * pi * vibratoRate_ * time);
        course.hertz.push_back(hertz * std::exp2(semitones / kSemitones));
        // The two ramps multiply, so a note held for less than its attack never reaches full gain.
        course.gain.push_back(ramp(time / attack_) * ramp((length - time) / release_));
    }
    return course;
}

void Voice::addPartial(const Layer& partial, const Course& course, std::vector<float>& samples) {
    const double decay = decayFactor(partial.decay);
    double level = partial.level;
    double turns = 0;
    for (std::size_t i = 0; i < samples.size() && level > kFadedOut; ++i, level *= decay) {
        const double hertz = course.hertz[i] * partial.ratio;
        // The phase is summed step by step because the pitch moves; the sine of time times the
        // current pitch would jump. Dropping whole turns keeps the float given to the sine small
        // and so precise.
        turns += hertz / kSampleRate;
        turns -= std::floor(turns);
        // Phase and level still advance, so a partial that sweeps back below the limit resumes
        // where it would have been.
        if (hertz > kHighestHertz) continue;
        samples[i] += std::sin(static_cast<float>(2 * pi * turns)) * static_cast<float>(level * course.gain[i]);
    }
}

void Voice::addNoise(const Layer& band, const Course& course, std::uint32_t seed, std::vector<float>& samples) const {
    constexpr double kGrainSeconds = 0.004;
    engine::Random random(seed);
    const double decay = decayFactor(band.decay);
    const double grainDecay = crackle_ > 0 ? decayFactor(kGrainSeconds) : 1;
    double level = band.level;
    double grain = 1;
    // A state-variable band-pass in its trapezoidal form, which stays stable while its centre sweeps.
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size() && level > kFadedOut; ++i, level *= decay, grain *= grainDecay) {
        // `crackle_` is the average number of grains a second, each setting off a new burst of
        // random strength that fades within milliseconds. At 0 the grain stays 1 and the noise is
        // steady.
        if (crackle_ > 0 && random.unit() < crackle_ / kSampleRate) grain = random.floatBetween(0.5f, 1.5f);
        const double tuning = std::tan(pi * std::min(course.hertz[i] * band.ratio, kHighestHertz) / kSampleRate);
        const double input = random.floatBetween(-1, 1) * grain;
        // This needs both states as the last sample left them, so they are updated only
        // afterwards.
        const double passed = (bandState + tuning * (input - lowState)) / (1 + tuning * (tuning + 1 / sharpness_));
        lowState += 2 * tuning * passed;
        bandState = 2 * passed - bandState;
        // A narrower band lets less through; this keeps it as loud as a partial of the same level.
        const double makeUp = 1 / std::sqrt(tuning * sharpness_);
        samples[i] += static_cast<float>(passed * makeUp * level * course.gain[i]);
    }
}

std::vector<float> Voice::play(double hertz, double seconds, std::uint32_t seed) const {
    const Course course = courseOf(hertz, seconds);
    std::vector<float> samples(course.gain.size());
    for (const Layer& partial : partials_) addPartial(partial, course, samples);
    // Each band gets the next seed, or bands would all filter the same noise.
    for (const Layer& band : noises_) addNoise(band, course, seed++, samples);
    return samples;
}

}  // namespace pack
