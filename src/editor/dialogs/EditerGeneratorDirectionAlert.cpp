/*
 * Shows one toggle for random and one for each of eight directions, and keeps them in step with
 * the generator's list. With a generator, random is lit when the list is empty or holds all eight,
 * and the single directions are lit otherwise. Callbacks run after a toggle has flipped, so they
 * read its new index, write to the generator and then correct the other toggles.
 */
#include "editor/dialogs/EditerGeneratorDirectionAlert.h"

#include <algorithm>

#include "board/views/TilePositionUtil.h"
#include "level-document/EditerGeneratorCfgs.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

// Besides the order on screen, this table sets the count at which a list is taken as complete, so
// a direction added here also moves that limit.
constexpr DirectionChoice kDirections[] = {
    {DirectionType::Up, "上"},         {DirectionType::Down, "下"},        {DirectionType::Left, "左"},
    {DirectionType::Right, "右"},      {DirectionType::UpLeft, "左上"},    {DirectionType::UpRight, "右上"},
    {DirectionType::DownLeft, "左下"}, {DirectionType::DownRight, "右下"},
};
constexpr int kTitleZ = 10;
constexpr float kToggleScale = 0.85f;
constexpr float kRandomX = 25;
constexpr float kFirstX = 70;
constexpr float kStep = 45;
constexpr int kOff = 0;
constexpr int kOn = 1;

// True for 1 to 7 listed directions. Both 0 and 8 give false, which the dialog treats as random.
bool listsSome(const EditerGeneratorCfg& generator) {
    const std::size_t count = generator.getDirectionTypes().size();
    return count > 0 && count < std::size(kDirections);
}

}  // namespace

std::span<const DirectionChoice> firecrackerDirections() {
    return kDirections;
}

EditerGeneratorDirectionAlert* EditerGeneratorDirectionAlert::create(EditerGeneratorCfg* generator) {
    auto* alert = make<EditerGeneratorDirectionAlert>(generator);
    return alert->init() ? alert : nullptr;
}

EditerGeneratorDirectionAlert::EditerGeneratorDirectionAlert(EditerGeneratorCfg* generator)
    : EditerAlertBase({0.9f, 0.25f}), generatorCfg(generator) {}

MenuItemToggle* EditerGeneratorDirectionAlert::createMenuItemWithTitle(const std::string& title) {
    MenuItemToggle* toggle =
        MenuItemToggle::create({MenuItemSprite::create(createTileSquare(), nullptr, nullptr, nullptr),
                                MenuItemSprite::create(createSelectedSquare(), nullptr, nullptr, nullptr)},
                               nullptr);
    LabelExt* label = dialogLabel(title);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(Vec2(tileSize(), tileSize()) / 2);
    // The title hangs on the toggle itself and not on one of its two squares, so it stays visible
    // in both states.
    toggle->addChild(label, kTitleZ);
    toggle->setScale(kToggleScale);
    toggle->setAnchorPoint({0.5f, 0.5f});
    return toggle;
}

bool EditerGeneratorDirectionAlert::init() {
    if (!EditerAlertBase::init()) return false;
    const float middle = size().height / 2;
    randomToggle = createMenuItemWithTitle("随机");
    randomToggle->setPosition({kRandomX, middle});
    randomToggle->setCallback([this](MenuItem* sender) { randomDirectionAction(sender); });
    menu_->addChild(randomToggle);
    float x = kFirstX;
    // The toggles run from x 70 in steps of 45, which puts the eighth at 385. The tag tells
    // directionAction which direction was tapped, and the map finds a toggle by its direction.
    for (const DirectionChoice& choice : kDirections) {
        MenuItemToggle* toggle = createMenuItemWithTitle(choice.title);
        toggle->setPosition({x, middle});
        toggle->setTag(toInt(choice.direction));
        toggle->setCallback([this](MenuItem* sender) { directionAction(sender); });
        menu_->addChild(toggle);
        directionToggles[choice.direction] = toggle;
        x += kStep;
    }
    // Without a generator the dialog still opens, with no toggle lit.
    if (!generatorCfg) return true;
    if (listsSome(*generatorCfg)) {
        for (const DirectionType direction : generatorCfg->getDirectionTypes()) {
            if (auto found = directionToggles.find(direction); found != directionToggles.end()) {
                found->second->setSelectedIndex(kOn);
            }
        }
    } else {
        randomToggle->setSelectedIndex(kOn);
    }
    return true;
}

// Changes only what is shown; the callers set the generator to random themselves.
void EditerGeneratorDirectionAlert::showRandom() {
    randomToggle->setSelectedIndex(kOn);
    for (const auto& [direction, toggle] : directionToggles) toggle->setSelectedIndex(kOff);
}

void EditerGeneratorDirectionAlert::randomDirectionAction(MenuItem* sender) {
    if (sender != randomToggle) return;
    // Off here means that random was already lit when tapped. It is lit again, because it can be
    // left only by choosing a direction.
    if (randomToggle->getSelectedIndex() == kOff) {
        randomToggle->setSelectedIndex(kOn);
        return;
    }
    if (generatorCfg) generatorCfg->setRandomDirection();
    showRandom();
}

void EditerGeneratorDirectionAlert::directionAction(MenuItem* sender) {
    auto* toggle = dynamic_cast<MenuItemToggle*>(sender);
    if (!toggle || !generatorCfg) return;
    const auto direction = static_cast<DirectionType>(toggle->getTag());
    if (toggle->getSelectedIndex() == kOn) {
        generatorCfg->addDirection(direction);
    } else {
        generatorCfg->removeDirection(direction);
    }
    // Random is put out first and lit again if the tap left nothing or everything listed. Clearing
    // the only chosen direction gives 0 and adding the last missing one gives 8; in both cases the
    // generator goes back to random and the eight toggles go out.
    randomToggle->setSelectedIndex(kOff);
    if (!listsSome(*generatorCfg)) {
        generatorCfg->setRandomDirection();
        showRandom();
    }
}

}  // namespace plumvale
