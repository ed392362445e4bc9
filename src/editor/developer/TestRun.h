#pragma once

#include <functional>
#include <vector>

#include "ui-lib/resolution/VTResolution.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {

/// The walk of the testers that draw a screen in many definitions and languages: each definition in turn and, within
/// it, each language. A pair is put in force before `testPair` is called; the tester calls `nextLanguage` when it has
/// done with it, at once or later.
class TestRun {
public:
    /// After a definition or a language has been put in force: the tester refits its screen and moves its controls.
    std::function<void(VTDefinitionType)> definitionApplied;
    std::function<void(VTLanguageType)> languageApplied;
    std::function<void()> testPair;
    /// After the last pair.
    std::function<void()> finished;

    void start(std::vector<VTDefinitionType> definitions, std::vector<VTLanguageType> languages);
    void nextDefinition();
    void nextLanguage();

    /// Puts one in force for the whole game; the language also becomes the player's choice.
    static void useDefinition(VTDefinitionType definition);
    static void useLanguage(VTLanguageType language);

private:
    std::vector<VTDefinitionType> definitions_;
    std::vector<VTLanguageType> languages_;
    std::size_t definitionIndex_ = 0;
    std::size_t languageIndex_ = 0;
};

}  // namespace plumvale
