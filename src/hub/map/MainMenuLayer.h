#pragma once

#include "hub/MainLayerBoard.h"

namespace plumvale {

class LevelMenuItem;
class MatchMapLayer;
class SectionCfg;
class TownMapMenuItem;

/// The level map, the player's home: one section of the map, the top bar, the play button and the feature columns.
/// Beyond the base's chain it shows the stars just won flying onto their level's stone and on to the star chest, and
/// the stone of a level just opened. New-star flights are in NewStarFlight.cpp.
class MainMenuLayer : public MainLayerBoard {
public:
    /// On the level that the player has reached. An empty scene when there is no map for it.
    static Scene* scene(LayerType from);
    static Scene* sceneWithLevelID(LayerType from, int levelID);
    static Scene* sceneWithSectionID(LayerType from, int sectionID);
    /// Null when there is no section for it.
    static MainMenuLayer* createWithLevelID(LayerType from, int levelID);
    static MainMenuLayer* createWithSectionID(LayerType from, int sectionID);

    explicit MainMenuLayer(LayerType from);
    ~MainMenuLayer() override;
    /// Below 1, the level that the player has reached.
    bool initWithLevelID(int levelID);
    bool initWithSectionID(int sectionID);

    void load() override;
    void loadTextureAsync() override;
    bool createView() override;
    void onKeyBackClicked() override;

    /// Into the town, once the merge game is open; until then, the level that opens it.
    void townMapMenuItemAction();
    /// Into the merge game, the same way.
    void mergeMenuItemAction();
    /// A notice that rises over the bottom row; `y` is in points.
    void showTipInfo(const std::string& text, float y);

    // The chain's own checks
    bool checkNewStarLevel();
    bool checkUnlockLevel();
    /// One star from the stone to the star chest's place; `index` is the stone's star, counted from 1.
    void createChestStarAction(Vec2 buttonCentre, int starsShown, int newStars, int index);

    MatchMapLayer* getMapLayer() const { return mapLayer_; }
    SectionCfg* getSectionCfg() const { return sectionCfg_; }

protected:
    void onEnterTransitionFinished() override;
    void createTopUIItems() override;
    void createBottomUIItems() override;
    std::span<const PopupCheck> popupOrder() const override;
    std::span<const HubButtonSlot> buttonSlots() const override;
    bool runPopupCheck(PopupCheck check) override;

private:
    bool initWithSection(SectionCfg* section);
    void createMapLayer();
    void openPortal(int sectionID);
    /// The seconds until the star lies on the stone.
    float flyStarToButton(LevelMenuItem* button, int count, int index, int star);

    Retained<SectionCfg> sectionCfg_;
    int centerLevelID_ = -1;
    MatchMapLayer* mapLayer_ = nullptr;
    TownMapMenuItem* townMenuItem_ = nullptr;
};

}  // namespace plumvale
