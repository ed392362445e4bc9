/*
 * Runs the merge button's tutorial over the level map. The hub's popup check creates the guide,
 * which asks for the button through a callback and gets it lifted into its overlay. A tap on the
 * button or the guide's end puts it back, and the end also removes the overlay and has the map
 * check its popups later.
 */
#include "merge-ui/guide/MapMergeGuide.h"

#include "hub/buttons/NavigationButtons.h"
#include "hub/map/MainMenuLayer.h"
#include "merge-ui/guide/GuideLift.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge/guide/MergeGuideManager.h"

namespace plumvale {
namespace {

constexpr int kGuideZOrder = 20;

class MapMergeGuideEntry : public HubEntry {
public:
    explicit MapMergeGuideEntry(MainMenuLayer& map) : HubEntry(map), map_(map) {}

    bool checkPopup(PopupCheck check) override {
        // A guide that is still held refuses another one.
        if (check != PopupCheck::MergeGuide || guide_) return false;
        MergeGuideData* data = MergeGuideManager::sharedInstance()->checkGuide(MergeGuideID::MergeButton);
        guide_ = data ? MergeGuideLayer::create(data, map_.getFitScale()) : nullptr;
        if (!guide_) return false;
        map_.addChild(guide_, kGuideZOrder);
        guide_->setGuideInfoPositionX(map_.width() / 2);
        guide_->setGuideInfoPositionY(map_.height() / 2);
        guide_->endCallback = [this](MergeGuideID id) { onDidEndGuide(id); };
        guide_->mergeButtonCallback = [this] { onMaskMergeItem(); };
        guide_->mergeButtonReleaseCallback = [this] { onClearMaskMergeItem(); };
        // Last, since the first step may ask for the button, or end the guide, before this call
        // returns.
        guide_->startGuide();
        return true;
    }

private:
    void onMaskMergeItem() {
        MergeMenuItem* button = map_.getMergeMenuItem();
        if (!button || !guide_) return;
        // The guide must know the button by the time this callback returns, or it ends itself.
        guide_->setMaskMergeItem(button);
        button->setRepeatBonuceAction(false);
        lift_.lift(button, guide_);
        // A tap on it ends the tutorial, and goes on as the map's own tap does.
        button->setCallback([this] {
            MergeGuideManager::sharedInstance()->didFinishGuide(MergeGuideID::MergeButton);
            onClearMaskMergeItem();
            map_.mergeMenuItemAction();
        });
    }

    void onClearMaskMergeItem() {
        MergeMenuItem* button = map_.getMergeMenuItem();
        // `putBack` answers false when nothing is lifted, so a guide that ends after the tap
        // leaves the button's callback alone.
        if (!lift_.putBack() || !button) return;
        // Back below the shadow, the button is no longer what the hand shows.
        if (guide_) guide_->hiddenHandSprite();
        button->setOriginalScale(1);
        button->setRepeatBonuceAction(true);
        button->setCallback([this] { map_.mergeMenuItemAction(); });
        button->setEnabled(true);
    }

    void onDidEndGuide(MergeGuideID id) {
        // The button goes home before the overlay, which would otherwise take it along.
        onClearMaskMergeItem();
        if (guide_) std::exchange(guide_, nullptr)->removeFromParent();
        MergeGuideManager::sharedInstance()->didFinishGuide(id);
        map_.delayCheckAutoPopup(0.5f);
    }

    MainMenuLayer& map_;
    Retained<MergeGuideLayer> guide_;
    GuideLift lift_;
};

}  // namespace

std::unique_ptr<HubEntry> makeMapMergeGuideEntry(MainLayerBoard& hub) {
    // A hub other than the level map gets no entry.
    auto* map = dynamic_cast<MainMenuLayer*>(&hub);
    if (!map) return nullptr;
    return std::make_unique<MapMergeGuideEntry>(*map);
}

}  // namespace plumvale
