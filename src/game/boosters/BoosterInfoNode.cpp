/*
 * Lays out a booster's picture, name and description in one strip as wide as the view. All the
 * content comes from the booster's configuration, which is looked up first, so a booster without
 * one fails before anything is placed.
 */
#include "game/boosters/BoosterInfoNode.h"

#include "app/config/DataConfig.h"
#include "game/boosters/BoosterPicture.h"
#include "level/boosters/BoosterCfg.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Kit.h"
#include "ui/text/ScriptFont.h"

namespace plumvale {
namespace {

constexpr float kTextWidth = 1100;
// For lang::Th the size rises from 70 to 82 and the line spacing tightens from -10 to -15; other
// languages take the first values.
constexpr LabelStyle kDescriptionStyle{.size = {70, {{lang::Th, 82}}},
                                       .outline = {{214, 85, 40}, 4},
                                       .shadow = {{198, 87, 48}, 0, -2},
                                       .wrapWidth = kTextWidth,
                                       .letterSpacing = 2,
                                       .lineSpacing = {-10, {{lang::Th, -15}}}};

}  // namespace

bool BoosterInfoNode::init(BoosterType type) {
    const BoosterCfg* cfg = DataConfig::shareInstance()->getBoosterCfg(type);
    if (!cfg) return false;
    setContentSize({View::size().width, units(560)});
    place(makeBoosterPicture(type), this, {270, 290});

    LabelExt* name = LabelExt::createWithBMFont(scriptFontFile("Font/BoosterName"), cfg->getBoosterName());
    // A name label that is null is left out, and the node still succeeds with its picture and
    // description.
    if (place(name, this, {1030, 400})) {
        name->setOriginalScale(VTResolutionManager::getFitBackgroundNodeScale());
        name->setPerfectWidth(units(kTextWidth));
    }
    // Anchored at its top, so a longer description grows downwards, away from the name above it.
    place(makeText(cfg->getBoosterInfo(), kDescriptionStyle), this, {1030, 320}, anchor::kTop);
    return true;
}

}  // namespace plumvale
