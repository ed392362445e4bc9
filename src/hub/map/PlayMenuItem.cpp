/*
 * Builds two image buttons: one whose backgrounds and number pictures both come from the look of
 * its level's difficulty, and one with a fixed picture.
 */
#include "hub/map/PlayMenuItem.h"

#include "hub/map/LevelLook.h"
#include "level/Level.h"
#include "level/config/LevelCfg.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kNumberX = 130, kNumberWidth = 200;

}  // namespace

PlayMenuItem* PlayMenuItem::createWithLevel(Level* level) {
    auto* item = make<PlayMenuItem>();
    const LevelCfg* cfg = level ? level->getLevelCfg() : nullptr;
    // A missing level and a missing configuration end alike: the caller still gets an item, with
    // neither pictures nor a number, and need not test for null.
    if (!cfg) {
        item->initWithImage(nullptr, nullptr);
        return item;
    }
    const LevelLook& look = levelLookOf(cfg->getLevelDifficulty());
    item->initWithTitle(look.picture("buttonBg_play_1.png"), look.picture("buttonBg_play_2.png"), nullptr, nullptr,
                        nullptr, nullptr, nullptr);
    auto* number = VTLabelSpriteFrame::create(std::to_string(level->getLevelID()), look.picture("PlayNumber/"));
    number->setPerfectWidth(units(kNumberWidth));
    place(number, item, {kNumberX, kMid});
    return item;
}

MatchMapMenuItem* MatchMapMenuItem::create() {
    auto* item = make<MatchMapMenuItem>();
    item->initWithImage("MergeCommon/button_map.png", nullptr);
    return item;
}

}  // namespace plumvale
