#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "pack/frame/Plan.h"

namespace pack {

constexpr int kSampleRate = 44100;

inline std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

/// Stereo sound in memory, and what is done to it after the notes have been played.
class Recording {
public:
    /// `pan` runs from -1, left, to 1.
    void mix(const std::vector<float>& samples, double atSeconds, double gain, double pan);
    /// Adds that share of the echo of a small hall.
    void addRoom(double share);
    /// Folds what rings on past that length back onto the start, so that it repeats without a seam.
    void closeLoop(double seconds);
    /// Cuts off the inaudible end, with a short fade.
    void trimEnd();
    /// Brings the loudest tenth of a second to that many decibels, unless a peak would then come near clipping.
    void setLevel(double decibels);

    /// The file form follows from the ending of `path`: ".ogg" or ".mp3". Throws PhraseError.
    Bytes encode(std::string_view path) const;

private:
    float peak() const;

    /// Left and right by turns.
    std::vector<float> samples_;
};

}  // namespace pack
