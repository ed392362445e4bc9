#pragma once

#include <map>

#include "editor/developer/TestLayerBase.h"
#include "ui-lib/resolution/VTResolution.h"

namespace plumvale {

/// Lays the game out as if the device had another frame size: one of each smaller definition, or a phone's. The size
/// holds for the rest of the run, on every screen, until "当前设备" is tapped.
class TestResolutionLayer : public TestLayerBase {
public:
    static Scene* scene();
    static TestResolutionLayer* create() { return build<TestResolutionLayer>(); }
    bool init();

    void currentDeviceResolutionAction(MenuItem* sender);
    void resolution480PAction(MenuItem* sender) { useResolutionOf(kDefinition480P, sender); }
    void resolution720PAction(MenuItem* sender) { useResolutionOf(kDefinition720P, sender); }
    void resolution1080PAction(MenuItem* sender) { useResolutionOf(kDefinition1080P, sender); }
    void resolutioniOSAction(MenuItem* sender);
    void backAction(MenuItem* sender) override;
    void reload() override;

private:
    /// An item that shows a size; the one of the size in force is white.
    MenuItem* addSizeItem(Menu& menu, const std::string& text, Size size, MenuCallback callback);
    void useResolutionOf(VTDefinitionType definition, MenuItem* sender);
    void select(MenuItem* item);
    void useFrameSize(Size size);
    void placeMenus();

    MenuItem* currentDeviceMenuItem_ = nullptr;
    std::vector<Menu*> definitionMenus_;
    Menu* phoneMenu_ = nullptr;
    std::map<std::string, Size> phoneSizes_;
    MenuItem* selectedItem_ = nullptr;
};

}  // namespace plumvale
