/*
 * Draws SVG documents with librsvg and builds such documents for icons out of a JSON icon set.
 * Icons::document and Icons::names both go through bodies(), which loads the set on its first use
 * and keeps it.
 */
#include "pack/draw/Svg.h"

#include <librsvg/rsvg.h>
#include <rapidjson/document.h>

#include "pack/frame/Phrase.h"

namespace pack {
namespace {

constexpr const char* kIconFile = "node_modules/@iconify-json/noto/icons.json";
constexpr int kMostSuggestions = 12;

// Looks for each dash-separated word of the unknown name inside the known names. Words of one or
// two letters are passed over, as they would match nearly everything: "fire-x" searches only for
// "fire".
std::string similarNames(const std::string& name, const std::vector<std::string>& known) {
    std::string similar;
    int count = 0;
    for (const std::string& word : split(name, '-')) {
        for (const std::string& other : known) {
            const bool fits = word.size() > 2 && other.find(word) != std::string::npos && !other.ends_with("-tone");
            if (fits && count++ < kMostSuggestions) similar += " " + other;
        }
    }
    return similar.empty() ? "" : "; similar:" + similar;
}

}  // namespace

void drawSvg(cairo_t* context, const std::string& document, Extent box, const Json& source) {
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, box.width, box.height};
    // The handle is null when the document does not parse, and either failure may fill `error`.
    if (!handle || !rsvg_handle_render_document(handle.get(), context, &viewport, &error)) {
        source.fail(std::string("broken SVG: ") + (error ? error->message : "it cannot be drawn"));
    }
}

const std::map<std::string, std::string>& Icons::bodies() const {
    const std::scoped_lock lock(mutex_);
    // The map is not changed once it is filled, so callers may read the returned reference without
    // the lock. A failed read or parse leaves it empty, and the next call tries again.
    if (!bodies_.empty()) return bodies_;
    std::string text = sources_.read(kIconFile);
    rapidjson::Document set;
    // Parsing in place makes the values point into `text`, which must therefore outlive `set`. The
    // map takes copies.
    if (set.ParseInsitu(text.data()).HasParseError()) throw SourceError(std::string(kIconFile) + ": broken JSON");
    // Read through a const view: rapidjson compares a mutable iterator only with a const one, which C++20 finds
    // ambiguous with the comparison reversed.
    const rapidjson::Value& icons = set["icons"];
    for (const auto& icon : icons.GetObject()) bodies_[icon.name.GetString()] = icon.value["body"].GetString();
    return bodies_;
}

std::string Icons::document(const std::string& name, const Json& source) const {
    const auto found = bodies().find(name);
    if (found == bodies().end()) source.fail("unknown icon \"" + name + "\"" + similarNames(name, names()));
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">)" + found->second + "</svg>";
}

std::vector<std::string> Icons::names() const {
    std::vector<std::string> names;
    for (const auto& [name, body] : bodies()) names.push_back(name);
    return names;
}

}  // namespace pack
