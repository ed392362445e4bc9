#pragma once

#include <cstdint>
#include <vector>

#include "pack/frame/Phrase.h"

namespace pack {

/// An instrument: sine partials and a band of noise, which share one pitch and one envelope. See docs/content.md.
class Voice {
public:
    /// Takes its options out of the phrase. Throws PhraseError.
    explicit Voice(Phrase& options);

    /// One note that is held for so long. The same seed gives the same noise.
    std::vector<float> play(double hertz, double seconds, std::uint32_t seed) const;

private:
    struct Layer {
        /// Of the note's frequency.
        double ratio;
        double level;
        /// The seconds in which it falls to about a third; 0 holds it.
        double decay;
    };

    /// The pitch and the envelope of a note, sample by sample.
    struct Course {
        std::vector<double> hertz;
        std::vector<double> gain;
    };

    static std::vector<Layer> takeLayers(Phrase& options, std::string_view key);
    Course courseOf(double hertz, double seconds) const;
    static void addPartial(const Layer& partial, const Course& course, std::vector<float>& samples);
    void addNoise(const Layer& band, const Course& course, std::uint32_t seed, std::vector<float>& samples) const;

    std::vector<Layer> partials_;
    std::vector<Layer> noises_;
    double sharpness_;
    double crackle_;
    double attack_;
    double release_;
    double glide_;
    double glideTime_;
    double bend_;
    double vibrato_;
    double vibratoRate_;
};

}  // namespace pack
