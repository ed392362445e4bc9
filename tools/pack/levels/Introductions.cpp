/*
 * Reads the level at which each kind is introduced and answers whether a level of a given number
 * may use it, with "section/key" texts such as "locks/4" as the map's keys.
 */
#include "pack/levels/Introductions.h"

namespace pack {
namespace {

constexpr char kTableFile[] = "levels/introductions.json";

std::string nameOf(std::string_view section, std::string_view key) {
    return std::string(section) + "/" + std::string(key);
}

}  // namespace

Introductions Introductions::read(const Sources& sources) {
    return sources.has(kTableFile) ? parse(sources.readJson(kTableFile)) : Introductions();
}

Introductions Introductions::parse(const Json& table) {
    table.allowOnly({"elements", "locks", "covers", "features"});
    Introductions introductions;
    for (const auto& [section, kinds] : table.members()) {
        for (const auto& [key, level] : kinds.members()) introductions.first_[nameOf(section, key)] = level.integer();
    }
    return introductions;
}

// The introducing level itself counts: a kind listed at 20 is known at 20 but not at 19. Without a
// table file nothing is known.
bool Introductions::knows(KindKey kind, std::int64_t number) const {
    const auto found = first_.find(nameOf(kind.section, kind.key));
    return found != first_.end() && found->second <= number;
}

}  // namespace pack
