/*
 * Loads images and textures from a temporary package folder that holds one good picture and one
 * broken one. Asynchronous requests are queued per file and answered inside Stage::step(), so the
 * tests control when callbacks run. Reference counts show who keeps targets and textures alive in
 * between.
 */
#include <gtest/gtest.h>

#include "core/loading/VTImageHelper.h"
#include "core/loading/VTTextureHelper.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace vantor2d {
namespace {

class Loading : public testing::Test {
protected:
    Loading() {
        Clock::useVirtual(0);
        Files::setPackageRoot(folder.path());
        // ASSERT_TRUE cannot stand in a constructor, because it returns from the function.
        EXPECT_TRUE(Image({3, 2}).savePng(folder.path("page.png")));
        folder.write("broken.png", "not a picture");
    }

    VTImageHelper::Callback note(char letter) {
        return [this, letter](VTImage image) {
            heard += letter;
            received.push_back(std::move(image));
        };
    }

    LogCapture log;
    TemporaryFolder folder;
    VTImageHelper& images = *VTImageHelper::sharedInstance();
    VTTextureHelper& textures = *VTTextureHelper::sharedInstance();
    Object first, second;
    std::string heard;
    std::vector<VTImage> received;
};

TEST_F(Loading, RequestsForOneFileShareOneDecode) {
    images.loadImageAsync("page.png", &first, note('a'));
    // A target already waiting for this file is not added again, so 'x' is never heard.
    images.loadImageAsync("page.png", &first, note('x'));
    images.loadImageAsync("page.png", &second, note('y'));
    // The full path names the same file and joins the same decode. Requests without a target are
    // not merged with each other, so both 'b' and 'c' are answered.
    images.loadImageAsync(folder.path("page.png"), nullptr, note('b'));
    images.loadImageAsync("page.png", nullptr, note('c'));
    // A waiting request retains its target; unbinding gives the reference back. Unbinding null
    // removes neither 'b' nor 'c'.
    EXPECT_EQ(second.referenceCount(), 2);
    images.unbindLoadImageAsync("page.png", &second);
    images.unbindLoadImageAsync("page.png", nullptr);
    EXPECT_EQ(second.referenceCount(), 1);
    EXPECT_EQ(heard, "");

    Stage::step();
    ASSERT_EQ(heard, "abc");
    EXPECT_EQ(received[0]->size(), (PixelSize{3, 2}));
    // Equal handles show that both receivers got the one decoded image.
    EXPECT_EQ(received[0], received[2]);
    EXPECT_EQ(first.referenceCount(), 1);
}

TEST_F(Loading, AMissingFileFailsAtOnceAndABrokenOneLater) {
    images.loadImageAsync("broken.png", &first, note('b'));
    images.loadImageAsync("absent.png", &first, note('a'));
    images.loadImageAsync("", &first, note('e'));
    // A missing file and an empty path are answered within the call, before the earlier request
    // for the broken file, whose decoding must be tried first. All three receive an empty image.
    EXPECT_EQ(heard, "ae");
    Stage::step();
    EXPECT_EQ(received, std::vector<VTImage>(3));
}

TEST_F(Loading, ACallbackMayAskForItsFileAgain) {
    // The inner request comes while the same file is being delivered. It must neither count as a
    // duplicate nor join that delivery, so it is answered one step later.
    images.loadImageAsync("page.png", &first, [&](VTImage) { images.loadImageAsync("page.png", &first, note('a')); });
    Stage::step();
    EXPECT_EQ(heard, "");
    Stage::step();
    EXPECT_EQ(heard, "a");
}

TEST_F(Loading, TexturesLeaveTheCacheButReachTheirReceiversAlive) {
    // The weak reference dies in the next step, so a caller that wants to keep the texture must
    // retain it.
    const Weak<Texture> immediate = textures.loadTexture("page.png");
    EXPECT_NE(immediate, nullptr);
    EXPECT_EQ(TextureCache::find("page.png"), nullptr);
    EXPECT_EQ(textures.loadTexture("broken.png"), nullptr);

    std::map<std::string, Retained<Texture>> loaded;
    for (const char* file : {"page.png", "broken.png"}) {
        textures.loadTextureAsync(file, &first, [&loaded, file](Texture* texture) { loaded[file] = texture; });
    }
    Stage::step();
    EXPECT_EQ(immediate, nullptr);
    // at() throws for an absent key, so this also shows that the callback ran for the broken file.
    EXPECT_EQ(loaded.at("broken.png"), nullptr);
    ASSERT_NE(loaded.at("page.png"), nullptr);
    EXPECT_EQ(loaded.at("page.png")->referenceCount(), 1);
    EXPECT_EQ(first.referenceCount(), 1);
}

}  // namespace
}  // namespace vantor2d
