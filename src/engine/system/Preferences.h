#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// A few numbers kept by name in the writable folder, for the host's stand-ins and for tools. The player's progress
/// belongs in the save files. The values live in memory, read once for each writable folder, and a thread of their own
/// writes them, as a phone's preferences apply: a set is read back at once, and the file follows without a frame
/// waiting for the disk. The file is replaced whole, so a kill loses at most the sets not yet written, and never leaves
/// it half written. Engine thread only, unless said otherwise.
class Preferences {
public:
    /// When the writer writes.
    enum class Pace {
        /// As soon as it can, on its own thread: a phone and the window.
        Free,
        /// Each set at once, while the game waits, so that the file holds every set and a run's file steps fall where
        /// they fell before: the default on the virtual clock.
        Lockstep,
    };
    static void setPace(Pace pace);

    static int getInt(std::string_view key, int fallback = 0);
    /// Changes the value at once and hands the whole store to the writer. A set that changes nothing writes nothing.
    static void setInt(const std::string& key, int value);

    /// Runs `work` once the writer is done with every value set so far: at once when nothing waits, or else on the
    /// engine thread at the start of a step after the writer is done. `written` says whether they are all on disk; when
    /// a write failed they are not, and whatever leans on them lasting must not go ahead.
    static void afterWriting(std::function<void(bool written)> work);
    /// Waits until every value set so far has been written, for `seconds` at most, and writes again what the disk
    /// refused before. False when something is left unwritten.
    static bool flush(double seconds);
};

}  // namespace engine
