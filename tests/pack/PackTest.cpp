/*
 * Gives each test a content folder, package and cache inside one temporary folder, so nothing
 * passes from test to test through the disk. A test writes its sources, fills in the remaining
 * languages if it has texts, and then builds, which also sets up the engine to read the result.
 */
#include "pack/PackTest.h"

#include <filesystem>

#include "engine/graphics/Image.h"
#include "engine/system/Files.h"
#include "pack/text/Texts.h"

namespace fs = std::filesystem;

namespace pack {

PackTest::PackTest()
    : request_{folder_.path("content"), folder_.path("package"), folder_.path("cache"), {"test key", {1, 2, 3, 4}}} {
    // The folder art/kit must exist before the palette can be linked into it.
    fs::create_directories(folder_.path("content/art/kit"));
    for (const std::string shared : {"node_modules", "art/kit/palette.json"}) {
        fs::create_symlink(fs::path(CONTENT_FOLDER) / shared, folder_.path("content/" + shared));
    }
}

void PackTest::share(const std::string& path) {
    fs::create_directories(fs::path(folder_.path("content/" + path)).parent_path());
    // A copy, not a link: a test may then write beside the shared files, as with motions/own.json,
    // without touching the real content.
    fs::copy(fs::path(CONTENT_FOLDER) / path, folder_.path("content/" + path), fs::copy_options::recursive);
}

void PackTest::removeSource(const std::string& path) {
    fs::remove(folder_.path("content/" + path));
}

void PackTest::translateTheRest(const std::string& name, const std::string& text) {
    for (const std::string& language : kLanguages) {
        // A language with any file at all is passed over, so a test writes its own translations
        // first. An emptied folder is filled again.
        const fs::path folder = folder_.path("content/text/" + language);
        if (!fs::exists(folder) || fs::is_empty(folder)) source("text/" + language + "/" + name, text);
    }
}

BuildReport PackTest::build() {
    BuildReport report = buildPackage(request_);
    // Reached only if the build succeeds; after an error the engine keeps the root, search paths
    // and key that it had.
    engine::Files::setPackageRoot(request_.packageFolder);
    engine::Files::setSearchPaths({"1080P", "720P-R"});
    engine::Image::setTextureKey(request_.settings.textureKey);
    return report;
}

std::string PackTest::buildError() {
    try {
        // Only a SourceError becomes a message; any other exception goes on and fails the test.
        build();
    } catch (const SourceError& error) {
        return error.what();
    }
    return "";
}

}  // namespace pack
