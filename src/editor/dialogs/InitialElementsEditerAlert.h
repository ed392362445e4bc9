#pragma once

#include <vector>

#include "editor/dialogs/EditerAlertBase.h"

namespace plumvale {

class EditerTileGeneratorCfg;
class ElementDataCfg;
class VTRadioMenu;

/// What a generator rule drops first: a palette of 41 elements, "增加" to append a copy of the chosen one and "删除"
/// to take the last away.
class InitialElementsEditerAlert : public EditerAlertBase {
public:
    static InitialElementsEditerAlert* create(EditerTileGeneratorCfg* generatorCfg) {
        return build<InitialElementsEditerAlert>(generatorCfg);
    }
    InitialElementsEditerAlert() : EditerAlertBase({0.8f, 0.8f}) {}
    bool init(EditerTileGeneratorCfg* generatorCfg);

    void addAction(MenuItem* sender);
    void deleteAction(MenuItem* sender);
    void chooseAction(MenuItem* sender);
    void addElementNode(const ElementDataCfg* cfg);

private:
    void createCandidates();

    Retained<EditerTileGeneratorCfg> generatorCfg;
    std::vector<Retained<ElementDataCfg>> candidateCfgs;
    VTRadioMenu* candidateMenu = nullptr;
    ElementDataCfg* chosenCfg = nullptr;
    std::vector<Retained<Node>> sequenceNodes;
};

}  // namespace plumvale
