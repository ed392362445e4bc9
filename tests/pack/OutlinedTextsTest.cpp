// Every text that the package letters with an outline keeps the fill of each of its marks, in every language and at
// every picture set: measured on the text's own layer as the packer draws it, before it meets a ribbon or a chest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "pack/animation/AnimationRow.h"
#include "pack/animation/MotionSteps.h"
#include "pack/art/Catalogue.h"
#include "pack/text/Texts.h"

namespace pack {
namespace {

/// Under this share of its ink and the outline's around it, a mark's fill no longer reads.
constexpr double kLeastKeptShare = 0.25;
constexpr std::uint32_t kHalfCovered = 128;

std::uint32_t alphaOf(std::uint32_t pixel) {
    constexpr int kAlphaShift = 24;
    return pixel >> kAlphaShift;
}

/// What a piece of a figure keeps: its pixels at least half covered where its own ink covers more than the outline.
struct Kept {
    int own = 0;
    int rim = 0;
    double share() const { return own + rim > 0 ? static_cast<double>(own) / (own + rim) : 1; }
};

/// Each piece of the figure, as a letter or a dot: a run of pixels at least half covered that touch side by side, with
/// every other pixel given to the piece that reaches it first, a step at a time.
std::vector<int> piecesOf(const Bitmap& figure, int& pieces) {
    const int size = figure.width * figure.height;
    std::vector<int> piece(static_cast<std::size_t>(size), -1);
    const auto eachNeighbour = [&](int at, const std::function<void(int)>& visit) {
        const int x = at % figure.width, y = at / figure.width;
        if (x > 0) visit(at - 1);
        if (x + 1 < figure.width) visit(at + 1);
        if (y > 0) visit(at - figure.width);
        if (y + 1 < figure.height) visit(at + figure.width);
    };
    const auto isInk = [&](int at) { return alphaOf(figure.pixels[at]) >= kHalfCovered; };
    std::vector<int> reached;
    pieces = 0;
    for (int start = 0; start < size; ++start) {
        if (!isInk(start) || piece[start] >= 0) continue;
        piece[start] = pieces++;
        reached.push_back(start);
        for (std::size_t next = reached.size() - 1; next < reached.size(); ++next) {
            eachNeighbour(reached[next], [&](int beside) {
                if (piece[beside] >= 0 || !isInk(beside)) return;
                piece[beside] = piece[start];
                reached.push_back(beside);
            });
        }
    }
    for (std::size_t next = 0; next < reached.size(); ++next) {
        eachNeighbour(reached[next], [&](int beside) {
            if (piece[beside] >= 0) return;
            piece[beside] = piece[reached[next]];
            reached.push_back(beside);
        });
    }
    return piece;
}

/// What each piece of `figure` keeps once `outlined` has laid its outline behind it.
std::vector<Kept> keptBy(const Bitmap& figure, const Bitmap& outlined) {
    int pieces = 0;
    const std::vector<int> piece = piecesOf(figure, pieces);
    std::vector<Kept> kept(static_cast<std::size_t>(pieces));
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const std::uint32_t ink = alphaOf(figure.pixels[i]), whole = alphaOf(outlined.pixels[i]);
        if (piece[i] < 0 || whole < kHalfCovered) continue;
        ++(ink >= whole - ink ? kept[piece[i]].own : kept[piece[i]].rim);
    }
    return kept;
}

/// A frame that the package draws, with the definitions that it is drawn at.
struct Drawn {
    std::string file;
    const Frame* frame;
    const std::vector<Definition>* definitions;
};

TEST(OutlinedTexts, EveryMarkOfEveryLetteringKeepsItsFill) {
    const Sources sources(CONTENT_FOLDER);
    const Texts texts(sources);
    const Studio studio(sources, texts);
    const Settings settings;
    const Plan plan{sources, settings, texts, studio};
    MotionLibrary library(plan);
    library.addArt(plan);
    const std::vector<Artwork> artworks = readArt(sources, studio, texts);
    const std::vector<ReadAnimation> animations = readAnimations(plan, library);

    std::vector<Drawn> frames;
    for (const Artwork& artwork : artworks) {
        for (const Frame& frame : artwork.frames) frames.push_back({artwork.path, &frame, &artwork.definitions});
    }
    // An animation's parts, as the words of a combo, are drawn at each definition.
    for (const ReadAnimation& animation : animations) {
        const std::string where = animation.source.where();
        for (const Frame& frame : animation.row->frames()) {
            frames.push_back({where.substr(0, where.find(": ")), &frame, &kDefinitions});
        }
    }

    std::mutex found;
    std::set<std::string> drowned, judged;
    parallelFor(frames.size(), [&](std::size_t index) {
        const Drawn& drawn = frames[index];
        for (const Definition& definition : *drawn.definitions) {
            for (const OutlinedText& text : drawn.frame->drawing.outlinedTexts(definition.pixelsPerUnit)) {
                const std::vector<Kept> kept = keptBy(text.figure, text.outlined);
                const std::scoped_lock lock(found);
                judged.insert(drawn.frame->name);
                if (kept.empty()) continue;
                const Kept least = std::ranges::min(kept, {}, &Kept::share);
                if (least.share() < kLeastKeptShare) {
                    drowned.insert(definition.folder + drawn.file + " " + drawn.frame->name + ": " +
                                   std::to_string(least.own) + " of " + std::to_string(least.own + least.rim));
                }
            }
        }
    });
    // The map's sale ribbon, the wheel's jackpot, a title plate, a word of a combo and a letter of a font.
    for (const char* each : {"MainMenuLayer/SpecialOffer/sale-Vi.png", "PaidSpinAlert/icon_jackpot-Vi.png",
                             "Alert/WelcomeBackAlert/title-Vi.webp", "Effect_Combo_Vi/1", "ầ"}) {
        EXPECT_TRUE(judged.contains(each)) << each << " has an outlined text";
    }
    for (const std::string& each : drowned) ADD_FAILURE() << each;
}

}  // namespace
}  // namespace pack
