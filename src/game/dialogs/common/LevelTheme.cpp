/*
 * Picks the colours and picture names that go with a level's difficulty. Callers get a row of a
 * constant table through one of the two lookups, then ask that row for file names, pictures and
 * labels. The number of the difficulty ends each name, so the art has to be numbered like the
 * enum.
 */
#include "game/dialogs/common/LevelTheme.h"

#include "level/Level.h"
#include "level/config/LevelCfg.h"
#include "ui/Kit.h"
#include "ui/text/AlertInfoLabel.h"

namespace plumvale {
namespace {

constexpr Color kHardTitleColor{255, 239, 104};

// The Normal row must stay first, because the lookup falls back to row 0.
constexpr LevelTheme kThemes[] = {
    // difficulty, name, info text, title, its outline
    {LevelDifficulty::Normal, "", kInfoLabelColor4B, kTitleLabelColor, kTitleLabelOutlineColor},
    {LevelDifficulty::Hard, "Common.Hard", {159, 69, 216}, kHardTitleColor, {119, 36, 183}},
    {LevelDifficulty::SuperHard, "Common.SuperHard", {214, 55, 103}, kHardTitleColor, {160, 20, 79}},
};

}  // namespace

const LevelTheme& LevelTheme::of(LevelDifficulty difficulty) {
    const auto* theme = std::ranges::find(kThemes, difficulty, &LevelTheme::difficulty);
    // A difficulty without a row gets the whole Normal theme, its difficulty included, so the
    // picture names match the colours. The reference points into the static table and stays valid.
    return theme == std::end(kThemes) ? kThemes[0] : *theme;
}

const LevelTheme& LevelTheme::of(Level* level) {
    // The level itself must not be null; one without a configuration is treated as Normal.
    const LevelCfg* cfg = level->getLevelCfg();
    return of(cfg ? cfg->getLevelDifficulty() : LevelDifficulty::Normal);
}

std::string LevelTheme::file(std::string_view stem) const {
    return util::Format("{0}_{1}.webp", std::string(stem), toInt(difficulty));
}

std::string LevelTheme::frame(std::string_view stem) const {
    return util::Format("{0}_{1}.png", std::string(stem), toInt(difficulty));
}

Node* LevelTheme::createPicture(std::string_view stem) const {
    Node* picture = NodeUtil::createBackgroundNode(file(stem));
    // Lets a fade or a tint of the picture reach the nodes placed on it as well.
    picture->setCascadeOpacity(true);
    picture->setCascadeColor(true);
    return picture;
}

void LevelTheme::colorTitle(LabelExt* title) const {
    // Only the colours vary by theme; the outline keeps the width of the common title style.
    title->setStyle(kTitleStyle.colored(titleColor).outlined(titleOutlineColor, kTitleStyle.outline.width));
}

LabelExt* LevelTheme::createInfoLabel(const std::string& text, float maxLineWidth) const {
    LabelExt* label = AlertInfoLabel::create(text, units(maxLineWidth));
    // Set after creation to replace the label's own colour with the theme's.
    label->setTextColor(infoColor);
    return label;
}

}  // namespace plumvale
