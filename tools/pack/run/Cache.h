#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pack/frame/Plan.h"

namespace pack {

/// Finished jobs, each a folder named by its key. An entry appears whole or not at all and never changes, so any number
/// of builds can share the cache.
class Cache {
public:
    struct File {
        std::string packagePath;
        std::filesystem::path stored;
    };

    explicit Cache(std::filesystem::path folder);

    bool has(const std::string& key) const;
    /// Runs `make` unless another build stores the entry first.
    void fill(const std::string& key, const std::function<Outputs()>& make) const;
    std::vector<File> files(const std::string& key) const;

private:
    std::filesystem::path folder_;
};

}  // namespace pack
