#pragma once

#include <string>

#include "pack/frame/Plan.h"

namespace pack {

/// For each kind that the introductions list, its level and the number of derived main levels that use it in each
/// section of the map, as a table of docs/levels.md; a kind that a section after its introduction lacks is named
/// beneath it.
struct KindsTable {
    std::string text;
    /// The sections after a kind's introduction that lack it, for all kinds together.
    int gaps;
};
KindsTable kindsTable(const Sources& sources);

/// Rewrites the table in a document, between the lines that mark it; gives the kinds that some section lacks.
int writeKindsTable(const std::string& contentFolder, const std::string& documentPath);

}  // namespace pack
