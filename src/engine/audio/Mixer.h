#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

struct Mix_Chunk;

namespace engine {

/// The open sound device with its decoded effects. `Audio` is its only user; it takes full paths and has no lock.
class Mixer {
public:
    static constexpr int kChannelCount = 32;

    /// Null when the machine has no sound device.
    static std::unique_ptr<Mixer> open();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Null, and logged, when the file cannot be decoded.
    Mix_Chunk* loadEffect(const std::string& path);
    void unloadEffect(const std::string& path) { effects_.erase(path); }
    /// The channel that plays it. Nothing when it cannot be decoded or every channel is taken.
    std::optional<int> playEffect(const std::string& path, bool loop, float volume);
    void setPaused(int channel, bool paused);
    void stop(int channel);
    /// A paused channel is busy too.
    bool isBusy(int channel) const;

    bool playMusic(const std::string& path, bool loop);
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);
    void stopMusic() { music_.reset(); }
    bool hasMusic() const;

private:
    struct Music;

    Mixer();

    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects_;
    std::shared_ptr<Music> music_;
};

}  // namespace engine
