#pragma once

#include "editor/developer/TestLayerBase.h"

namespace plumvale {

/// Switches the game's language among those that it supports, at once and for the next starts.
class TestLanguageLayer : public TestLayerBase {
public:
    static Scene* scene();
    static TestLanguageLayer* create() { return build<TestLanguageLayer>(); }
    bool init();

    void selectLanguageAction(MenuItem* sender);
    void backAction(MenuItem* sender) override;

private:
    void showLanguages();

    std::vector<Retained<MenuItem>> languageItems_;
    LabelExt* titleLabel_ = nullptr;
};

}  // namespace plumvale
