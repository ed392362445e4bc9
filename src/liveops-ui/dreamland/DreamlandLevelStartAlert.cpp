/*
 * Starts a ladder step and, where the run is not yet paid for, takes its energy at Play.
 * createView settles whether energy is due before it builds the button, showActionDone notes where
 * the energy icon ended up, and Play passes that point to costEnergyCallback. After the payment
 * the game layer is replaced with a delay that leaves time for the icon's flight; without one it
 * goes ahead with no wait.
 */
#include "liveops-ui/dreamland/DreamlandLevelStartAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "game/dialogs/common/GoalRow.h"
#include "liveops-ui/EventEnergyAlert.h"
#include "liveops/modes/DreamlandData.h"
#include "liveops/modes/DreamlandLevel.h"
#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr const char* kBackground = "AlertBg/GameUnlimitedStartAlertBg.webp";
constexpr float kPlayY = 265, kPlayWidth = 850, kPlaySpacing = 50;
/// From Play until the level's scene is asked for, while the energy flies to the button.
constexpr float kEnergyFlightSeconds = 0.65f;

constexpr LabelStyle kPlayStyle = kGreenButtonStyle.sized({130, {{Cjk | Vi, 120}, {Th, 150}}}).fitted(500);

DreamlandData& ladder() {
    return *DataManager::currentUser()->getDreamlandData();
}

}  // namespace

DreamlandLevelStartAlert::DreamlandLevelStartAlert(Level* level)
    : PreBoosterAlert(level, LevelTheme::of(LevelDifficulty::Normal),
                      {.backgroundFile = kBackground, .perfectHeight = 3050}) {}

void DreamlandLevelStartAlert::load() {
    PreBoosterAlert::load();
    for (const char* sheet : {"Alert/GameStartAlert", "DreamlandLayer/DreamlandLayer", kGoalsSheet}) holdSheet(sheet);
}

void DreamlandLevelStartAlert::unload() {
    PreBoosterAlert::unload();
    ResourceManager::removeTextureForKey(kBackground);
}

bool DreamlandLevelStartAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    // A level of another type gives null here: the dialog then has no ladder title and asks for no
    // energy.
    const auto* step = dynamic_cast<DreamlandLevel*>(level_.get());
    if (step) createLevelTitle(step->getDreamlandID());
    createGoals();
    createBoosters({kMid, 910}, {kMid, 435});
    // Must come before createPlayButton, which chooses the button by it. Step 1 costs energy until
    // the ladder is marked as paid, so opening it again in the same run is free, as are the steps
    // above it.
    costEnergy_ = step && step->getDreamlandID() == 1 && !ladder().isDidCostEnergy();
    createPlayButton();
    setEnabled(false);
    return true;
}

void DreamlandLevelStartAlert::createGoals() {
    Node* panel = place(theme_.createPicture("Common/AlertGoalsBg"), this, {kMid, 1225});
    place(makeGoalRow(level_, GoalCount::Target), panel, {kMid, 190});
}

void DreamlandLevelStartAlert::createPlayButton() {
    // The free button has no energy icon, so energyIcon_ stays null and showActionDone has nothing
    // to measure.
    if (!costEnergy_) {
        place(makeGreenButton("Common.Play", [this](MenuItem*) { playMenuItemAction(); }), menu_, {kMid, kPlayY});
        return;
    }
    LabelExt* title = makeLabel("Common.Play", kPlayStyle);
    energyIcon_ = SpriteExt::create("DreamlandLayer/icon_energy_3.png");
    // Raises the text against the icon, which stays at 0: by 15 units as a rule, 10 in Thai and
    // none in Hindi.
    const float lift = units(perLanguage(15, {{Cjk | Vi, 5}, {Th, 10}, {Hi, 0}}));
    GridNode* face = GridNode::createWithNodes(units(kPlaySpacing), {title, energyIcon_}, {lift, 0});
    auto* button =
        makeButton(button_frames::kGreenDialog, kPlayWidth, face, [this](MenuItem*) { playMenuItemAction(); });
    place(button, menu_, {kMid, kPlayY})->setRepeatBonuceAction(true);
}

void DreamlandLevelStartAlert::showActionDone() {
    PreBoosterAlert::showActionDone();
    // Measured here and not in createView, because the dialog appears with a scale animation and
    // the icon's place in the world shifts with the scale.
    if (energyIcon_) energyIconPosition_ = energyIcon_->toWorld(energyIcon_->getContentSize().center());
}

void DreamlandLevelStartAlert::playMenuItemAction() {
    if (isTestAlert()) return dismiss(true);
    float wait = 0;
    if (costEnergy_) {
        ladder().updateEnergyRefillTime();
        // Without energy nothing is marked or saved. The dialog stays enabled and costEnergy_
        // stays true, so a later Play tries the payment again.
        if (!ladder().costEnergy(1, true)) {
            return pushAlert(EventEnergyAlert::create(kDreamlandEnergyMode, TAPayScene::DreamlandEnergy));
        }
        // Marked before the save, so that the spent energy and the mark are written together.
        ladder().markDidCostEnergy();
        // Spent for good: a kill before the level opens keeps the run paid for.
        DataManager::saveUserData();
        // From here isCostEnergy answers false, and another pass through this method would not
        // charge again.
        costEnergy_ = false;
        if (costEnergyCallback) costEnergyCallback(energyIconPosition_, alertContainerScale());
        wait = kEnergyFlightSeconds;
    }
    // Blocks further taps during the wait, which is 0.65 seconds after a payment and 0 otherwise.
    setEnabled(false);
    run(act::after(wait, [this] { replaceGameLayer(); }));
}

}  // namespace plumvale
