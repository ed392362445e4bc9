#pragma once

#include "editor/developer/TestLayerBase.h"

namespace plumvale {

/// The developer menu, which a developer start opens in place of the game. It picks the definition that every screen
/// is drawn in, leads to the tools, and starts the game as the splash would. The back key saves and quits.
class TestLayer : public TestLayerBase {
public:
    static Scene* scene();
    static TestLayer* create() { return build<TestLayer>(); }
    bool init();

    void createLayerForTest();
    void languageSelectedAction(MenuItem* sender);
    void resolutionSelectedAction(MenuItem* sender);
    void definitionSelectedAction(MenuItem* sender);
    void testToolLayerAction(MenuItem* sender);
    void testAdsAction(MenuItem* sender);
    void testGameAlertAction(MenuItem* sender);
    void testMergeAction(MenuItem* sender);
    void testTownAction(MenuItem* sender);
    void testLevelGuideAction(MenuItem* sender);
    void testMergeEditerAction(MenuItem* sender);
    void levelEditAction(MenuItem* sender);
    void challengeLevelEditAction(MenuItem* sender);
    void backAction(MenuItem* sender) override;
    void enterGameAction(MenuItem* sender);
    void exitGame();
    void reload() override;

protected:
    void onBackKey() override { exitGame(); }

private:
    TestOptions definitionOptions() const;
    /// Fits every screen to one definition, or to all of them for 0.
    void applyDefinition(int item);

    LabelExt* titleLabel_ = nullptr;
    MenuItemSprite* languageMenuItem_ = nullptr;
    MenuItemToggle* definitionToggle_ = nullptr;
    MenuItemSprite* resolutionMenuItem_ = nullptr;
};

}  // namespace plumvale
