/*
 * Builds a playable board from a level or from rows of text, and stands in for the level scene
 * around it. The play functions end in the one that takes a Level, which loads the pictures,
 * creates the board and then connects touches and callbacks. The callbacks book moves and goals
 * into the level and tally the rest in reports_. A test then acts on the board and calls settle,
 * which waits for it to rest and checks it for faults.
 */
#include "support/BoardTest.h"

#include <sstream>

#include "board/views/tiles/PopsicleNode.h"
#include "core/values/VTArray.h"
#include "core/values/VTDictionary.h"
#include "core/values/VTString.h"
#include "engine/input/Listener.h"
#include "host/player/BoardCheck.h"
#include "level/config/LevelCfg.h"
#include "level/goals/ScoreUtils.h"
#include "level/grid/TileLists.h"
#include "ui/effects/GameResManager.h"
#include "ui/layout/Place.h"
#include "ui/pictures/ResourceManager.h"

namespace plumvale {

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "  " + line + "\n";
    return text;
}

// Writes a line of comma-separated codes for each row. A cell listed in tiles gets its own code,
// otherwise "#" gives 0 and the rest give 3: the row "- # -" with "7" at row 0, column 2 becomes
// "3,0,7".
VTArray* sealedTiles(const std::vector<std::string>& rows, const std::map<TilePoint, std::string>& tiles) {
    VTArray* tileRows = VTArray::create();
    for (int row = 0; row < std::ssize(rows); ++row) {
        std::istringstream cells(rows[row]);
        std::string line;
        int col = 0;
        for (std::string cell; cells >> cell; ++col) {
            const auto special = tiles.find({row, col});
            line += (col > 0 ? "," : "") + (special != tiles.end() ? special->second : cell == "#" ? "0" : "3");
        }
        tileRows->addValue(line);
    }
    return tileRows;
}

}  // namespace

BoardTest::~BoardTest() {
    // The board goes before the resources that play loaded for it, in the reverse of the order in
    // which they came.
    if (board_) board_->removeFromParent();
    GameResManager::getInstance()->unloadResources();
}

// Takes the place of a board already in play and starts the reports afresh. freeSwap_ and
// shuffles_ are left as they are, so a test can set them beforehand.
void BoardTest::play(Level* level) {
    if (board_) board_->removeFromParent();
    level_ = level;
    reports_ = {};
    // The combo is kept in a singleton and would otherwise carry over from the board before.
    ScoreUtils::getInstance()->clearCombo();
    // The level scene's own sheets.
    for (const char* sheet : {"GameLayer/GameLayer", "GameLayer/Goals"}) ResourceManager::loadTextureForKey(sheet);
    GameResManager::getInstance()->loadResources(level);

    // Created only after its pictures are loaded, and connected last, since both calls below need
    // board_.
    board_ = place(ItemLayer::createWithLevel(level), screen_);
    forwardTouches();
    listen();
}

void BoardTest::play(const std::vector<std::string>& rows, std::string_view extraJson) {
    play(levelFromRows(rows, extraJson));
}

void BoardTest::playSealed(const std::vector<std::string>& rows, std::string_view extraJson,
                           const std::map<TilePoint, std::string>& tiles) {
    VTDictionary* file = levelFileFromRows(rows, extraJson);
    // The tile data must be in the file before the level is read from it.
    file->setObjectForKey(sealedTiles(rows, tiles), LevelCfg::kLevelCfgKey_TileData);
    play(levelFromFile(file));
}

// Turns each "-" into a digit from 2 to 6. The digit moves on by one along a row and by two down a
// column, so fillers side by side or one above the other differ and make no match among
// themselves. Row 1, column 3 gives (2 + 3) % 5 = 0, hence "2".
std::vector<std::string> BoardTest::filled(std::vector<std::string> rows) {
    for (int row = 0; row < std::ssize(rows); ++row) {
        int col = 0;
        for (char& character : rows[row]) {
            // Columns are counted by spaces, so cells must stand exactly one space apart. A longer
            // cell still counts as one column.
            if (character == ' ') ++col;
            if (character == '-') character = static_cast<char>('2' + (2 * row + col) % 5);
        }
    }
    return rows;
}

