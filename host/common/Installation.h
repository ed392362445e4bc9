#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/system/OwnFile.h"

namespace host {

/// The game's two places on this machine: its package, beside the program, and its data folder, which no second game
/// can open for as long as this exists.
class Installation {
public:
    /// Hands both to the engine. An empty `dataFolder` is a new, temporary one. Null after one line on standard error,
    /// which `whyNot` is given too where the caller has another way to tell the player.
    static std::unique_ptr<Installation> open(std::string dataFolder, std::string* whyNot = nullptr);
    /// $XDG_DATA_HOME/plumvale.
    static std::string defaultDataFolder();

    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    ~Installation();

private:
    Installation() = default;
    bool holdDataFolder(const std::string& folder, std::string* whyNot);
    /// Opens the lock's file as every file of the folder is opened, without locking it yet.
    bool lockTheFolder(const std::string& folder);

    /// Held, and locked, for as long as the game has the folder.
    std::optional<engine::OwnFile> lockFile_;
    std::string temporaryFolder_;
};

}  // namespace host
