/*
 * Lays out a row entry for each kind of reward the level has, and sends copies of the coin and
 * energy icons across the screen on request. init remembers those two icons as starting points,
 * and a null one means there was nothing of that kind. The flying icons belong to the screen, so
 * the row itself stays in place.
 */
#include "game/dialogs/success/SuccessRewards.h"

#include "level/Level.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/layout/GridNode.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {
namespace {

constexpr const char* kCoinFrame = "GameSuccessLayer/icon_coins.png";
constexpr const char* kEnergyFrame = "GameSuccessLayer/icon_energy.png";
constexpr int kFlyingIcons = 5;
constexpr int kFlightZOrder = 20;

void fly(const char* frame, const Node* from, AlertBoard* screen, Vec2 target, const std::function<void()>& arrived) {
    for (int i = 0; i < kFlyingIcons; ++i) {
        // Start and target both come from world space and are turned into the screen's own, as the
        // icon becomes its child.
        Node* icon = place(frame, screen, screen->toLocal(NodeUtil::convertToWorldSpace(from)));
        screen->addChildInLayer(icon, kFlightZOrder);
        icon->setOpacity(0);
        place(GameParticleManager::getInstance()->createParticleWithType(GameParticleType::BonusCoins), icon, kCentered,
              -1);

        Action* flight =
            act::group(act::sineInOut(act::moveTo(0.7f, screen->toLocal(target))), act::scaleTo(0.6f, 1.2f));
        // Icons leave 0.06 seconds apart, from 0 to 0.24. The first fades in for 0.1 and flies for
        // 0.7, arriving at 0.8. It alone carries the callback, so the counter is updated once,
        // while the sound plays for each.
        icon->run(act::sequence(act::delay(0.06f * i), act::fadeIn(0.1f), flight,
                                act::call([] { SoundManager::playEffect(SoundEffect::Coins); }),
                                i == 0 ? act::call(arrived) : nullptr, act::fadeOut(0.1f), act::removeSelf()));
    }
}

}  // namespace

bool SuccessRewards::init(const Level* level) {
    NodeList rows;
    const auto addRow = [&rows](const char* frame, const char* sign, int count) -> Node* {
        // A count below 1 adds no entry, and its null result marks the kind as absent for the
        // flights.
        if (count < 1) return nullptr;
        Node* icon = SpriteExt::create(frame);
        auto* number = VTLabelSpriteFrame::create(sign + std::to_string(count), "GameSuccessLayer/Number/");
        rows.emplace_back(GridNode::create(units(20), icon, number));
        return icon;
    };
    coinIcon_ = addRow(kCoinFrame, "", level->getBonusCoins());
    energyIcon_ = addRow(kEnergyFrame, "", level->getBonusEnergy());
    addRow("GameSuccessLayer/icon_crown.png", "x", level->getBonusCrowns());
    addRow("GameSuccessLayer/icon_medal.png", "x", level->getBonusMedals());

    setCascadeOpacity(true);
    place(GridNode::createWithNodes(units(100), std::move(rows)), this)
        ->setPerfectWidth(View::size().width - units(100));
    return true;
}

void SuccessRewards::flyCoins(AlertBoard* screen, Vec2 target, std::function<void()> arrived) const {
    // Without coins there is neither sound nor flight, and `arrived` does not run, so nothing that
    // must happen may depend on it.
    if (!coinIcon_) return;
    SoundManager::playEffect(SoundEffect::CoinsFly);
    fly(kCoinFrame, coinIcon_, screen, target, arrived);
}

void SuccessRewards::flyEnergy(AlertBoard* screen, Vec2 target, std::function<void()> arrived) const {
    if (energyIcon_) fly(kEnergyFrame, energyIcon_, screen, target, arrived);
}

}  // namespace plumvale
