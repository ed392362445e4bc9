/*
 * Prepares the process that the fuzz targets share and enciphers their input. Function-local
 * statics hold the setup, so repeated calls cost nothing and the writable folder lasts until exit.
 * Saves are therefore shared from input to input unless a target erases them.
 */
#include "fuzz/Input.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "core/BuildSettings.h"
#include "core/archive/VTEncryptRC4.h"
#include "core/values/VTData.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"

namespace plumvale::fuzz {
namespace {

/// Saturday, 26 December 2026, at noon UTC, as the driver starts.
constexpr double kStartTime = 1798286400;

/// The package of this build, unless PLUMVALE_PACKAGE names another, as for a fuzz build without one.
std::string packageFolder() {
    const char* chosen = std::getenv("PLUMVALE_PACKAGE");
    return chosen ? chosen : PACKAGE_FOLDER;
}

// Owns the folder on disk; a copy would remove it a second time, hence no copying.
class WritableFolder {
public:
    WritableFolder() : path_(std::filesystem::temp_directory_path() / "plumvale-fuzz-XXXXXX") {
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
        // Added only now because mkdtemp needs the name to end in the X's, which it replaces in
        // place. Callers append file names directly.
        path_ += '/';
        engine::Files::setWritableFolder(path_);
    }
    WritableFolder(const WritableFolder&) = delete;
    WritableFolder& operator=(const WritableFolder&) = delete;
    ~WritableFolder() { std::filesystem::remove_all(path_); }

private:
    std::string path_;
};

}  // namespace

std::string enciphered(std::string_view text) {
    // Encrypted in place, so the same object then yields the result.
    VTData* data = VTData::create(text);
    VTEncryptRC4::encrypt(data, kGameEncryptKey);
    return data->asString();
}

void useThePackage() {
    static const WritableFolder folder;
    static const bool started = [] {
        engine::Files::setPackageRoot(packageFolder());
        engine::Clock::useVirtual(kStartTime);
        return true;
    }();
    std::ignore = started;
}

}  // namespace plumvale::fuzz
