#pragma once

#include <map>
#include <vector>

#include "editor/dialogs/EditerAlertBase.h"
#include "level/LevelTypes.h"

namespace plumvale {

class EditerLevelCfg;
class EditerTileDataCfg;
class EditerTileGeneratorCfg;
class VTRadioMenu;

/// The rules of a level's entrances, opened on one entrance: the rules as buttons ("默认" is rule 0), "增加",
/// "复制" and "删除", and the chosen rule's colour weights, up to three special kinds with their numbers, its
/// visibility and what it drops first. The touched entrance always uses the chosen rule.
class TileGeneratorEditerAlert : public EditerAlertBase {
public:
    static TileGeneratorEditerAlert* createWithLevelCfg(EditerLevelCfg* levelCfg, EditerTileDataCfg* tileData) {
        return build<TileGeneratorEditerAlert>(levelCfg, tileData);
    }
    TileGeneratorEditerAlert() : EditerAlertBase({1, 0.9f}) {}
    bool init(EditerLevelCfg* levelCfg, EditerTileDataCfg* tileData) { return initWithLevelCfg(levelCfg, tileData); }
    bool initWithLevelCfg(EditerLevelCfg* levelCfg, EditerTileDataCfg* tileData);

    virtual EditerTileDataCfg* getTileData() const { return tileData; }
    EditerTileGeneratorCfg* getCurrentGeneratorCfg() const { return currentGeneratorCfg; }
    /// The number columns of the kinds' rows.
    enum class Column { Weight, SpawnCount, MaxCount, Value };
    /// Null where the kind has no such box.
    EditBox* getGeneratorBox(Column column, GeneratorType type) const;
    EditBox* getColorWeightBox(ColorValue color) const;

    void addAction(MenuItem* sender);
    void copyAction(MenuItem* sender);
    void deleteAction(MenuItem* sender);
    void setCurrentTileGenerator(MenuItem* sender);
    void chooseSpawnType(MenuItem* sender);
    void setGeneratorVisable(MenuItem* sender);
    void eidterInitialElementsAction(MenuItem* sender);
    void eidterGeneratorDirection(MenuItem* sender);
    void alertDidDismiss(VTAlertBase* alert);

private:
    MenuItem* addRuleButton(int generatorID);
    /// Puts the rule buttons on their slots again, in their order.
    void placeRuleButtons();
    /// Makes the rule of the button current, for the dialog and the tile.
    void chooseRuleButton(MenuItem* button);
    void showTileGeneratorCfgInfo();
    void addColorWeights();
    void addTypeGrid();
    void updateGeneratorInfo();
    void addGeneratorRow(GeneratorType type, float y);
    void updateInitialElements();

    Retained<EditerTileDataCfg> tileData;
    Retained<EditerLevelCfg> levelCfg;
    VTRadioMenu* ruleMenu = nullptr;
    Retained<Node> infoNode;
    Retained<EditerTileGeneratorCfg> currentGeneratorCfg;
    Retained<Node> generatorRowsNode;
    std::map<ColorValue, EditBox*> colorWeightBoxes;
    std::map<GeneratorType, EditBox*> generatorWeightBoxes, generatorSpawnCountBoxes, generatorMaxCountBoxes,
        generatorValueBoxes;
    std::vector<Retained<Node>> initialElementNodes;
};

}  // namespace plumvale
