#include "merge-ui/MergeBoardTest.h"
#include "merge-ui/board/MergeHint.h"

namespace plumvale {
namespace {

class MergeHintTest : public MergeBoardTest {
protected:
    void SetUp() override {
        MergeBoardTest::SetUp();
        clearBoard();
    }

    /// The hints of the page laid out by "item@row,col" entries.
    static std::vector<std::pair<MergeHintType, std::string>> hintsOf(
        std::initializer_list<std::tuple<const char*, int, int>> items) {
        for (const auto& [text, row, col] : items) put(text, row, col);
        auto* matrix = MergeMatrixHint::create(page());
        matrix->checkMergeHints();
        std::vector<std::pair<MergeHintType, std::string>> found;
        for (const auto& hint : matrix->getMergeHints()) {
            const MergeItemData* base = hint->getBaseItemData();
            found.emplace_back(hint->getHintType(),
                               std::to_string(base->getRow()) + "," + std::to_string(base->getCol()));
        }
        return found;
    }
};

TEST_F(MergeHintTest, FreeingALockedTwinComesFirstAndBestWithAProducer) {
    using enum MergeHintType;
    // Another pair could merge, but an unlock is offered alone.
    EXPECT_EQ(hintsOf({{"1046|3", 0, 0}, {"1046|3|6_1", 0, 1}, {"1047|2", 2, 0}, {"1047|2", 2, 1}}),
              (std::vector<std::pair<MergeHintType, std::string>>{{Unlock, "0,0"}}));
    clearBoard();
    EXPECT_EQ(hintsOf({{"518|2|6_1", 0, 1}, {"518|2", 1, 1}, {"1001|1", 3, 3}, {"1046|3", 4, 4}}).front(),
              std::pair(Unlock, std::string("1,1")));
}

TEST_F(MergeHintTest, PairsOfFreeTwinsAreEachAHint) {
    EXPECT_EQ(hintsOf({{"1046|2", 0, 0}, {"1046|2", 0, 1}, {"1046|2", 0, 2}}).size(), 3u);
    clearBoard();
    // Covered, bubbled, topmost and ordered items never take part.
    EXPECT_TRUE(hintsOf({{"1046|2|6_2", 0, 0}, {"1046|2", 0, 1}, {"1046|8", 1, 0}, {"1046|8", 1, 1}}).empty());
}

TEST_F(MergeHintTest, AFullBoardPointsAtWhatCouldBeStoredOnlyWhenTheInventoryTakesIt) {
    // No two tiles hold the same chain at the same level: nine chains of seven levels or more fill the board.
    constexpr ItemID kChains[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1012};
    for (int row = 0; row < kMergeMaxTileHeight; ++row) {
        for (int col = 0; col < kMergeMaxTileWidth; ++col) {
            const int tile = row * kMergeMaxTileWidth + col;
            put(std::to_string(kChains[tile % std::size(kChains)]) + "|" +
                    std::to_string(1 + tile / std::size(kChains)),
                row, col);
        }
    }
    EXPECT_TRUE(hintsOf({}).empty());
    reachTownLevel(MergeConstant::kInventoryUnlockLevel);
    const auto hints = hintsOf({});
    ASSERT_FALSE(hints.empty());
    for (const auto& [type, tile] : hints) EXPECT_EQ(type, MergeHintType::Inventory);
}

}  // namespace
}  // namespace plumvale
