/*
 * Changes screens through the router and checks what is alive and what is loaded before, during
 * and after the change. The fixture registers a busy screen and a plain one; travel starts a
 * change and waits until it is over, while some tests stop halfway to look behind the loading
 * page. Leaks show in counts of live objects, and pictures are looked up in the sheet and texture
 * caches that all screens share.
 */
#include "engine/graphics/SheetCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"
#include "support/LogCapture.h"
#include "support/UiTest.h"
#include "ui/Kit.h"
#include "ui/screen/LoadingLayer.h"

namespace plumvale {
namespace {

constexpr const char* kSheet = "Element/Item";
constexpr const char* kPicture = "AlertBg/AlertBg_7.webp";

// A sheet counts as loaded when both its frame list and its texture are there.
bool isLoaded(const std::string& sheet) {
    return SheetCache::isLoaded(sheet + ".plist") && TextureCache::find(sheet + ".pvr.ccz");
}

/// Has a bit of everything that could be left behind.
class BusyScreen : public LayerBoard {
public:
    // Shared by all instances, so it tells how many busy screens exist at once.
    static inline int alive = 0;
    // Taken while the view is built: 1 means that the previous busy screen was already destroyed
    // by then.
    int aliveWhenBuilt = 0;

    BusyScreen() { ++alive; }
    ~BusyScreen() override { --alive; }

    void load() override {
        holdSheet(kSheet);
        preloadPicture(kPicture);
    }

    bool createView() override {
        LayerBoard::createView();
        aliveWhenBuilt = alive;
        ResourceManager::loadWebpTextureFile(kPicture);
        place(makeLabel("Common.Loading", kTitleStyle), place(kPicture, this));
        place(MenuItemSpriteExt::create("Common/buttonBg_1_1.png", [] {}), menu_)->setRepeatBonuceAction(true);
        // The callback captures this, so it must go when the screen does; the same holds for the
        // timer, the breathing action and the open alert, which belong to the screen as well.
        listen(kCustomEvent_UpdatedLanguage, [this] { disableLayer(); });
        schedule("tick", 1, [] {});
        buildAlert<AlertBoard>(AlertOptions{.containerSize = {900, 900}})->showInNode(this, false);
        return true;
    }

    void loadInBackground(std::deque<std::string> files) {
        // The queue has to be filled before the load starts, as the load takes no list of its own.
        textureFiles_ = std::move(files);
        loadTextureAsync();
    }
};

class ScreenChangeTest : public UiTest {
protected:
    ScreenChangeTest() {
        // These tests replace the running scene, so they look up the screen with current() and
        // don't hold on to the fixture's.
        screen_ = nullptr;
        SceneRouter::add<route::Town>([](const auto&) { return LayerBoard::sceneWith(make<BusyScreen>()); });
        SceneRouter::add<route::LevelMap>([](const auto&) { return LayerBoard::sceneWith(make<LayerBoard>()); });
    }

    // Works between changes. While one is under way the running scene is the Transition, and the
    // new screen hangs under its incoming scene.
    static LayerBoard* current() { return Stage::runningScene()->childByTag<LayerBoard>(kSceneLayerTag); }

