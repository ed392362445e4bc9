/*
 * Holds a stereo sound as interleaved floats and carries it from mixed notes to an encoded file.
 * Notes are added by mix, addRoom lengthens the sound by its echo, closeLoop or trimEnd settles
 * its length, and setLevel scales the result. The level has to come last, since the earlier steps
 * change loudness and peak. Encoding goes through libsndfile into memory, and Ogg output then gets
 * a fixed serial number.
 */
#include "pack/sound/Recording.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <numeric>

#include "pack/frame/Phrase.h"
#include "pack/sound/OggPages.h"

namespace pack {
namespace {

constexpr std::size_t kChannels = 2;
/// Every sound is a stream of its own, so one number serves them all.
constexpr std::uint32_t kOggStreamSerial = 1;
/// Lossy coding moves peaks by a decibel or so, and several effects sound at once.
constexpr double kHighestPeak = 0.7;
/// As a share of the peak: 54 decibels below it.
constexpr float kInaudible = 0.002f;

// Always even, so an offset made with it begins on a left sample.
std::size_t interleavedCount(double seconds) {
    return sampleCount(seconds) * kChannels;
}

/// Four delay lines that feed one another and lose their treble on every round.
class Room {
public:
    // Long enough for the echo to die: the longest line goes round some 32 times in 2 s, and 0.78
    // to that power is below 0.001.
    static constexpr double kTailSeconds = 2;

    std::array<float, kChannels> echo(float input) {
        // Each diffuser is an all-pass filter: it smears a click into many without favouring a
        // pitch. The oldest sample is read twice before push overwrites it.
        for (Line& diffuser : diffusers_) {
            const float fed = input + diffuser.oldest() * kDiffusion;
            input = diffuser.oldest() - fed * kDiffusion;
            diffuser.push(fed);
        }
        // Moves each value halfway to the new sample, a simple low-pass. All four are needed
        // before any line is fed.
        for (std::size_t i = 0; i < lines_.size(); ++i) dulled_[i] += (lines_[i].oldest() - dulled_[i]) * kTreble;
        // Taking half the sum from each of four values mixes the lines without changing their
        // energy: 1, 0, 0, 0 becomes 0.5, -0.5, -0.5, -0.5. Only the low-pass and kFeedback, which
        // must stay below 1, make the echo fade.
        const float shared = std::accumulate(dulled_.begin(), dulled_.end(), 0.f) / 2;
        for (std::size_t i = 0; i < lines_.size(); ++i) lines_[i].push(input + (dulled_[i] - shared) * kFeedback);
        // Holds the echo alone, without the direct sound, and is silent until the shortest line
        // has come round, after 1493 samples or about 34 ms.
        return {(dulled_[0] - dulled_[2]) / 2, (dulled_[1] - dulled_[3]) / 2};
    }

private:
    static constexpr float kDiffusion = 0.6f;
    static constexpr float kTreble = 0.5f;
    static constexpr float kFeedback = 0.78f;

    // A ring buffer, silent at first. `position` marks the sample pushed longest ago, which is
    // also the next to be overwritten.
    struct Line {
        std::vector<float> samples;
        std::size_t position = 0;

        explicit Line(std::size_t length) : samples(length) {}
        float oldest() const { return samples[position]; }
        void push(float sample) {
            samples[position] = sample;
            position = (position + 1) % samples.size();
        }
    };

    // Prime lengths keep the echoes from falling on one another.
    std::array<Line, 3> diffusers_{Line(149), Line(367), Line(587)};
    std::array<Line, 4> lines_{Line(1493), Line(1871), Line(2293), Line(2719)};
    std::array<float, 4> dulled_{};
};

/// A file in memory for the encoder to write to.
struct MemoryFile {
    Bytes bytes;
    sf_count_t position = 0;

    static MemoryFile& of(void* file) { return *static_cast<MemoryFile*>(file); }

    static SF_VIRTUAL_IO operations() {
        return {
            .get_filelen = [](void* file) -> sf_count_t { return std::ssize(of(file).bytes); },
            .seek = [](sf_count_t offset, int whence, void* file) { return of(file).seek(offset, whence); },
            .read = [](void*, sf_count_t, void*) -> sf_count_t { return 0; },
            .write = [](const void* data, sf_count_t count, void* file) { return of(file).write(data, count); },
            .tell = [](void* file) { return of(file).position; },
        };
    }

    sf_count_t seek(sf_count_t offset, int whence) {
        return position = offset + (whence == SEEK_CUR ? position : whence == SEEK_END ? std::ssize(bytes) : 0);
    }

