#pragma once

#include <cstdint>
#include <string>

#include "engine/system/Random.h"

namespace plumvale {

/// Damages data the ways that disks, old versions and careless hands do, the same way for the same seed.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : random_(seed) {}

    /// Cut short, or with a few bytes flipped.
    std::string damaged(std::string bytes);
    /// Still valid JSON, with one to three values changed: a member missing, a value of another kind, or a number at
    /// the edge of what it can hold. Text that is not JSON comes back as it was.
    std::string reshaped(const std::string& json);

    /// Either of the two, one time in three `damaged`.
    std::string anyway(const std::string& json);

    engine::Random& random() { return random_; }

private:
    engine::Random random_;
};

/// Deciphers a save file, changes it `anyway` and enciphers it again.
void mutateSave(const std::string& path, Mutator& mutator);

}  // namespace plumvale
