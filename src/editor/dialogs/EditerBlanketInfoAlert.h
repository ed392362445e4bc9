#pragma once

#include "editor/dialogs/EditerAlertBase.h"
#include "level/LevelTypes.h"

namespace plumvale {

class EditerBlanketDataCfg;
class EditerLevelCfg;

/// What a blanket collects ("收集目标", one of ten types, none that another blanket of the level has) and how many
/// ("收集数量").
class EditerBlanketInfoAlert : public EditerAlertBase {
public:
    /// Null unless both are given.
    static EditerBlanketInfoAlert* createWithLevelCfg(EditerLevelCfg* levelCfg, EditerBlanketDataCfg* blanket) {
        return build<EditerBlanketInfoAlert>(levelCfg, blanket);
    }
    EditerBlanketInfoAlert() : EditerAlertBase({400, 200, true, true}) {}
    bool init(EditerLevelCfg* levelCfg, EditerBlanketDataCfg* blanket) { return initWithLevelCfg(levelCfg, blanket); }
    bool initWithLevelCfg(EditerLevelCfg* levelCfg, EditerBlanketDataCfg* blanket);

    void chooseBlanketType(MenuItem* sender);
    EditerBlanketDataCfg* getBlanketDataCfg() const { return blanketDataCfg; }

private:
    /// Whether another blanket of the level collects the type.
    bool isTakenByAnother(BlanketType type) const;

    Retained<EditerLevelCfg> levelCfg;
    Retained<EditerBlanketDataCfg> blanketDataCfg;
};

}  // namespace plumvale
