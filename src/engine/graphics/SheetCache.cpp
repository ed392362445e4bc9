/*
 * Loads sprite sheets from property lists and finds their frames by name. Two indexes share the
 * frames: one by resolved sheet path, which makes loading twice harmless, and one by frame name.
 * Loading fills both only after the whole sheet has been read, and dropping takes the frames out
 * of both, so they must change together.
 */
#include "engine/graphics/SheetCache.h"

#include <cstdio>
#include <map>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"

namespace engine {
namespace {

using Frames = std::vector<Retained<SpriteFrame>>;

// Marked transparent, like the equality beside it, so that a string_view can be looked up without
// building a string.
struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

struct Cache {
    std::map<std::string, Frames> sheetsByPath;
    /// All the loaded frames of a name, oldest first.
    std::unordered_map<std::string, Frames, NameHash, std::equal_to<>> framesByName;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

std::optional<SpriteFrame::Layout> parseLayout(const std::string& text, PixelSize texture) {
    constexpr int kPlainFields = 4, kTrimmedFields = 8;
    unsigned x = 0, y = 0, width = 0, height = 0, left = 0, top = 0, fullWidth = 0, fullHeight = 0;
    // Five digits at most per number, so none can overflow. The count of numbers read tells the
    // two forms apart, and any count but four or eight is refused.
    const int fields = std::sscanf(text.c_str(), "%5u %5u %5u %5u %5u %5u %5u %5u", &x, &y, &width, &height, &left,
                                   &top, &fullWidth, &fullHeight);
    if (fields != kPlainFields && fields != kTrimmedFields) return std::nullopt;

    const Rect area(x, y, width, height);
    if (area.right() > texture.width || area.top() > texture.height) return std::nullopt;
    // "10 20 30 40" gives an area of 30 by 40 at (10, 20), no offset and a full size of 30 by 40;
    // eight numbers bring their own offset and full size.
    return SpriteFrame::Layout{area, {left, top}, fields == kTrimmedFields ? Size(fullWidth, fullHeight) : area.size};
}

std::string texturePathOf(const Value& sheet, const std::string& sheetPath) {
    const std::string name = sheet["metadata"]["textureFileName"].asString();
    // Without a name in the metadata, "ui/icons.plist" leads to "ui/icons.png".
    return name.empty() ? sheetPath.substr(0, sheetPath.rfind('.')) + ".png" : Files::folderOf(sheetPath) + name;
}

/// Every way to fail leaves one line in the log.
std::optional<Frames> readSheet(const std::string& path) {
    const auto sheet = PropertyList::read(path);
    if (!sheet) return std::nullopt;
    if ((*sheet)["frames"].kind() != Value::Kind::Map) {
        Log::error("Malformed sheet " + path + ": it lists no frames");
        return std::nullopt;
    }
    Texture* texture = TextureCache::load(texturePathOf(*sheet, path));
    if (!texture) return std::nullopt;

    Frames frames;
    for (const auto& [name, text] : (*sheet)["frames"].asMap()) {
        const auto layout = parseLayout(text.asString(), texture->pixelSize());
        if (!layout) {
            Log::error("Malformed sheet " + path + ": " + name + " is no rectangle inside the texture");
            // One bad frame refuses the whole sheet, and the cache has not been touched yet.
            return std::nullopt;
        }
        frames.push_back(make<SpriteFrame>(texture, *layout, name));
    }
    return frames;
}

}  // namespace

bool SheetCache::load(const std::string& file) {
    const std::string path = Files::resolve(file);
    if (path.empty()) {
        Log::missingContent(ContentKind::Picture, file);
        return false;
    }
    if (cache().sheetsByPath.contains(path)) return true;

    auto frames = readSheet(path);
    if (!frames) return false;
    // The names are entered first, because the next line moves the frames away.
    for (SpriteFrame* frame : *frames) cache().framesByName[frame->name()].push_back(frame);
    cache().sheetsByPath[path] = std::move(*frames);
    return true;
}

bool SheetCache::isLoaded(const std::string& file) {
    return cache().sheetsByPath.contains(Files::resolve(file));
}

void SheetCache::drop(const std::string& file) {
    // The extracted entry still retains the frames while the loop takes them out of the name
    // index.
    const auto sheet = cache().sheetsByPath.extract(Files::resolve(file));
    if (!sheet) return;
    for (SpriteFrame* frame : sheet.mapped()) {
        const auto namesakes = cache().framesByName.find(frame->name());
        std::erase(namesakes->second, frame);
        // No empty list may stay behind, since `find` takes the last element without checking.
        if (namesakes->second.empty()) cache().framesByName.erase(namesakes);
    }
}

SpriteFrame* SheetCache::find(std::string_view name) {
    const auto namesakes = cache().framesByName.find(name);
    // The newest wins: if sheets A and B both have "coin", loaded in that order, B's is found, and
    // A's again once B is dropped.
    return namesakes == cache().framesByName.end() ? nullptr : namesakes->second.back().get();
}

SpriteFrame* SheetCache::require(std::string_view name) {
    SpriteFrame* frame = find(name);
    if (!frame) Log::missingContent(ContentKind::Picture, name);
    return frame;
}

}  // namespace engine
