/*
 * Plans a job for each pair of artwork and definition, and two more for the tables of faces and
 * letterings. The catalogue is read and composed while planning, whereas rendering, packing and
 * encoding wait in the job's closure until it runs. The jobs of one artwork share it through a
 * pointer, but they hold the settings by reference, so the plan's settings must outlive them.
 */
#include "pack/art/BitmapFont.h"
#include "pack/art/Catalogue.h"
#include "ui/layout/FaceTable.h"
#include "ui/layout/LetteringTable.h"

namespace pack {
namespace {

Outputs make(const Artwork& artwork, const Definition& definition, const Settings& settings) {
    if (artwork.kind == Artwork::Kind::Font) return makeBitmapFont(artwork, definition, settings);
    const std::string path = definition.folder + artwork.path;
    if (artwork.kind == Artwork::Kind::Picture) {
        return {encodePicture(path, artwork.frames.front().drawing.render(definition.pixelsPerUnit), settings)};
    }
    const Sheet sheet = Sheet::pack(artwork.frames, definition.pixelsPerUnit);
    // For "Common/Common.pvr.ccz" the list is "Common/Common.plist", and it is given the texture's
    // name without the folder.
    return {{withoutEnding(path) + ".plist", sheet.frameList(fileName(path))},
            encodePicture(path, sheet.bitmap, settings)};
}

}  // namespace

void planArt(Plan& plan) {
    std::string faces, letterings;
    for (Artwork& read : readArt(plan.sources, plan.studio, plan.texts)) {
        if (read.kind == Artwork::Kind::Sample) continue;
        const auto artwork = std::make_shared<const Artwork>(std::move(read));
        // A font's frames are single letters and words, which stay out of both tables.
        if (artwork->kind != Artwork::Kind::Font) {
            faces += faceList(artwork->frames);
            letterings += letteringList(artwork->frames);
        }
        const std::string inputs = std::to_string(static_cast<int>(artwork->kind)) + artwork->path +
                                   fingerprint(artwork->frames, plan.settings);
        for (const Definition& definition : artwork->definitions) {
            plan.jobs.push_back(
                {artwork->source, definition.folder + numberText(definition.pixelsPerUnit) + inputs,
                 [artwork, definition, &settings = plan.settings] { return make(*artwork, definition, settings); }});
        }
    }
    for (const auto& [table, lines] :
         {std::pair{plumvale::kPictureFaces, faces}, {plumvale::kPictureLettering, letterings}}) {
        // The closure may run after these strings are gone, so it takes copies.
        const std::string file(table);
        const std::string written = lines;
        plan.jobs.push_back({Json(), file + written, [file, written] { return Outputs{{file, toBytes(written)}}; }});
    }
}

}  // namespace pack
