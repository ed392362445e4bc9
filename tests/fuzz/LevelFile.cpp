// A level file as the game ships it, in JSON, or as the level editor writes it, a property list (told by its "<"),
// read as the driver's `level` command reads it and played on a board.

#include <filesystem>

#include "core/archive/VTPlistHelper.h"
#include "core/json/VTJson.h"
#include "engine/system/Files.h"
#include "fuzz/Board.h"
#include "fuzz/Input.h"
#include "level/config/LevelCfg.h"

namespace {

using namespace plumvale;

LevelCfg* readLevelFile(std::string_view text) {
    if (text.starts_with('<')) {
        const std::string file = engine::Files::writableFolder() + "Level.plist";
        if (!engine::Files::write(file, text)) return nullptr;
        VTDictionary* root = VTPlistHelper::createDictionaryWithPlist(file);
        return root ? LevelCfg::createWithCfg(root) : nullptr;
    }
    const VTJsonObject* root = VTJson::parseJson(text);
    return root && root->isDictionary() ? LevelCfg::createWithCfg(root->dictionaryValue()) : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::useThePackage();
    const engine::Retained<LevelCfg> file = readLevelFile(fuzz::textOf(data, size));
    fuzz::playOnABoard(file);
    return 0;
}
