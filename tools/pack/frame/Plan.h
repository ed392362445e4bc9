#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/frame/Json.h"

namespace pack {

using Bytes = std::vector<std::uint8_t>;

inline Bytes toBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// A file of the package, by its path from the package root.
struct Output {
    std::string path;
    Bytes bytes;
};
using Outputs = std::vector<Output>;

/// One piece of work. It runs on any thread, and only when the cache holds no result for its inputs.
struct Job {
    /// The source that the job comes from, for messages.
    Json source;
    /// Everything that the outputs and their paths depend on, apart from the step's own code.
    std::string inputs;
    std::function<Outputs()> run;
};

struct Settings {
    std::string archiveKey;
    /// All zero leaves textures unscrambled.
    std::array<std::uint32_t, 4> textureKey{};
};

/// The content folder. Paths are relative to it.
class Sources {
public:
    explicit Sources(std::string folder) : folder_(std::move(folder)) {}

    /// The files with this ending in and below a folder, sorted.
    std::vector<std::string> list(const std::string& folder, std::string_view ending) const;
    std::string pathOf(const std::string& path) const;
    bool has(const std::string& path) const;
    std::string read(const std::string& path) const;
    Json readJson(const std::string& path) const { return Json::parse(read(path), path); }

private:
    std::string folder_;
};

class Studio;
class Texts;

/// What a step reads from and adds its jobs to. Planning runs on every build, so anything slow belongs in a job.
/// The plan and all that it refers to outlive the jobs.
struct Plan {
    const Sources& sources;
    const Settings& settings;
    const Texts& texts;
    const Studio& studio;
    std::vector<Job> jobs;
    /// Printed after the build; they do not stop it.
    std::vector<std::string> warnings;
};

/// Calls `work(0)` to `work(count - 1)` on the idle cores and passes on the exception of the lowest index.
/// Jobs may use it too.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

/// SHA-256 in hexadecimal.
std::string digest(std::string_view data);

}  // namespace pack
