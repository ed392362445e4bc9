#pragma once

#include <string>
#include <vector>

namespace engine {

/// Sound effects and one piece of music, by package file name. Safe from any thread.
///
/// Until a host opens the device nothing is decoded or heard, but all else holds: ids are handed out, the music's state
/// is kept, and a file that the package lacks is reported. The empty name plays nothing and is not reported.
class Audio {
public:
    static constexpr int kNoEffect = -1;

    /// False when the machine has no sound device; the game then goes on in silence.
    static bool openDevice();
    /// Stops everything, drops what was loaded and closes the device.
    static void shutDown();

    /// The id by which to pause or stop the effect, or `kNoEffect`. The id of one that has ended is ignored.
    static int playEffect(const std::string& file, bool loop = false, float volume = 1);
    static void pauseEffect(int id);
    static void resumeEffect(int id);
    static void stopEffect(int id);
    /// False once paused, stopped or over. Without a device only a looping effect lasts.
    static bool isEffectPlaying(int id);
    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);

    /// Replaces the music, from its start.
    static void playMusic(const std::string& file, bool loop = true);
    static void pauseMusic();
    static void resumeMusic();
    static void stopMusic();
    static bool isMusicPlaying();
    /// The file that is playing or paused, or the empty text.
    static std::string musicFile();
    /// Music is streamed, so this only checks that the file is there.
    static void preloadMusic(const std::string& file);
    /// From 0 to 1. It outlasts a change of music.
    static void setMusicVolume(float volume);
    static float musicVolume();

    /// Nothing is heard in the background. What was paused by itself stays paused on return.
    static void enterBackground();
    static void enterForeground();
    static bool isInBackground();

    /// The last few hundred files that were started, effects and music, oldest first.
    static std::vector<std::string> history();
    static void clearHistory();
};

}  // namespace engine
