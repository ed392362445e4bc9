#pragma once

#include "editor/developer/TestLayerBase.h"
#include "editor/developer/TestRun.h"
#include "ui-lib/resolution/VTResolution.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {

/// Writes the bubble of every tutorial step into a picture, for each language and definition that a run asks for:
/// "TestLevelGuide/720P/<language>/Guide_12_1.png" in the data folder. A message tells when it is done.
class TestLevelGuide : public TestLayerBase {
public:
    static Scene* scene();
    static TestLevelGuide* create() { return build<TestLevelGuide>(); }
    bool init();

    void selectLanguageAction(MenuItem* sender);
    void definitionSelectedAction(MenuItem* sender);
    void testAllResolutionAction(MenuItem*) { testAllLevelGuide(true, false); }
    void testAllLanguageAction(MenuItem*) { testAllLevelGuide(false, true); }
    void testAllAction(MenuItem*) { testAllLevelGuide(true, true); }
    void testAllLevelGuide(bool allDefinitions, bool allLanguages);
    void startTestNextDefinition() { run_.nextDefinition(); }
    void startTestNextLanguage() { run_.nextLanguage(); }
    /// Every bubble of the language and definition in force, then the next pair a second later.
    void startTestLevelGuide();
    static void testGuide(int levelID, int step);
    void backAction(MenuItem* sender) override;

private:
    MenuItemToggle* addToggle(const std::string& title, float y, const std::vector<std::string>& items,
                              MenuCallback callback);

    Menu* controlMenu_ = nullptr;
    std::vector<VTDefinitionType> definitions_;
    std::vector<VTLanguageType> languages_;
    MenuItemToggle* definitionToggle_ = nullptr;
    MenuItemToggle* languageToggle_ = nullptr;
    TestRun run_;
};

}  // namespace plumvale
