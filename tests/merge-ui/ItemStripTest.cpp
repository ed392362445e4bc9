// The board's item strip with every item selected, in every language at the phones' windows, the inventory's button
// beside it: the check finds nothing wrong with its name, its description, its button or its countdown.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include <malloc.h>

#include "engine/base/Log.h"
#include "engine/graphics/Surface.h"
#include "host/player/FitCheck.h"
#include "host/player/PictureInk.h"
#include "host/player/Player.h"
#include "merge-ui/MergeBoardTest.h"
#include "merge-ui/board/MergeItemNode.h"
#include "merge-ui/panel/MergeItemInfoPanel.h"
#include "merge-ui/scene/MergeGameLayer.h"
#include "merge-ui/scene/MergeInventoryItem.h"
#include "merge/MergeConfig.h"
#include "merge/MergeConstants.h"
#include "support/LanguagesAndWindows.h"
#include "support/Pixels.h"
#include "ui/layout/InkBox.h"

namespace plumvale {
namespace {

using enum VTLanguageType;

/// How far a channel of the strip's face strays where it is shaded, short of its rim's amber.
constexpr int kFaceTolerance = 40;

/// A way for an item to stand on the board, each with a description of its own kind.
struct ItemState {
    const char* name;
    /// Whether it differs from resting for that item.
    bool (*applies)(const MergeItemData& item);
    void (*set)(MergeItemData& item);
};

const ItemState kStates[] = {
    {"at rest", [](const MergeItemData&) { return true; }, [](MergeItemData&) {}},
    {"in a bubble", [](const MergeItemData& item) { return item.getItemRarity() != 0; },
     [](MergeItemData& item) { item.setBubble(true); }},
    {"opening", [](const MergeItemData& item) { return item.isItemBox(); },
     [](MergeItemData& item) { item.getBoxData()->unlock(); }},
};

class ItemStripTest : public MergeSceneFixture {
protected:
    void SetUp() override {
        MergeSceneFixture::SetUp();
        reachTownLevel(MergeConstant::kInventoryUnlockLevel);
    }

    MergeItemInfoPanel* showStrip(Size window, VTLanguageType language) {
        setWindow(window);
        setLanguage(language);
        showScene(0.6);
        return player::find<MergeItemInfoPanel>();
    }
};

/// The items go through the check in parts, each a case of its own, so that no case runs for long.
constexpr int kItemParts = 6;
/// A language, a window, and which part of the items.
using StripCase = std::tuple<VTLanguageType, Size, int>;

std::string stripCaseName(const testing::TestParamInfo<StripCase>& info) {
    const auto& [language, window, part] = info.param;
    return languageAndWindowName({LanguageAndWindow{language, window}, info.index}) + formatText("_Part%d", part + 1);
}

/// Every item of every chain, chain by chain, so that a part reads the sheets of few chains.
std::vector<std::pair<ItemID, ItemLevel>> everyItem() {
    std::vector<std::pair<ItemID, ItemLevel>> items;
    for (const auto& [id, chain] : MergeConfig::shareInstance()->getItemGroupCfgs()) {
        for (const auto& [level, cfg] : chain->getItemCfgs()) items.emplace_back(id, level);
    }
    return items;
}

class ItemStripInEveryLanguage : public ItemStripTest, public testing::WithParamInterface<StripCase> {
protected:
    static void expectStripFits() {
        for (const player::Misplacement& misfit : player::findMisfits()) ADD_FAILURE() << describe(misfit);
    }