    sf_count_t write(const void* data, sf_count_t count) {
        // Grows the file only when writing past its end, so an encoder may seek back and
        // overwrite: 2 bytes written at 4 in a file of 10 leave it at 10.
        bytes.resize(std::max<std::size_t>(bytes.size(), position + count));
        std::copy_n(static_cast<const std::uint8_t*>(data), count, bytes.begin() + position);
        position += count;
        return count;
    }
};

int formatOf(std::string_view path) {
    if (path.ends_with(".ogg")) return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    if (path.ends_with(".mp3")) return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    throw PhraseError("a sound's file ends in .ogg or .mp3");
}

}  // namespace

void Recording::mix(const std::vector<float>& samples, double atSeconds, double gain, double pan) {
    // Maps pan to a quarter circle, so the squares of both gains add up to the same power
    // everywhere: the middle gives each side about 0.707, and -1 gives the left all.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const auto left = static_cast<float>(gain * std::cos(angle));
    const auto right = static_cast<float>(gain * std::sin(angle));
    // `atSeconds` must not be negative, as the count is unsigned; Melody refuses such notes.
    std::size_t position = interleavedCount(atSeconds);
    samples_.resize(std::max(samples_.size(), position + samples.size() * kChannels));
    for (const float sample : samples) {
        samples_[position++] += sample * left;
        samples_[position++] += sample * right;
    }
}

void Recording::addRoom(double share) {
    // Lengthened first, so that the room is fed silence after the last note and can ring out.
    samples_.resize(samples_.size() + interleavedCount(Room::kTailSeconds));
    Room room;
    for (std::size_t i = 0; i < samples_.size(); i += kChannels) {
        const auto [left, right] = room.echo((samples_[i] + samples_[i + 1]) / 2);
        samples_[i] += left * static_cast<float>(share);
        samples_[i + 1] += right * static_cast<float>(share);
    }
}

void Recording::closeLoop(double seconds) {
    const std::size_t length = interleavedCount(seconds);
    // With a loop of 4 s, what sounds at 5.5 s is added at 1.5 s. The length must not be zero,
    // which the caller checks. A shorter recording is padded with silence.
    for (std::size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
    samples_.resize(length);
}

float Recording::peak() const {
    float highest = 0;
    for (const float sample : samples_) highest = std::max(highest, std::abs(sample));
    return highest;
}

void Recording::trimEnd() {
    constexpr double kFadeSeconds = 0.03;
    const float floor = peak() * kInaudible;
    const auto lastHeard =
        std::find_if(samples_.rbegin(), samples_.rend(), [=](float s) { return std::abs(s) > floor; });
    const std::size_t fade = interleavedCount(kFadeSeconds);
    // Keeps everything up to the last audible sample, in whole pairs, and adds the fade behind it,
    // so the fade falls on the quiet remainder. A silent recording is left with the fade's length
    // of zeros, which setLevel then rejects.
    samples_.resize(static_cast<std::size_t>(samples_.rend() - lastHeard) / kChannels * kChannels + fade);
    for (std::size_t i = 0; i < fade; ++i) samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void Recording::setLevel(double decibels) {
    constexpr double kWindowSeconds = 0.1;
    const std::size_t window = interleavedCount(kWindowSeconds);
    double energy = 0;
    double mostEnergy = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // A running sum: the newest sample enters and the one a window ago leaves. A sound shorter
        // than the window is still divided by the full window later, so it counts as quieter.
        energy += std::pow(samples_[i], 2) - (i < window ? 0 : std::pow(samples_[i - window], 2));
        mostEnergy = std::max(mostEnergy, energy);
    }
    // The negated comparison and the finiteness test also catch sums that have become NaN.
    if (!(mostEnergy > 0) || !std::isfinite(energy)) throw PhraseError("this sound is silent");
    const double loudness = std::sqrt(mostEnergy / static_cast<double>(window));
    // At -18 decibels the target is about 0.126. A loudness of 0.05 asks for a gain of 2.5, but a
    // peak of 0.4 allows only 0.7 / 0.4 = 1.75, and the smaller one wins.
    const double gain = std::min(std::pow(10, decibels / 20) / loudness, kHighestPeak / peak());
    for (float& sample : samples_) sample *= static_cast<float>(gain);
}

Bytes Recording::encode(std::string_view path) const {
    // The Vorbis encoder copies each block onto the stack.
    constexpr std::size_t kBlock = 8192;
    // Declared before the encoder, which writes to it until closed, and so destroyed after it.
    MemoryFile file;
    SF_VIRTUAL_IO operations = MemoryFile::operations();
    SF_INFO form{.samplerate = kSampleRate, .channels = kChannels, .format = formatOf(path)};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> encoder(sf_open_virtual(&operations, SFM_WRITE, &form, &file),
                                                          sf_close);
    if (!encoder) throw PhraseError(std::string("cannot encode: ") + sf_strerror(nullptr));
    for (std::size_t start = 0; start < samples_.size(); start += kBlock) {
        const auto count = static_cast<sf_count_t>(std::min(kBlock, samples_.size() - start));
        if (sf_write_float(encoder.get(), &samples_[start], count) != count)
            throw PhraseError(sf_strerror(encoder.get()));
    }
    // Closing writes out what the encoder still holds, so the bytes are complete only after this.
    encoder.reset();
    if ((form.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG) renumberOggStream(file.bytes, kOggStreamSerial);
    return std::move(file.bytes);
}

}  // namespace pack
