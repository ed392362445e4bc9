#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "pack/frame/Json.h"
#include "pack/frame/Plan.h"

namespace pack {

/// Where `levels/introductions.json` lists a kind: "elements" by type, "locks" by the lock digit, "covers" by kind and
/// "features" by name.
struct KindKey {
    const char* section;
    const char* key;
};

/// The level that first shows each kind of obstacle and tile feature, with its tutorial. A derived level uses a kind
/// only from there on, and one that the table does not list not at all.
class Introductions {
public:
    static Introductions read(const Sources& sources);
    static Introductions parse(const Json& table);

    bool knows(KindKey kind, std::int64_t number) const;

private:
    std::map<std::string, std::int64_t> first_;
};

}  // namespace pack
