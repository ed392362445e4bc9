#pragma once

#include <array>
#include <optional>

#include "app/GameConstants.h"
#include "editor/developer/TestLayerBase.h"
#include "editor/screens/SectionBar.h"
#include "ui-lib/scroll/VTTableLayer.h"
#include "ui-lib/scroll/VTTableLayerCell.h"

namespace plumvale {

class EditerLevelCfg;

/// One level of the list: its number and difficulty, marked "(空)" when it has no file and "(改)" when the editor has
/// changed it. Hidden without a level.
class EditAllLevelsCellButton : public MenuItemSprite {
public:
    static EditAllLevelsCellButton* create(EditerLevelCfg* cfg);
    bool init(EditerLevelCfg* cfg);
    /// Nothing when it is the level shown already.
    void reload(EditerLevelCfg* cfg);
    EditerLevelCfg* getLevelCfg() const { return levelCfg; }

private:
    Retained<EditerLevelCfg> levelCfg;
    bool loaded = false;
};

/// A row of three levels.
class EditAllLevelsCell : public VTTableLayerCell {
public:
    static constexpr const char* kIdentifier = "EditAllLevelsCell";

    static EditAllLevelsCell* create(EditerLevelCfg* cfg1, EditerLevelCfg* cfg2, EditerLevelCfg* cfg3);
    bool init(EditerLevelCfg* cfg1, EditerLevelCfg* cfg2, EditerLevelCfg* cfg3);
    void reload(EditerLevelCfg* cfg1, EditerLevelCfg* cfg2, EditerLevelCfg* cfg3);

    EditAllLevelsCellButton* button1() const { return buttons[0]; }
    EditAllLevelsCellButton* button2() const { return buttons[1]; }
    EditAllLevelsCellButton* button3() const { return buttons[2]; }

private:
    std::array<EditAllLevelsCellButton*, 3> buttons{};
};

/// The editor's list of the main levels, in sections of 100, three to a row: new, open by number, reload, and a
/// screenshot run over the section shown.
class AllLevelsEditerLayer : public TestLayerBase, public VTTableLayerDataSource {
public:
    static constexpr int kLevelsPerSection = 100;
    static constexpr int kLevelsPerRow = 3;

    /// Opens at the section of the level, or at the first for none (0 or less).
    static Scene* scene(int levelID);
    static AllLevelsEditerLayer* create(int levelID);
    bool init();

    void backAction(MenuItem* sender) override;
    void editBoxReturn(EditBox* box) override;
    int tableLayerNumberOfRows(VTTableLayer* table) override;
    VTTableLayerCell* tableLayerCellForRow(VTTableLayer* table, int row) override;

    void createNewLevelAction(MenuItem* sender);
    void reloadAction(MenuItem* sender);
    void levelSnapshootAction(MenuItem* sender);
    void openLevelAction(MenuItem* sender);
    void sectionMenuItemAction(MenuItem* sender);
    void levelAction(MenuItem* sender);
    void updateSectionScrollLayer();

    int getCurrentSection() const { return currentSection; }
    int getOpenLevelID() const { return openLevelID; }
    VTTableLayer* getLevelTable() const { return levelTable; }
    const SectionBar& getSectionBar() const { return *sectionBar; }

private:
    void createHeader(float titleY);
    void createTable(float titleY);
    void scrollToInitialLevel();
    void updateTitle();

    int initialLevelID = 0;
    int currentSection = 1;
    int openLevelID = kMaxLevelID;
    float fontSize = 0;
    float lineHeight = 0;
    LabelExt* totalLabel = nullptr;
    std::optional<SectionBar> sectionBar;
    VTTableLayer* levelTable = nullptr;
};

}  // namespace plumvale
