#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A fresh, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// The full path of something in the folder; without a name, the folder's own, with its closing slash.
    std::string path(std::string_view name = {}) const { return path_ + std::string(name); }
    /// Writes a file, and the folders above it. Returns its full path.
    std::string write(std::string_view name, std::string_view contents) const;

private:
    std::string path_;
};

/// A temporary folder that is the engine's writable folder: a fresh installation of the game.
class DataFolder : public TemporaryFolder {
public:
    DataFolder();
};

}  // namespace engine