// Cells not given become fillers. Each row is built by appending, so the points have to come in
// order of column.
std::vector<std::string> BoardTest::fullBoard(const std::map<TilePoint, std::string>& cells) {
    std::vector<std::string> rows(kMaxTileHeight);
    for (TilePoint cell : rectanglePoints({}, kMaxTileHeight, kMaxTileWidth)) {
        rows[cell.getRow()] += (cell.getCol() > 0 ? " " : "") + (cells.contains(cell) ? cells.at(cell) : "-");
    }
    return filled(rows);
}

// Waits up to five seconds for the first hit, then draws the cells: x where the element's node is
// in action, a dash elsewhere. On a board of two by two with its right column hit, this gives "- x
// / - x". The break between rows hangs on column 0, so the row's first cell must be on the board.
std::string BoardTest::nextHits() const {
    EXPECT_TRUE(player::waitUntil([this] { return !board_->actioningNodes.empty(); }, 5)) << "Nothing was hit";
    std::string picture;
    for (TilePoint cell : level_->getBoardCells()) {
        if (!picture.empty()) picture += cell.getCol() == 0 ? " / " : " ";
        picture += board_->actioningNodes.contains(board_->getElementNode(cell)) ? 'x' : '-';
    }
    return picture;
}

// The handlers read freeSwap_ at the time of each touch event, so a change made by a callback
// holds from the next event on.
void BoardTest::forwardTouches() {
    TouchListener* listener = board_->addTouchListener();
    listener->onBegan = [this](Touch& touch) {
        return !board_->isTouchLocked() && board_->didTouchBeganAtPoint(touch.location(), freeSwap_);
    };
    listener->onMoved = [this](Touch& touch) { board_->didTouchMovedAtPoint(touch.location(), freeSwap_); };
    listener->onEnded = [this](Touch& touch) { board_->didTouchEndedAtPoint(touch.location(), freeSwap_); };
}

void BoardTest::listen() {
    ItemLayer& board = *board_;
    board.runCollectActionCallback = std::bind_front(&BoardTest::book, this);
    board.runCollectPopsicleActionCallback = [this](PopsicleNode* popsicle) { book(popsicle, GoalType::Popsicle, 1); };
    // A free swap costs no move.
    board.didExchangeElementNodesCallback = [this](bool freeSwap) { level_->consumeMoves(freeSwap ? 0 : 1); };
    board.showComboEffectCallback = [this](int combo) { reports_.bestCombo = std::max(reports_.bestCombo, combo); };
    board.didUpdateScoreCallback = [this](int points) { reports_.score += points; };
    board.addEffectBonusCoinsCallback = [this](EffectType, int, int) { ++reports_.bonusSpecials; };
    board.shuffleElementNodesFailCallback = [this] { ++reports_.failedShuffles; };
    board.shuffleElementNodesSuccessCallback = [this] { ++reports_.shuffles; };
    board.didUseBoosterCallback = [this](BoosterType booster) {
        reports_.boosters.push_back(booster);
        freeSwap_ = false;
    };
    board.didRepairElementNodesCallback = [this] {
        ++reports_.restings;
        const bool canMove = player::hasPossibleMove(*board_);
        // Shuffles only a board that is at rest, has no move left and is not shuffling already,
        // and only if the test allows it.
        if (!canMove && shuffles_ && board_->isAtRest() && !board_->isShuffling()) board_->runShuffleAction();
    };
}

// The picture may be null, and then only the count is booked. Collected moves lengthen the level
// in place of counting towards a goal, but both show in the reports.
void BoardTest::book(Node* picture, GoalType goal, int count) {
    if (picture) picture->removeFromParent();
    reports_.collected[goal] += count;
    if (goal == GoalType::Moves) {
        level_->addExtraMoves(count);
    } else {
        level_->collectGoal(goal, count);
    }
}

// The assertion leaves this function alone, not the test that called it, so a caller goes on even
// when the board never rests.
void BoardTest::settle() {
    ASSERT_TRUE(player::settle(*board_)) << "The board never came to rest:\n"
                                         << joined(board_->busyHolders()) << text();
    // A failed shuffle leaves its last attempt in the level, which is lost by then.
    if (reports_.failedShuffles > 0) return;
    const std::vector<std::string> faults = player::boardFaults(*board_);
    EXPECT_TRUE(faults.empty()) << joined(faults) << text();
}

void BoardTest::move(TilePoint from, TilePoint to) {
    swap(from, to);
    settle();
}

void BoardTest::hammer(TilePoint cell) {
    EXPECT_TRUE(board_->useBoosterAt(cell.getRow(), cell.getCol(), BoosterType::Hammer)) << cell.toString();
    settle();
}

}  // namespace plumvale
