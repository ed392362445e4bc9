#pragma once

#include <string>
#include <vector>

#include "pack/draw/Sheet.h"
#include "pack/draw/Studio.h"

namespace pack {

/// One thing that art/ describes, with its drawings composed.
struct Artwork {
    enum class Kind { Sheet, Picture, Font, Sample };

    Kind kind;
    /// The picture's file, a sheet's texture or a font's description, without the definition's folder.
    std::string path;
    Json source;
    std::vector<Definition> definitions;
    /// A picture has one. A font's frames are named by the letter or word that they show.
    std::vector<Frame> frames;
    /// Where each frame was written.
    std::vector<Json> rows;
    double fontSize = 0;
};

std::vector<Artwork> readArt(const Sources& sources, const Studio& studio, const Texts& texts);

/// "Common/Common" for "Common/Common.pvr.ccz".
std::string withoutEnding(const std::string& path);
std::string fileName(const std::string& path);

}  // namespace pack
