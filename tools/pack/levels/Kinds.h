#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "pack/levels/LevelDraft.h"

namespace pack {

/// What a derived level may put on its board once a hand-made level has shown it to the player.
enum class Kind {
    Crate,
    Coconut,
    Drink,
    Bubble,
    Chain,
    IceLock,
    GrapeJam,
    Carpet,
    Water,
    Grass,
    Cloud,
    Conveyor,
    SidewaysGravity,
    TallBoard,
};
constexpr std::size_t kKindCount = static_cast<std::size_t>(Kind::TallBoard) + 1;

/// The first hand-made level that holds each kind; a kind that none holds is never derived.
class Introductions {
public:
    void learnFrom(std::int64_t number, const LevelDraft& level);
    /// Whether a level of that number may use the kind.
    bool knows(Kind kind, std::int64_t number) const;
    std::optional<std::int64_t> levelOf(Kind kind) const;

private:
    std::array<std::optional<std::int64_t>, kKindCount> first_{};
};

}  // namespace pack
