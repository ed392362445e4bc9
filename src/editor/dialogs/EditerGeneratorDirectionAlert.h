#pragma once

#include <map>
#include <span>

#include "editor/dialogs/EditerAlertBase.h"
#include "level/grid/Directions.h"

namespace plumvale {

class EditerGeneratorCfg;

/// A direction that a dropped firecracker may take, with its name.
struct DirectionChoice {
    DirectionType direction;
    const char* title;
};
/// Up, down, left, right and the diagonals, in the order that the editor lists them.
std::span<const DirectionChoice> firecrackerDirections();

/// The directions that a generator's firecrackers take: "随机" (every one) or one to seven chosen ones.
class EditerGeneratorDirectionAlert : public EditerAlertBase {
public:
    static EditerGeneratorDirectionAlert* create(EditerGeneratorCfg* generatorCfg);
    explicit EditerGeneratorDirectionAlert(EditerGeneratorCfg* generatorCfg);
    bool init();

    static MenuItemToggle* createMenuItemWithTitle(const std::string& title);

    void randomDirectionAction(MenuItem* sender);
    void directionAction(MenuItem* sender);

private:
    void showRandom();

    Retained<EditerGeneratorCfg> generatorCfg;
    std::map<DirectionType, MenuItemToggle*> directionToggles;
    MenuItemToggle* randomToggle = nullptr;
};

}  // namespace plumvale
