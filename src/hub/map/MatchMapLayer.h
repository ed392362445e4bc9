#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hub/map/MapTouchLayer.h"
#include "ui/pictures/ScopedSheet.h"

namespace vantor2d {
class VTScrollMenu;
}

namespace plumvale {

class Level;
class LevelMenuItem;
class PortalMenuItem;
class ProfileNode;
class SectionCfg;

/// One section of the level map: its landscape, a stone for each of its levels, a portal at either end, and the
/// player's avatar over the current level. It drags, flings and zooms; the hub hears of taps through the callbacks.
class MatchMapLayer : public MapTouchLayer {
public:
    std::function<void(Level*)> levelCallback;
    /// With the id of the section that the portal leads to.
    std::function<void(int)> portalCallback;

    /// Null for a section without configuration.
    static MatchMapLayer* create(int sectionID, float zoomScale);
    /// The pictures of a section's landscape, bottom to top. A tile loads as the map shows it, and leaves the texture
    /// cache with the map's scene; the hub loads them before it builds the map.
    static std::vector<std::string> tileFiles(const SectionCfg& section);
    static void loadTile(const std::string& file);
    MatchMapLayer(int sectionID, float zoomScale);
    ~MatchMapLayer() override;
    bool initLayer();

    void setEnabled(bool enabled) override;
    /// At once and at the present zoom; nothing for a level without a stone.
    void scrollLayerToCenter(int levelID);
    LevelMenuItem* getLevelMenuItem(int levelID) const;
    /// The stone opens and the avatar walks over to it.
    void unlockLevelAction(int levelID);
    /// Where the avatar stands over a level: higher over one with stars. Zero without a stone.
    Vec2 getProfilePosition(int levelID) const;

    void levelMenuItemAction(MenuItem* sender);
    void portalMenuItemAction(MenuItem* sender);

    SectionCfg* getSection() const { return section_; }
    PortalMenuItem* getPreviousPortal() const { return previousPortal_; }
    PortalMenuItem* getNextPortal() const { return nextPortal_; }
    ProfileNode* getProfileNode() const { return profileNode_; }

private:
    /// The art, and the margins by which it reaches past the scrolling area.
    struct Art {
        Node* holder;
        Size size;
        Vec2 margin;
    };

    Art layOutTiles() const;
    Size reachOfStones() const;
    void addLevelButtons(Vec2 margin);
    void addProfileMarker();
    PortalMenuItem* addPortal(int sectionID, Vec2 position);
    void addComingSoon();

    ScopedSheet sheet_{"Common/CommonLevel"};
    Retained<SectionCfg> section_;
    float zoomScale_;
    VTScrollMenu* levelMenu_ = nullptr;
    std::map<int, Retained<LevelMenuItem>> levelButtons_;
    PortalMenuItem* previousPortal_ = nullptr;
    PortalMenuItem* nextPortal_ = nullptr;
    ProfileNode* profileNode_ = nullptr;
};

}  // namespace plumvale
