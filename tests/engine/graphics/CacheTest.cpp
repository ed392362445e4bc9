/*
 * Checks how sheets, frames and textures are loaded, shared, dropped and sent to the graphics
 * card. The fixture writes small one-coloured pictures and sheets into a temporary package, so a
 * test can tell from a count of coloured pixels which picture was drawn and how large. A picture's
 * pixels may be needed as late as its first draw, and some tests drop or damage it before then.
 * Messages about missing content go to a list in the fixture, errors to a log capture.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/base/EngineThread.h"
#include "engine/graphics/SheetCache.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"
#include "engine/scene/View.h"
#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

class CacheTest : public PixelTest {
protected:
    CacheTest() {
        Files::setPackageRoot(package_.path());
        Log::setMissingContentWatcher([this](std::string_view line) { missing_.emplace_back(line); });
        writeSheet("Art/Red", kRed, {{"berry.png", "0 0 40 40"}, {"trimmed.png", "40 0 20 10 4 6 40 40"}});
    }
    // The watcher points to this fixture, so it must be gone before the list is destroyed.
    ~CacheTest() override { Log::setMissingContentWatcher(nullptr); }

    // Writes a 64 by 64 picture and the sheet that cuts it up. The sheet names its texture without
    // the folder: "Art/Red" gives "Red.pvr.ccz". A key without a slash stays whole, since npos + 1
    // wraps to 0.
    void writeSheet(const std::string& key, Color color, const Value::Map& frames) {
        const std::string texture = key.substr(key.rfind('/') + 1) + ".pvr.ccz";
        package_.write(key + ".pvr.ccz", Image({64, 64}, color).encodeCompressed());
        package_.write(key + ".plist",
                       PropertyList::toXml(
                           Value::Map{{"frames", frames}, {"metadata", Value::Map{{"textureFileName", texture}}}}));
    }

    TemporaryFolder package_;
    std::vector<std::string> missing_;
};

TEST_F(CacheTest, ATrimmedFrameHasItsFullSizeInPointsAndDrawsInItsPlace) {
    View::setContentScale(2);
    ASSERT_TRUE(SheetCache::load("Art/Red.plist"));
    Sprite* sprite = show(Sprite::createWithFrameName("trimmed.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    EXPECT_EQ(sprite->caption(), "trimmed.png");
    EXPECT_FALSE(Surface::current()) << "sizes must not need a graphics context";

    const Screenshot shot;
    EXPECT_EQ(shot.count(kRed), 10 * 5);
    // The frame's eight numbers are its area (40, 0, 20, 10), offset (4, 6) and full size (40,
    // 40), in pixels. At scale 2 the piece is 10 by 5 points, 2 from the left and 3 from the top,
    // so its bottom lies at 20 - 3 - 5 = 12.
    EXPECT_EQ(shot.count(kRed, {2, 12, 10, 5}), 10 * 5);
}

TEST_F(CacheTest, DroppingASheetNeverHarmsASpriteAndTheLastSpriteFreesIt) {
    SheetCache::load("Art/Red.plist");
    SheetCache::load("Art/Red.plist");
    Sprite* sprite = show(Sprite::createWithFrameName("berry.png"));
    const Weak<Texture> texture = sprite->getTexture();

    for (int time = 0; time < 2; ++time) {
        SheetCache::drop("Art/Red.plist");
        TextureCache::drop("Art/Red.pvr.ccz");
    }
    Stage::step();
    EXPECT_FALSE(SheetCache::find("berry.png"));
    EXPECT_EQ(Screenshot().count(kRed), 40 * 40) << "the first draw came after the drop";

    ASSERT_TRUE(SheetCache::load("Art/Red.plist"));
    // The sprite still keeps the old texture alive, so loading again makes a second one. The old
    // one dies with the sprite, its last owner.
    EXPECT_NE(SheetCache::find("berry.png")->texture(), texture.get());
    sprite->removeFromParent();
    Stage::step();
    EXPECT_FALSE(texture);
}

TEST_F(CacheTest, DroppingOneOfTwoSheetsWithTheSameFrameNameKeepsTheOther) {
    writeSheet("Art/Blue", kBlue, {{"berry.png", "0 0 8 8"}});
    SheetCache::load("Art/Red.plist");
    SheetCache::load("Art/Blue.plist");
    EXPECT_EQ(SheetCache::find("berry.png")->size(), Size(8, 8));
    SheetCache::drop("Art/Blue.plist");
    // The sheet loaded later wins a shared frame name; dropping it uncovers the earlier sheet's 40
    // by 40 frame.
    EXPECT_EQ(SheetCache::find("berry.png")->size(), Size(40, 40));
}

TEST_F(CacheTest, OnlyUnusedTexturesAreDroppedAsUnused) {
    writeSheet("Art/Blue", kBlue, {});
    show(Sprite::createWithFile("Art/Red.pvr.ccz"));
    TextureCache::load("Art/Blue.pvr.ccz");
    Stage::step();
    TextureCache::dropUnused();
    EXPECT_TRUE(TextureCache::find("Art/Red.pvr.ccz"));
    EXPECT_FALSE(TextureCache::find("Art/Blue.pvr.ccz"));
}

// Looking something up or dropping it may fail without a report; the three calls that want
// something to show report once each.
TEST_F(CacheTest, OnlyWhatWasToBeShownIsReportedMissing) {
    const LogCapture quiet;
    EXPECT_FALSE(SheetCache::find("ghost.png"));
    EXPECT_FALSE(TextureCache::find("ghost.png"));
    SheetCache::drop("ghost.plist");
    EXPECT_TRUE(missing_.empty());

    EXPECT_FALSE(Sprite::createWithFrameName("ghost.png"));
    EXPECT_FALSE(Sprite::createWithFile("ghost.png"));
    EXPECT_FALSE(SheetCache::load("ghost.plist"));
    EXPECT_EQ(missing_.size(), 3u);
}

TEST_F(CacheTest, AMalformedSheetLoadsNothingAndIsNamedOnce) {
    // The second frame ends at 60 + 8 = 68, past the picture's 64. One bad frame spoils the whole
    // sheet, so "fine.png" must not be found either.
    writeSheet("Art/Outside", kRed, {{"fine.png", "0 0 8 8"}, {"wide.png", "60 0 8 8"}});
    writeSheet("Art/Negative", kRed, {{"fine.png", "-4 0 8 8"}});
    writeSheet("Art/Words", kRed, {{"fine.png", "0 0 eight 8"}});
    writeSheet("Art/BadTexture", kRed, {{"fine.png", "0 0 8 8"}});
    package_.write("Art/BadTexture.pvr.ccz", "not a picture");
    package_.write("Art/NoXml.plist", "<plist><dict>");
    package_.write("Art/NoFrames.plist", PropertyList::toXml(Value::List{}));

    for (const std::string name : {"Outside", "Negative", "Words", "BadTexture", "NoXml", "NoFrames"}) {
        const LogCapture log;
        EXPECT_FALSE(SheetCache::load("Art/" + name + ".plist")) << name;
        EXPECT_TRUE(log.hasOneErrorAbout(name)) << name;
        EXPECT_FALSE(SheetCache::find("fine.png")) << name;
    }
}

TEST_F(CacheTest, AFileThatGoesBadBeforeItsFirstDrawShowsNothingAndIsNamedOnce) {
    show(Sprite::createWithFile("Art/Red.pvr.ccz"));
    package_.write("Art/Red.pvr.ccz", "no longer a picture");
    const LogCapture log;
    // The sprite was made from the good file; the bad one is met at the first draw. Two
    // screenshots with one error between them show that the failure is not logged again.
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(Screenshot().count(color::kBlack), 480 * 480);
    EXPECT_TRUE(log.hasOneErrorAbout("Red.pvr.ccz"));
}

TEST_F(CacheTest, PicturesDecodedAheadShowAsTheirFilesAndOnesLetGoAreNeverWaitedFor) {
    TextureCache::setDecodingAhead(true);
    constexpr int kPictures = 12;
    for (int index = 0; index < kPictures; ++index) {
        const std::string file = "Art/" + std::to_string(index) + ".pvr.ccz";
        package_.write(file, Image({8, 8}, index % 2 ? kRed : kGreen).encodeCompressed());
        // Every third is let go before it is ever drawn.
        if (index % 3 == 0) {
            TextureCache::load(file);
            TextureCache::drop(file);
        } else {
            show(Sprite::createWithFile(file), {index * 10.f, 0});
        }
    }
    EXPECT_FALSE(Surface::current()) << "loading needs no graphics context";

    const Screenshot shot;
    // Of the 12, numbers 0, 3, 6 and 9 are let go. The odd ones left are 1, 5, 7 and 11, the even
    // ones 2, 4, 8 and 10, so each colour covers 4 * 64 pixels.
    EXPECT_EQ(shot.count(kRed), 4 * 64);
    EXPECT_EQ(shot.count(kGreen), 4 * 64);
}

TEST_F(CacheTest, PicturesPreparedAheadReachTheCardOneAFrameBeforeTheyAreShown) {
    const Retained<Texture> first = Texture::create(Image({8, 8}, kRed));
    const Retained<Texture> second = Texture::create(Image({8, 8}, kGreen));
    first->prepareAhead();
    second->prepareAhead();
    // Whether a texture hides what is behind it is known once it is on the card.
    const Screenshot before;
    // Neither picture is on a node, so drawing the scene cannot bring them up; the order in which
    // they were prepared decides which goes first.
    EXPECT_TRUE(first->isOpaque());
    EXPECT_FALSE(second->isOpaque());
    const Screenshot after;
    EXPECT_TRUE(second->isOpaque());
}

TEST_F(CacheTest, AFrameBehindATransitionSendsFourPicturesAheadWhereAnotherSendsOne) {
    // The plain pass has to come first, since the transition is still under way when the other
    // pass ends.
    for (const bool changingScreens : {false, true}) {
        SCOPED_TRACE(changingScreens);
        if (changingScreens) {
            Stage::replaceScene(FadeTransition::create(1, Scene::create()));
            Stage::step();
        }
        std::vector<Retained<Texture>> textures;
        for (int index = 0; index < 5; ++index) {
            textures.emplace_back(Texture::create(Image({8, 8}, kRed)));
            textures.back()->prepareAhead();
        }
        std::ignore = Screenshot();
        const auto sent = std::ranges::count_if(textures, [](const auto& texture) { return texture->isOpaque(); });
        EXPECT_EQ(sent, changingScreens ? 4 : 1);
    }
}

TEST_F(CacheTest, ABigPicturePreparedAheadShowsWholeWhetherItsBandsHaveAllGoneUpOrNot) {
    // Stripes of 300 rows, which the bands of rows that go up after each frame cut across.
    constexpr std::array kStripes = {kRed, kGreen, kBlue, kYellow};
    constexpr int kWidth = 600;
    constexpr int kStripeRows = 300;
    Image picture({kWidth, kStripeRows * static_cast<int>(kStripes.size())});
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < kWidth; ++x) picture.at(x, y) = kStripes[y / kStripeRows];
    }

    // Each count gets a new texture, because one that has been shown is already on the card.
    for (const int framesBeforeShown : {0, 1, 2, 6}) {
        SCOPED_TRACE(framesBeforeShown);
        const Retained<Texture> texture = Texture::create(picture);
        texture->prepareAhead();
        for (int frame = 0; frame < framesBeforeShown; ++frame) std::ignore = Screenshot();
        // At two fifths, each stripe is 120 rows on screen, the top one highest.
        Sprite* sprite = show(Sprite::createWithTexture(texture));
        sprite->setScale(0.4f);
        const Screenshot shot;
        for (std::size_t stripe = 0; stripe < kStripes.size(); ++stripe) {
            // Each box keeps 10 pixels away from the neighbouring stripes, where scaling may mix
            // colours. Stripe 0 covers rows 360 to 480 and is counted from 370 to 470.
            const float top = 480 - 120.f * static_cast<float>(stripe);
            EXPECT_EQ(shot.count(kStripes[stripe], {10, top - 110, 220, 100}), 220 * 100) << "stripe " << stripe;
        }
        sprite->removeFromParent();
    }
}

class BackgroundLoadTest : public CacheTest, public testing::WithParamInterface<bool> {};

TEST_P(BackgroundLoadTest, EveryRequestIsAnsweredOnceOnALaterStep) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    const auto window = GetParam() ? Surface::openWindow("Test", {48, 48}) : nullptr;
    ASSERT_EQ(window != nullptr, GetParam());
    package_.write("bad.png", "not a picture");
    const LogCapture quiet;

    std::multimap<std::string, Retained<Texture>> answers;
    for (const std::string file : {"Art/Red.pvr.ccz", "Art/Red.pvr.ccz", "bad.png", "ghost.png"}) {
        TextureCache::loadAsync(file, [&answers, file](Texture* texture) {
            // Dropping the file before the second answer comes must not split the two requests for
            // it: both have to get the same texture. The file name is captured by copy because the
            // loop variable is gone when the answer arrives.
            TextureCache::drop(file);
            answers.emplace(file, texture);
        });
    }
    EXPECT_TRUE(answers.empty());
    EngineThread::waitForBackgroundWork();
    for (int step = 0; step < 2; ++step) Stage::step();

    ASSERT_EQ(answers.size(), 4u);
    EXPECT_FALSE(answers.find("bad.png")->second);
    EXPECT_FALSE(answers.find("ghost.png")->second);
    const auto red = answers.lower_bound("Art/Red.pvr.ccz");
    EXPECT_EQ(red->second.get(), std::next(red)->second.get());
    show(Sprite::createWithTexture(red->second));
    EXPECT_EQ(Screenshot().count(kRed), 64 * 64);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAWindow, BackgroundLoadTest, testing::Bool());

}  // namespace
}  // namespace engine
