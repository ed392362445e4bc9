// Every picture of the gallery's dialogs stands at one size at the 720 and the 1080 picture sets: the portrait and the
// frame that the anniversary and Valentine's sales drew half as large again at 1080, scaled up a second time.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "fit/Tour.h"
#include "host/player/PictureSizes.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

// It seeks a fault of the layout, which the release build's tours look for: the address checks leave it out.
#if !UNDER_ADDRESS_CHECKS
namespace plumvale {
namespace {

using Looks = std::map<std::string, std::vector<player::ShownPicture>>;

Looks readLooks(const std::string& file) {
    Looks looks;
    std::ifstream in(file);
    std::string place, name, width, height;
    while (std::getline(in, place, '\t') && std::getline(in, name, '\t') && std::getline(in, width, '\t') &&
           std::getline(in, height)) {
        looks[place].push_back({name, {std::stof(width), std::stof(height)}});
    }
    return looks;
}

/// What the gallery shows at that size of screen, as a tour of its own process writes it.
Looks galleryAt(const char* size, const engine::TemporaryFolder& folder) {
    const std::string file = folder.path(std::string(size) + ".txt");
    const ProgramRun run = runShell(std::string("PLUMVALE_PICTURES=") + file + " PICTURE_SET_SCREEN=" + size +
                                    " ./fit-tests --gtest_also_run_disabled_tests"
                                    " --gtest_filter=PictureSets.DISABLED_ShowTheGalleryAtTheScreenAsked");
    EXPECT_EQ(run.status, 0) << run.out << run.errors;
    return readLooks(file);
}

/// Run by the test below, at each set's screen in a process of its own.
TEST(PictureSets, DISABLED_ShowTheGalleryAtTheScreenAsked) {
    engine::PixelSize screen;
    ASSERT_EQ(std::sscanf(std::getenv("PICTURE_SET_SCREEN"), "%dx%d", &screen.width, &screen.height), 2);
    Tour tour(screen);
    tour.speak(VTLanguageType::English);
    tour.visitGallery();
}

TEST(PictureSets, EveryPictureOfTheGalleryStandsAtOneSizeAtEachSet) {
    const engine::TemporaryFolder folder;
    // The same screen in points, 480 wide, at the 720 and at the 1080 picture set.
    const Looks at720 = galleryAt("720x1280", folder);
    const Looks at1080 = galleryAt("1080x1920", folder);
    ASSERT_GT(at720.size(), 100u);
    std::string apart;
    for (const auto& [place, pictures] : at720) {
        const auto found = at1080.find(place);
        if (found == at1080.end()) continue;
        const std::string lines = player::picturesSizedApart(pictures, found->second);
        if (!lines.empty()) apart += place + ":\n" + lines;
    }
    EXPECT_EQ(apart, "");
}

}  // namespace
}  // namespace plumvale
#endif