    /// Into the folder that PLUMVALE_SHOTS names, where it is set, as "language-window-id_level-state.png".
    void shoot(Size window, const MergeItemData& item, const char* state) const {
        const char* folder = std::getenv("PLUMVALE_SHOTS");
        if (!folder) return;
        std::string file =
            formatText("%s/%s-%.0fx%.0f-%d_%d-%s.png", folder,
                       VTLanguageManager::getLanguageCode(std::get<VTLanguageType>(GetParam())).c_str(), window.width,
                       window.height, static_cast<int>(item.getItemID()), static_cast<int>(item.getItemLevel()), state);
        std::ranges::replace(file, ' ', '_');
        if (const std::optional<Image> shot = Surface::screenshot()) {
            EXPECT_TRUE(shot->savePng(file)) << file;
        }
    }
};

TEST_P(ItemStripInEveryLanguage, EveryItemFitsInEveryState) {
    const auto& [language, window, part] = GetParam();
    MergeItemInfoPanel* panel = showStrip(window, language);
    ASSERT_NE(panel, nullptr);
    const std::vector<std::pair<ItemID, ItemLevel>> items = everyItem();
    const std::size_t first = items.size() * part / kItemParts;
    const std::size_t end = items.size() * (part + 1) / kItemParts;
    for (std::size_t index = first; index < end; ++index) {
        const auto [id, level] = items[index];
        for (const ItemState& state : kStates) {
            MergeItemData* item = MergeItemData::create(id, level);
            if (!state.applies(*item)) continue;
            SCOPED_TRACE(formatText("%d|%d %s", id, level, state.name));
            state.set(*item);
            panel->updatePanel(MergeItemNode::createWithData(item));
            expectStripFits();
            shoot(window, *item, state.name);
        }
        // The check decodes each item's sheet whole to read its pictures' ink; the heap would keep what those pictures
        // leave behind, some 2 GB a language, and a parallel run would run out of memory.
        malloc_trim(0);
    }
    panel->updatePanel(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, ItemStripInEveryLanguage,
                         testing::Combine(testing::ValuesIn(layoutLanguages()), testing::ValuesIn(layoutWindows()),
                                          testing::Range(0, kItemParts)),
                         stripCaseName);

/// The orchard sack's description takes three lines in Russian on the narrower phones, more than the strip holds under
/// the name's ribbon: the strip grows down into the room that the bottom panel leaves under it, and the lines keep off
/// its rims, also above a phone's home bar.
TEST_F(ItemStripTest, GrowsDownForADescriptionOfThreeLinesWhichKeepsOffItsRims) {
    constexpr ItemID kOrchardSack{518};
    constexpr struct {
        Size window;
        bool notched;
    } kCases[] = {{kPhoneWindows[0], false}, {kPhoneWindows[1], false}, {kPhoneWindows[0], true}};
    for (const auto& [window, notched] : kCases) {
        SCOPED_TRACE(formatText("%.0fx%.0f%s", window.width, window.height, notched ? " notched" : ""));
        // A phone whose cutout takes 120 of its pixels at the top and its home bar 60 at the foot.
        if (notched) {
            ASSERT_TRUE(java_->configure(R"({"device": {"safeInsets": [60, 0, 0, 120]}})"));
        }
        MergeItemInfoPanel* panel = showStrip(window, Russian);
        ASSERT_NE(panel, nullptr);
        panel->updatePanel(MergeItemNode::createWithData(MergeItemData::create(kOrchardSack, 1)));
        const auto* description = dynamic_cast<const Label*>(
            player::find("Объедините два, чтобы получить следующий. Нажмите, чтобы получить новые предметы."));
        ASSERT_NE(description, nullptr);
        ASSERT_EQ(description->lineCount(), 3);
        for (const player::Misplacement& misfit : player::findMisfits()) {
            if (misfit.what.find("Объедините") != std::string::npos) ADD_FAILURE() << describe(misfit);
        }
        const Rect strip = player::find("MergeGameLayer/ItemInfo/infoBg.png")->getWorldBox();
        EXPECT_LT(strip.bottom(), panel->getWorldBox().bottom());
        EXPECT_GE(strip.bottom(), panel->getParent()->getWorldBox().bottom());
    }
}

/// The caption over the strip's button, as German's "Entfernen", keeps its ink on the strip's face where the strip's
/// end rounds off at the top: the strip shows its face just past the ink. On the first phone's window, in a game of its
/// own, since a window of another definition leaves its sheets behind.
class ItemStripCaptions : public ItemStripTest, public testing::WithParamInterface<VTLanguageType> {};

TEST_P(ItemStripCaptions, KeepOffTheStripsRoundedEnd) {
    /// Wheat that only goes, planks that sell and a box that opens.
    constexpr std::pair<int, int> kItems[] = {{1001, 1}, {101, 3}, {203, 2}};
    constexpr const char* kCaptions[] = {"ItemInfoPanel.Delete", "ItemInfoPanel.Sell", "ItemInfoPanel.Open"};
    constexpr float kPastInk = 1.5f;
    MergeItemInfoPanel* panel = showStrip(kPhoneWindows[0], GetParam());
    ASSERT_NE(panel, nullptr);
    const auto* strip = dynamic_cast<const Sprite*>(player::find("MergeGameLayer/ItemInfo/infoBg.png"));
    ASSERT_NE(strip, nullptr);
    const std::optional<Color> face = player::colourOfPictureAt(*strip, strip->getContentSize().center());
    ASSERT_TRUE(face);
    for (std::size_t item = 0; item < std::size(kItems); ++item) {
        const std::string caption = mergeText(kCaptions[item]);
        SCOPED_TRACE(caption);
        panel->updatePanel(
            MergeItemNode::createWithData(MergeItemData::create(ItemID{kItems[item].first}, kItems[item].second)));
        const auto* label = dynamic_cast<const Label*>(player::find(caption));
        ASSERT_NE(label, nullptr);
        const std::optional<Rect> ink = glyphsInkBox(*label);
        ASSERT_TRUE(ink);
        const Vec2 corner = label->getParent()->toWorld({ink->right() + kPastInk, ink->top()});
        const Color shown = Screenshot().at(corner);
        EXPECT_LE(std::max({std::abs(shown.r - face->r), std::abs(shown.g - face->g), std::abs(shown.b - face->b)}),
                  kFaceTolerance)
            << "the strip's rim shows at " << corner.x << ", " << corner.y << ": " << testing::PrintToString(shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ItemStripCaptions, testing::ValuesIn(kEveryLanguage), languageName);

TEST_F(ItemStripTest, TakesTheRoomBetweenTheBackAndInventoryButtonsUnderTheBoard) {
    // Where the buttons leave it more than its least width: on the 9:19.5 phone they leave it that.
    constexpr struct {
        Size window;
        bool widens;
    } kCases[] = {{kPhoneWindows[0], true}, {kPhoneWindows[1], false}, {kPhoneWindows[2], true}};
    constexpr float kRounding = 0.01f;
    for (const auto& [window, widens] : kCases) {
        SCOPED_TRACE(formatText("%.0fx%.0f", window.width, window.height));
        MergeItemInfoPanel* panel = showStrip(window, English);
        ASSERT_TRUE(scene_->getInventoryItem()->isVisible());
        const Rect strip = panel->getWorldBox();
        EXPECT_GT(strip.left(), player::find("MergeGameLayer/button_back.png")->getWorldBox().right());
        EXPECT_LE(strip.right(), scene_->getInventoryItem()->getWorldBox().left() + kRounding);
        const Rect frame = player::find("MergeGameLayer/Tile/bg.png")->getWorldBox();
        EXPECT_GE(strip.left(), frame.left() - kRounding);
        EXPECT_LE(strip.right(), frame.right() + kRounding);
        EXPECT_EQ(inUnits(panel->getContentSize().width) > MergeItemInfoPanel::kLeastWidth + 1, widens);
    }
}

}  // namespace
}  // namespace plumvale
