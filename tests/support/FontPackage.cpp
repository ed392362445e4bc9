/*
 * Builds a package out of symbolic links to the system's installed fonts and Thai dictionary, then
 * makes it the package root.
 */
#include "support/FontPackage.h"

#include <filesystem>

#include "engine/system/Files.h"
#include "engine/text/ThaiWords.h"

namespace engine {

FontPackage::FontPackage() {
    const std::filesystem::path installed = "/usr/share/fonts";
    const std::pair<const char*, const char*> fonts[] = {
        {kPlain, "truetype/noto/NotoSans-Bold.ttf"},
        {kChinese, "opentype/noto/NotoSansCJK-Bold.ttc"},
        {kThai, "truetype/noto/NotoSansThai-Bold.ttf"},
        {kHindi, "truetype/noto/NotoSansDevanagari-Bold.ttf"},
    };
    // Creating a link does not create its parent folders, so each folder must exist before the
    // links inside it.
    Files::createFolder(path("Fonts"));
    for (const auto& [name, file] : fonts) std::filesystem::create_symlink(installed / file, path(name));
    Files::createFolder(path(Files::folderOf(kThaiDictionary)));
    std::filesystem::create_symlink("/usr/share/libthai/thbrk.tri", path(kThaiDictionary));
    Files::setPackageRoot(path());
}

}  // namespace engine
