#pragma once

#include <string>
#include <utility>

namespace plumvale {

/// Keeps a sprite sheet loaded for as long as it lives: `ScopedSheet sheet_{"Alert/GiftAlert"};`. The sheet goes with
/// its last holder, so a dialog that closes never takes frames from one that is still open.
class ScopedSheet {
public:
    explicit ScopedSheet(std::string key);
    ScopedSheet(ScopedSheet&& other) noexcept : key_(std::exchange(other.key_, {})) {}
    ScopedSheet& operator=(ScopedSheet other) noexcept {
        std::swap(key_, other.key_);
        return *this;
    }
    ~ScopedSheet();

private:
    std::string key_;
};

}  // namespace plumvale
