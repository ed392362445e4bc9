#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/values/VTDictionary.h"

namespace plumvale {

class LevelCfg;
enum class LevelType;

/// The level files. A pack is deciphered when the first of its levels is asked for. A level is built once for as long
/// as something holds it: a long session visits thousands, and a built level weighs a hundred times its dictionary.
/// A level that no pack holds comes from the developers' plain files, if the package has them; else it is null.
class LevelPacks {
public:
    /// `sectionID` names the pack to look in.
    LevelCfg* mainLevel(int levelID, std::optional<int> sectionID);
    /// Pack B replaces only some levels, and has no fallback.
    LevelCfg* packBLevel(int levelID);
    LevelCfg* challengeLevel(int challenge, int level);
    LevelCfg* dreamlandLevel(int level);

private:
    /// Where one level is found. An empty file name is not tried.
    struct Source {
        LevelType type;
        int levelID;
        std::string key;
        std::string pack;
        std::string developmentFile;
    };

    /// Levels by key: as the packs hold them, and built.
    struct Shelf {
        VTDictionary dictionaries;
        std::map<std::string, Weak<LevelCfg>> levels;

        LevelCfg* find(const Source& source);
        VTDictionary* findDictionary(const Source& source);
    };

    Shelf regular_;
    std::optional<Shelf> packB_;
};

}  // namespace plumvale