    static void travel(const auto& route) {
        current()->goTo(route);
        // A change is over within 1.1 seconds, and half of that, 0.55, falls while the loading
        // page is up.
        player::wait(1.1);
        // A failed ASSERT leaves travel alone, not the test that called it.
        ASSERT_NE(current(), nullptr);
    }
};

TEST_F(ScreenChangeTest, TheNewScreenIsBuiltBehindTheLoadingPageOnceTheOldOneIsGone) {
    travel(route::Town{});
    // Going from Town to Town makes old and new the same type, so one counter covers both. At the
    // halfway point the single one alive is the new screen, constructed but without its view.
    current()->goTo(route::Town{});
    player::wait(0.55);
    EXPECT_NE(player::find("Loading..."), nullptr);
    EXPECT_EQ(BusyScreen::alive, 1) << "the old screen went as the page came in";
    const auto* change = dynamic_cast<Transition*>(Stage::runningScene());
    ASSERT_NE(change, nullptr);
    const auto* coming = change->incomingScene()->childByTag<LayerBoard>(kSceneLayerTag);
    ASSERT_NE(coming, nullptr);
    EXPECT_FALSE(coming->getLayerCreated());
    EXPECT_TRUE(isLoaded(kSheet)) << "its pictures load while the page shows";
    EXPECT_NE(TextureCache::find(kPicture), nullptr);

    player::wait(0.55);
    auto* arrived = dynamic_cast<BusyScreen*>(current());
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(arrived->aliveWhenBuilt, 1);
    EXPECT_TRUE(isLoaded(kSheet));
    EXPECT_EQ(player::find<LoadingLayer>(), nullptr);
}

TEST_F(ScreenChangeTest, ASheetThatBothScreensShowIsNotLoadedAgain) {
    travel(route::Town{});
    // The weak reference doesn't keep the texture alive: had the sheet been dropped and loaded
    // anew between the screens, it would be empty.
    const Weak<Texture> sheet = TextureCache::find(std::string(kSheet) + ".pvr.ccz");
    ASSERT_TRUE(sheet);
    travel(route::Town{});
    EXPECT_TRUE(sheet);
    EXPECT_EQ(TextureCache::find(std::string(kSheet) + ".pvr.ccz"), sheet.get());
}

TEST_F(ScreenChangeTest, AHundredRoundTripsLeaveNothingBehind) {
    const auto roundTrip = [] {
        travel(route::Town{});
        // Ends on the plain screen, so the object count is taken in the same state each time.
        travel(route::LevelMap{});
    };
    // The first one fills the caches that last: fonts, sounds and texts.
    roundTrip();
    const int objects = Object::liveCount();
    for (int trip = 0; trip < 100; ++trip) roundTrip();

    // The comparison is exact, so even one object left behind per trip would show as a hundred.
    EXPECT_EQ(Object::liveCount(), objects);
    EXPECT_FALSE(isLoaded(kSheet));
    EXPECT_EQ(TextureCache::find(kPicture), nullptr);
    EXPECT_EQ(TextureCache::find("LoadingLayer/LoadingLayerBg.webp"), nullptr);
}

TEST_F(ScreenChangeTest, ASceneWithoutAScreenStillArrivesAndAnUnknownRouteStaysPut) {
    const LogCapture log;
    LayerBoard* before = current();
    // Dreamland has no scene registered here. The same screen must remain, enabled again and with
    // one error logged.
    travel(route::Dreamland{});
    EXPECT_EQ(current(), before);
    EXPECT_TRUE(before->isLayerEnabled());
    EXPECT_TRUE(log.hasOneErrorAbout("Dreamland"));

    const Retained<Scene> empty = Scene::create();
    // Called directly because travel expects a LayerBoard to arrive, and this scene has none.
    before->replaceSceneWithLoading(empty);
    player::wait(1.1);
    EXPECT_EQ(Stage::runningScene(), empty);
}

TEST_F(ScreenChangeTest, BackgroundLoadsReportOnceAndNotToAScreenThatIsGone) {
    // Not reset between the rounds: two files give one report in the first, and the second, whose
    // screen is dropped right after the load starts, must leave the count at 1.
    int reports = 0;
    for (const bool leaves : {false, true}) {
        Retained<BusyScreen> screen = make<BusyScreen>();
        screen->textureLoadedCallback = [&] { ++reports; };
        screen->loadInBackground({kPicture, "AlertBg/AlertBg_3.webp"});
        if (leaves) screen = nullptr;
        player::wait(1);
        EXPECT_EQ(reports, 1);
    }
    // The picture stays in the cache although both screens are gone.
    EXPECT_NE(TextureCache::find("AlertBg/AlertBg_3.webp"), nullptr);
}

TEST_F(ScreenChangeTest, ASheetStaysWhileAnybodyNeedsIt) {
    std::optional<ScopedSheet> first(kSheet), second(kSheet);
    first.reset();
    // An unload by key must not take away the hold that second still has.
    ResourceManager::unloadTextureForKey(kSheet);
    EXPECT_TRUE(isLoaded(kSheet));

    // Now the other way round: the load by key is a hold of its own and keeps the sheet after the
    // last ScopedSheet goes. Only the matching unload frees the frame list and the texture.
    ResourceManager::loadTextureForKey(kSheet);
    second.reset();
    EXPECT_TRUE(isLoaded(kSheet));
    ResourceManager::unloadTextureForKey(kSheet);
    EXPECT_FALSE(SheetCache::isLoaded("Element/Item.plist"));
    EXPECT_EQ(TextureCache::find("Element/Item.pvr.ccz"), nullptr);
}

TEST_F(ScreenChangeTest, TheLoadingPageCoversEveryShapeOfScreen) {
    shootAtEveryShape("loading", [this] {
        show(LoadingLayer::create());
        // The picture has to be at least as tall as the view in each shape, or a bare strip would
        // show above or below it.
        EXPECT_GE(player::find("LoadingLayer/LoadingLayerBg.webp")->getWorldBox().size.height, View::size().height);
    });
}

}  // namespace
}  // namespace plumvale
