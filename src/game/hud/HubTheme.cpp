/*
 * Picks one of three fixed themes by the level's difficulty and builds the names of its sheet,
 * frames and backgrounds from the difficulty's number.
 */
#include "game/hud/HubTheme.h"

#include "level/Level.h"
#include "level/config/LevelCfg.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr HubTheme kThemes[] = {
    {LevelDifficulty::Normal, {189, 88, 68}},
    {LevelDifficulty::Hard, {141, 69, 216}},
    {LevelDifficulty::SuperHard, {192, 44, 89}},
};

}  // namespace

// The result refers to a constant table, so it can be kept. The first entry also serves for a
// difficulty that is not found, so the normal one has to stay first.
const HubTheme& HubTheme::of(Level& level) {
    const auto* theme = std::ranges::find(kThemes, level.getLevelCfg()->getLevelDifficulty(), &HubTheme::difficulty);
    return theme == std::end(kThemes) ? kThemes[0] : *theme;
}

std::string HubTheme::sheet() const {
    return util::Format("GameLayer/GameTopHub_{0}", toInt(difficulty));
}

std::string HubTheme::frame(const std::string& name) const {
    return util::Format("GameTopHub_{0}/{1}", toInt(difficulty), name);
}

Node* HubTheme::createBackground(const std::string& stem, float reachingDown) const {
    const std::string file = util::Format("{0}_{1}.webp", stem, toInt(difficulty));
    ResourceManager::loadWebpTextureFile(file);
    // Zero is the usual case, with nothing to cover below the picture.
    if (reachingDown <= 0) return NodeUtil::createBackgroundNode(file);
    return NodeUtil::createBackgroundReachingDown(file, reachingDown);
}

}  // namespace plumvale
