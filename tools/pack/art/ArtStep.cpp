#include <cstdio>

#include "pack/art/BitmapFont.h"
#include "pack/art/Catalogue.h"
#include "ui/layout/FaceTable.h"

namespace pack {
namespace {

Outputs make(const Artwork& artwork, const Definition& definition, const Settings& settings) {
    if (artwork.kind == Artwork::Kind::Font) return makeBitmapFont(artwork, definition, settings);
    const std::string path = definition.folder + artwork.path;
    if (artwork.kind == Artwork::Kind::Picture) {
        return {encodePicture(path, artwork.frames.front().drawing.render(definition.pixelsPerUnit), settings)};
    }
    const Sheet sheet = Sheet::pack(artwork.frames, definition.pixelsPerUnit);
    return {{withoutEnding(path) + ".plist", sheet.frameList(fileName(path))},
            encodePicture(path, sheet.bitmap, settings)};
}

/// A line for each picture or frame that paints a face.
std::string faceTable(const std::vector<std::shared_ptr<const Artwork>>& artworks) {
    std::string table;
    for (const auto& artwork : artworks) {
        if (artwork->kind == Artwork::Kind::Font) continue;
        for (const Frame& frame : artwork->frames) {
            const std::vector<FaceBox> faces = frame.drawing.faces();
            if (faces.empty()) continue;
            table += frame.name;
            for (const FaceBox& face : faces) {
                char written[96];
                std::snprintf(written, sizeof written, "\t%.4f %.4f %.4f %.4f", face.left, face.bottom, face.width,
                              face.height);
                table += written;
            }
            table += '\n';
        }
    }
    return table;
}

}  // namespace

void planArt(Plan& plan) {
    std::vector<std::shared_ptr<const Artwork>> artworks;
    for (Artwork& read : readArt(plan.sources, plan.studio, plan.texts)) {
        if (read.kind == Artwork::Kind::Sample) continue;
        const auto artwork = std::make_shared<const Artwork>(std::move(read));
        artworks.push_back(artwork);
        const std::string inputs = std::to_string(static_cast<int>(artwork->kind)) + artwork->path +
                                   fingerprint(artwork->frames, plan.settings);
        for (const Definition& definition : artwork->definitions) {
            plan.jobs.push_back(
                {artwork->source, definition.folder + numberText(definition.pixelsPerUnit) + inputs,
                 [artwork, definition, &settings = plan.settings] { return make(*artwork, definition, settings); }});
        }
    }
    std::string table = faceTable(artworks);
    plan.jobs.push_back({Json(), table, [table] {
                             return Outputs{{std::string(plumvale::kFaceTable), toBytes(table)}};
                         }});
}

}  // namespace pack
