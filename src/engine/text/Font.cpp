/*
 * Finds fonts by name or by a letter they must contain, loading each file at its first use and
 * keeping it from then on. Names are turned into full paths, and fontAt maps a path to its one
 * Font object, so equal paths share it.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/base/Log.h"
#include "engine/system/Files.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/VectorFont.h"

namespace engine {
namespace {

constexpr std::string_view kFallbackFolder = "Fonts";
constexpr std::string_view kPreferredFallback = "Fallback";

struct Library {
    /// By full path. A malformed file stays as null, so that it is logged once.
    std::map<std::string, std::unique_ptr<Font>> fonts;
    std::map<std::string, std::vector<std::string>> fallbacksByPackage;
};

Library& library() {
    // Never destroyed: labels point into it.
    static auto* instance = new Library;
    return *instance;
}

Font* fontAt(const std::string& path) {
    // The null entry goes in before loading; if the load fails it stays, and later calls return
    // null without reading the file again.
    const auto [entry, isNew] = library().fonts.try_emplace(path);
    if (isNew) {
        entry->second = Files::extension(path) == ".fnt" ? loadBitmapFont(path) : loadVectorFont(path);
        if (!entry->second) Log::error("malformed font: " + path);
    }
    return entry->second.get();
}

const std::vector<std::string>& fallbackPaths() {
    // Each package root has its own list, made at the first request and not updated afterwards.
    const auto [entry, isNew] = library().fallbacksByPackage.try_emplace(Files::packageRoot());
    std::vector<std::string>& paths = entry->second;
    if (isNew) {
        paths = Files::list(kFallbackFolder);
        std::erase_if(paths, [](const std::string& path) {
            return Files::extension(path) != ".ttf" && Files::extension(path) != ".otf";
        });
        // Stable, so within both groups the order of the listing remains and decides which font is
        // tried first.
        std::stable_partition(paths.begin(), paths.end(), [](std::string_view path) {
            return path.substr(Files::folderOf(path).size()).starts_with(kPreferredFallback);
        });
    }
    return paths;
}

std::string pathOf(const std::string& name) {
    // A name without an extension, such as "Arial", is not looked up: it stands for the first
    // fallback font.
    if (!Files::extension(name).empty()) return Files::resolve(name);
    return fallbackPaths().empty() ? std::string() : fallbackPaths().front();
}

}  // namespace

Font* Font::find(const std::string& name) {
    const std::string path = pathOf(name);
    if (!path.empty()) return fontAt(path);
    Log::missingContent(ContentKind::Font, name);
    return nullptr;
}

Font* Font::fallbackFor(char32_t letter) {
    for (const std::string& path : fallbackPaths()) {
        // Fonts are loaded one by one until a match, so later files stay unread. Malformed ones
        // are skipped.
        if (Font* font = fontAt(path); font && font->has(letter)) return font;
    }
    return nullptr;
}

}  // namespace engine
