#pragma once

#include <string>
#include <vector>

#include "pack/draw/Drawing.h"
#include "pack/frame/Plan.h"

namespace pack {

/// A folder of the package and the scale of the pictures in it.
struct Definition {
    std::string folder;
    double pixelsPerUnit;

    bool operator==(const Definition&) const = default;
};

constexpr double kDesignWidth = 1620;
inline const std::vector<Definition> kDefinitions = {{"720P/", 720 / kDesignWidth}, {"1080P/", 1080 / kDesignWidth}};
/// Searched by every definition. What lies here is scaled by the code that shows it.
inline const std::string kSharedFolder = "720P-R/";

struct Frame {
    std::string name;
    Drawing drawing;
};

std::vector<Bitmap> renderAll(const std::vector<Frame>& frames, double pixelsPerUnit);

/// Frames side by side on one picture, neither trimmed nor turned.
struct Sheet {
    /// In pixels from the top left corner.
    struct Place {
        std::string name;
        int x, y, width, height;
    };

    Bitmap bitmap;
    /// In the order of the frames.
    std::vector<Place> places;

    /// Renders and packs. Throws PhraseError, which a job reports as its source's fault, when the frames do not fit.
    static Sheet pack(const std::vector<Frame>& frames, double pixelsPerUnit);
    /// Packs one finished bitmap for each frame.
    static Sheet pack(const std::vector<Frame>& frames, const std::vector<Bitmap>& bitmaps);

    /// The frame list that the engine's frame cache reads. `textureFile` is a name in the list's own folder.
    Bytes frameList(const std::string& textureFile) const;
};

/// A line for each frame that paints the face of a plate: its name, then a tab before each face, as shares of the
/// frame's sides from its lower left corner.
std::string faceList(const std::vector<Frame>& frames);

/// A line for each text of the game that a frame letters: the frame's name, then a tab before its font size and the
/// size that English is set at in the same box, as shares of the frame's height, and before each of its lines.
std::string letteringList(const std::vector<Frame>& frames);

/// Job inputs that cover these frames' names and pixels, and the texture key.
std::string fingerprint(const std::vector<Frame>& frames, const Settings& settings);

/// The file form follows from the ending of `path`: ".png", ".webp" or ".pvr.ccz".
Output encodePicture(const std::string& path, const Bitmap& bitmap, const Settings& settings);
/// Lossy WebP without alpha, for large soft paintings such as the map, which would be many times larger lossless.
Output encodePainting(const std::string& path, const Bitmap& bitmap);

}  // namespace pack
