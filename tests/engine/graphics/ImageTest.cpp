/*
 * Checks that the engine's picture formats give back the picture that went in and that damaged
 * bytes are refused. The fixture saves a 32 by 16 picture as PNG, JPEG, WebP and compressed
 * texture, the last with and without a key, then makes that folder the package root. The tests
 * load or measure these files, or cut and alter bytes first and expect a refusal.
 */
#include "engine/graphics/Image.h"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include "engine/system/Files.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

constexpr PixelSize kSize{32, 16};
constexpr Color kTop{200, 100, 0};
constexpr Color kBottom{0, 0, 255, 51};
constexpr TextureKey kKey{1, 2, 3, 0xDEADBEEF};

/// One picture, opaque above and translucent below, in every form that the engine reads.
class ImageTest : public testing::Test {
protected:
    ImageTest() {
        // Two copies are needed: the WebP encoder takes straight alpha, while the engine's own
        // picture is premultiplied. Blue 255 at alpha 51 becomes 255 * 51 / 255 = 51.
        std::vector straight(kSize.width * kSize.height, kBottom);
        std::fill_n(straight.begin(), straight.size() / 2, kTop);
        std::ranges::transform(straight, picture_.pixels().begin(), &Color::premultiplied);
        const int pitch = kSize.width * sizeof(Color);

        EXPECT_TRUE(picture_.savePng(folder_.path("a.png")));
        folder_.write("plain.pvr.ccz", picture_.encodeCompressed());
        folder_.write("keyed.pvr.ccz", picture_.encodeCompressed(kKey));

        std::uint8_t* webp = nullptr;
        const auto length = WebPEncodeLosslessRGBA(&straight.front().r, kSize.width, kSize.height, pitch, &webp);
        folder_.write("a.webp", {reinterpret_cast<char*>(webp), length});
        WebPFree(webp);
        EXPECT_TRUE(picture_.saveJpeg(folder_.path("a.jpg"), 100));

        Files::setPackageRoot(folder_.path());
        // The key is static and one test changes it, so the fixture sets it again before each
        // test.
        Image::setTextureKey(kKey);
    }

    TemporaryFolder folder_;
    Image picture_{kSize};
};

TEST_F(ImageTest, LosslessFormsComeBackPremultipliedWithTheTopRowFirst) {
    for (const char* file : {"a.png", "a.webp", "plain.pvr.ccz", "keyed.pvr.ccz"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(Image::measure(file), kSize);
        EXPECT_TRUE(std::ranges::equal(Image::load(file).value().pixels(), picture_.pixels()));
    }
}

TEST_F(ImageTest, JpegIsOpaqueAndNearlyRightWithWhatIsSeeThroughLaidOverBlack) {
    EXPECT_EQ(Image::measure("a.jpg"), kSize);
    const Image image = Image::load("a.jpg").value();
    EXPECT_TRUE(image.isOpaque());
    EXPECT_NEAR(image.at(1, 1).r, kTop.r, 4);
    // Row 14 is in the lower half; laid over black, its blue is the premultiplied 51.
    EXPECT_NEAR(image.at(1, 14).b, kBottom.premultiplied().b, 4);
    EXPECT_NEAR(image.at(1, 14).r, 0, 4);
}

TEST_F(ImageTest, AFileCutShortAnywhereIsRefusedWithOneLine) {
    for (const char* file : {"a.png", "a.jpg", "a.webp", "keyed.pvr.ccz"}) {
        const std::string bytes = Files::readText(file).value();
        // The step grows with the length: 0, 1, 2 and so on up to 8, then 10, 12, 14, 16, 19. The
        // start of a file is cut at nearly each byte, long pixel data at wider gaps, and the whole
        // file is never reached.
        for (std::size_t length = 0; length < bytes.size(); length += 1 + length / 8) {
            SCOPED_TRACE(formatText("%s cut to %zu bytes", file, length));
            folder_.write("cut", bytes.substr(0, length));
            const LogCapture log;
            EXPECT_FALSE(Image::measure("cut"));
            EXPECT_TRUE(log.hasOneErrorAbout("cut"));
        }
    }
}

TEST_F(ImageTest, ADamagedCompressedTextureIsRefused) {
    const std::string bytes = picture_.encodeCompressed(kKey);
    // The offsets point into little-endian fields. The width of 32 starts at byte 4, so 31 there
    // makes it too small, and 0x7F in its highest byte, 7, makes it enormous; 0xFF at byte 11
    // turns the height negative. Inverting the byte in the last case makes sure that it differs.
    const struct {
        const char* damage;
        std::size_t offset;
        char value;
    } cases[] = {{"narrower than its pixels", 4, 31},
                 {"wider than its pixels", 4, 33},
                 {"enormous", 7, 0x7F},
                 {"of negative height", 11, '\xFF'},
                 {"garbled", bytes.size() - 8, static_cast<char>(~bytes[bytes.size() - 8])}};
    for (const auto& [damage, offset, value] : cases) {
        std::string damaged = bytes;
        damaged[offset] = value;
        EXPECT_FALSE(Image::decode(damaged)) << damage;
    }
}

TEST_F(ImageTest, TheWrongKeyShowsWithoutDecoding) {
    Image::setTextureKey({4, 3, 2, 1});
    const LogCapture log;
    EXPECT_FALSE(Image::measure("keyed.pvr.ccz"));
    EXPECT_TRUE(log.hasOneErrorAbout("keyed.pvr.ccz"));
}

TEST_F(ImageTest, AFailedSaveIsReported) {
    {
        const LogCapture log;
        EXPECT_FALSE(picture_.savePng(folder_.path("no/such/folder.png")));
        EXPECT_TRUE(log.hasOneErrorAbout("folder.png"));
    }
    const LogCapture log;
    EXPECT_FALSE(picture_.saveJpeg(folder_.path("no/such/folder.jpg")));
    EXPECT_TRUE(log.hasOneErrorAbout("folder.jpg"));
}

}  // namespace
}  // namespace engine
