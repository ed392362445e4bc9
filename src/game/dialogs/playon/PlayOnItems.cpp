/*
 * Builds the small pictures from which the play-on dialog puts its offers together: a round plate
 * carrying a move count or a special, a chain cell that wraps such a plate, and the counter of
 * add-move boosters. Plates are fixed once built. A cell changes when it is told that its video
 * has been watched, and the counter follows an event. The frames are found by name, so the sheets
 * that hold them must be loaded before anything here is created.
 */
#include "game/dialogs/playon/PlayOnItems.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "board/views/elements/ElementRes.h"
#include "level/boosters/Booster.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/layout/Backing.h"
#include "ui/shaders/VTShine.h"
#include "ui/text/AnimateLabel.h"

namespace plumvale {
namespace {

struct SpecialPicture {
    ExtraBoosterType type;
    EffectType effect;
    ColorValue color;
};

constexpr SpecialPicture kSpecialPictures[] = {
    {ExtraBoosterType::Bomb, EffectType::Bomb, ColorValue::Yellow},
    {ExtraBoosterType::Butterfly, EffectType::Butterfly, ColorValue::Purple},
    {ExtraBoosterType::Rainbow, EffectType::Rainbow, ColorValue::Red},
    {ExtraBoosterType::Coloring, EffectType::Coloring, ColorValue::Orange},
    {ExtraBoosterType::Row, EffectType::Row, ColorValue::Red},
    {ExtraBoosterType::Column, EffectType::Column, ColorValue::Blue},
};

}  // namespace

// PlayOnNode

PlayOnNode::PlayOnNode() {
    fillWith(this, SpriteExt::create("PlayOnAlert/bg.png"));
}

PlayOnNode* PlayOnNode::createWithMoves(int moves) {
    auto* node = make<PlayOnNode>();
    auto* number = VTLabelSpriteFrame::create(util::Format("+{0}", moves), "PlayOnAlert/MovesNumber/");
    number->setCharacterOffset({-2, 0});
    place(number, place("PlayOnAlert/icon_moves.png", node));
    return node;
}

PlayOnNode* PlayOnNode::createWithBooster(ExtraBoosterType type) {
    auto* node = make<PlayOnNode>();
    // A type without a row in the table, such as None, finds nothing and leaves the plate bare.
    const auto* special = std::ranges::find(kSpecialPictures, type, &SpecialPicture::type);
    if (special != std::end(kSpecialPictures)) {
        place(ElementRes::getEffectElementFrameName(special->effect, special->color), node)->setScale(1.5f);
    }
    return node;
}

// PlayOnVideoCell

bool PlayOnVideoCell::init(PlayOnNode* picture, const std::string& frameName) {
    bgSprite_ = SpriteExt::create(frameName);
    fillWith(this, bgSprite_);
    place(picture, this)->setScale(0.65f);
    return true;
}

// Swaps the frame of the background already there, so the picture on top stays. The tick is a new
// child on each call, so a cell should be told once.
void PlayOnVideoCell::didWatch() {
    bgSprite_->setSpriteFrame("PlayOnAlert/cellBg_3.png");
    place("PlayOnAlert/check.png", this, {kRightEdge - 50, 50});
}

// PlayOnMovesMenuItem

int PlayOnMovesMenuItem::stock() {
    return DataManager::currentUser()->getBoosterWithType(BoosterType::PlayOnMoves)->getCount();
}

bool PlayOnMovesMenuItem::init() {
    if (!initWithImage("PlayOnAlert/addMoveIconBg.png", nullptr)) return false;
    setCascadeOpacity(true);

    Node* icon = place("PlayOnAlert/icon_addMoveBooster.png", this, {55, kMid}, 1);
    icon->setScale(0.8f);
    icon->run(act::forever(act::sequence(VTShine::create(1.5f), act::delay(3))));

    auto* count = place(AnimateLabel::createWithSpriteFrame("", "Common/Number/"), this, {240, kMid}, 2);
    count->setPerfectWidth(units(250));
    count->setNumberFormatting(false);
    count->updateLabelNumber(stock(), false);
    // Reads the stock again instead of taking a figure from the event, so the label ends on the
    // current total however many events arrive.
    listen(kCustomEvent_UpdatedBooster, [count] { count->updateLabelNumber(stock(), true); });
    return true;
}

}  // namespace plumvale
