/*
 * Walks through pairs of a definition and a language with two indices, each pointing at the next
 * entry to apply. The walk rests after testPair and moves on when nextLanguage is called again; an
 * empty language list applies the definitions without testing a pair.
 */
#include "editor/developer/TestRun.h"

#include "app/DataManager.h"
#include "app/records/AppSettings.h"
#include "editor/developer/Definitions.h"

namespace plumvale {

void TestRun::start(std::vector<VTDefinitionType> definitions, std::vector<VTLanguageType> languages) {
    definitions_ = std::move(definitions);
    languages_ = std::move(languages);
    definitionIndex_ = languageIndex_ = 0;
    nextDefinition();
}

void TestRun::nextDefinition() {
    if (definitionIndex_ >= definitions_.size()) {
        if (finished) finished();
        return;
    }
    const VTDefinitionType definition = definitions_[definitionIndex_++];
    useDefinition(definition);
    if (definitionApplied) definitionApplied(definition);
    nextLanguage();
}

void TestRun::nextLanguage() {
    // The languages are used up, so the index is rewound before the next definition: 2 definitions
    // with 3 languages give 6 pairs.
    if (languageIndex_ >= languages_.size()) {
        languageIndex_ = 0;
        return nextDefinition();
    }
    const VTLanguageType language = languages_[languageIndex_++];
    useLanguage(language);
    if (languageApplied) languageApplied(language);
    if (testPair) testPair();
}

void TestRun::useDefinition(VTDefinitionType definition) {
    useDefinitions({definition});
}

void TestRun::useLanguage(VTLanguageType language) {
    VTLanguageManager::sharedInstance()->setCurrentGameLanguage(language);
    DataManager::sharedAppSettings()->setLanguageSetting(language);
}

}  // namespace plumvale
