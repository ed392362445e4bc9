/*
 * Reports tutorial texts, skip buttons and dialog counters that lie on the parts of play the
 * player needs to see. checkCoverOfPlay picks the checks by the kind of board, and each compares
 * boxes in world space through lieOnEachOther and reports through add. The level is looked up
 * afresh from the scene each time and may be absent, in which case the helpers return empty lists
 * and the checks that rest on them find nothing. shownPartOfTapAnywhere stands apart and shares
 * only shownBox.
 */
#include "host/player/CoverCheck.h"

#include <algorithm>
#include <string_view>

#include "board/ItemLayer.h"
#include "engine/animation/Armature.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "game/guide/GuideLayer.h"
#include "game/hud/GameTopHubLayer.h"
#include "game/scene/GameLayer.h"
#include "game/scene/Tutorial.h"
#include "host/player/SceneSearch.h"
#include "level/Level.h"
#include "merge-ui/orders/MergeOrderPanel.h"
#include "ui/tips/GuideInfoNode.h"

using namespace engine;

namespace player {
namespace {

/// How far two things must reach into each other, in points each way, to lie on each other rather than touch.
constexpr float kLeastOverlap = 3;
/// The counters that a dialog shows of what the player holds, which it slides in at the top of the screen.
constexpr std::string_view kCounters[] = {"CoinStoreMenuItem", "LifeStoreMenuItem", "PlayOnMovesMenuItem"};

// Both directions must reach the limit: a shared strip 40 wide and 2 high is a touch, one 3 by 3
// is an overlap.
bool lieOnEachOther(const Rect& a, const Rect& b) {
    const Rect shared = a.intersection(b);
    return shared.size.width >= kLeastOverlap && shared.size.height >= kLeastOverlap;
}

// A node counts as under itself, so a board that is itself the thing looked for still matches.
bool isUnder(const Node& node, const Node& ancestor) {
    for (const Node* up = &node; up; up = up->getParent()) {
        if (up == &ancestor) return true;
    }
    return false;
}

bool isSeen(const Node& node) {
    return node.displayedColor().a > 0 && node.getWorldBox().intersects(Rect({}, View::size()));
}

// A node of any other type adds no box of its own, so a container larger than its contents does
// not widen what shownBox returns.
bool shows(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return !label->getString().empty();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->getTexture() != nullptr;
    return dynamic_cast<const Armature*>(&node) != nullptr;
}

/// The world box of what the node and those under it show.
std::optional<Rect> shownBox(const Node& node) {
    // A hidden or fully transparent node ends the search of its whole branch, whatever its
    // children are.
    if (!node.isVisible() || node.displayedColor().a == 0) return std::nullopt;
    std::optional<Rect> box;
    if (const Rect own = node.getWorldBox(); shows(node) && own.size.width > 0 && own.size.height > 0) box = own;
    for (const Node* child : node.ownChildren()) {
        // The boxes grow into one that encloses them all, gaps included: 0 to 10 and 30 to 40
        // across give 0 to 40.
        if (const std::optional<Rect> below = shownBox(*child)) box = box ? box->united(*below) : *below;
    }
    return box;
}

// Null where no level is on the scene, so callers test it before use.
plumvale::GameLayer* levelInPlay() {
    return find<plumvale::GameLayer>();
}

/// The goals and moves, where the player reads how far the level has come and how far it may go.
std::vector<const Node*> levelBars() {
    const plumvale::GameLayer* level = levelInPlay();
    const plumvale::GameTopHubLayer* hud = level ? level->getTopHubLayer() : nullptr;
    if (!hud) return {};
    std::vector<const Node*> bars;
    for (const Node* panel : {hud->getGoalsBgSprite(), hud->getMovesBgSprite()}) {
        if (panel && isSeen(*panel)) bars.push_back(panel);
    }
    return bars;
}

/// What every tutorial of the screen works towards: the level's bars, or the orders that the merge board fills.
std::vector<const Node*> spokenOf() {
    // Without a level the bars are empty and only the orders remain.
    std::vector<const Node*> bars = levelBars();
    for (const Node* order : findAll<plumvale::MergeOrderPanel>()) {
        if (isSeen(*order)) bars.push_back(order);
    }
    return bars;
}

void add(std::vector<Misplacement>& found, const Node& node, const Node& other, std::string detail) {
    found.push_back({Misfit::CoversPlay, nameOf(node), nameOf(other), std::move(detail)});
}

// The board gives the middle of a cell, so half a tile is taken off to reach the box's corner: a
// tile of 80 with its middle at (200, 300) starts at (160, 260).
Rect cellBox(const plumvale::ItemLayer& board, plumvale::TilePoint cell) {
    const Size tile(board.getTileSize(), board.getTileSize());
    return {board.getTilePositionToWorldSpace(cell.getRow(), cell.getCol()) - tile.center(), tile};
}

/// The cells that the level tutorial's step lights, which its text is about.
std::vector<Rect> litCells() {
    const plumvale::GameLayer* level = levelInPlay();
    const plumvale::GuideLayer* guide = level ? level->tutorial().getGuideLayer() : nullptr;
    // Between steps nothing counts as lit, so a text is then held only against the bars and
    // orders.
    const plumvale::GuideStepCfg* step = guide && !guide->isBetweenSteps() ? guide->getGuideStep() : nullptr;
    if (!step || !level->getItemLayer()) return {};
    std::vector<Rect> cells;
    for (const plumvale::TilePoint cell : step->getMaskTilePoints())
        cells.push_back(cellBox(*level->getItemLayer(), cell));
    return cells;
}

void checkTutorialText(const Node& board, std::vector<Misplacement>& found) {
    const std::vector<Rect> lit = litCells();
    for (const plumvale::GuideInfoNode* bubble : findAll<plumvale::GuideInfoNode>()) {
        if (!isUnder(*bubble, board) || !isSeen(*bubble)) continue;
        for (const Node* bar : spokenOf()) {
            // The bar must belong to the same board as the text; one on another board is passed
            // over.
            if (isUnder(*bar, board) && lieOnEachOther(bubble->getWorldBox(), bar->getWorldBox()))
                add(found, *bubble, *bar, "the tutorial's text over what it speaks of");
        }
        // litCells returns cells only where both the level and its item layer exist, so a match
        // here means that both pointers can be followed. A text yields one finding however many
        // cells it covers.
        if (std::ranges::any_of(lit, [&](const Rect& cell) { return lieOnEachOther(bubble->getWorldBox(), cell); }))
            add(found, *bubble, *levelInPlay()->getItemLayer(),
                "the tutorial's text over the cells that its step lights");
    }
}

// The caller must have made sure that the level has an item layer, as it is followed here without
// a test.
std::vector<Rect> playableCells(const plumvale::GameLayer& level) {
    std::vector<Rect> cells;
    for (const plumvale::TilePoint cell : level.getLevel()->getWindowCells()) {
        if (level.getLevel()->checkTileValid(cell.getRow(), cell.getCol()))
            cells.push_back(cellBox(*level.getItemLayer(), cell));
    }
    return cells;
}

void checkTutorialSkip(const Node& board, std::vector<Misplacement>& found) {
    const plumvale::GameLayer* level = levelInPlay();
    const plumvale::GuideLayer* guide = level ? level->tutorial().getGuideLayer() : nullptr;
    const Node* skip = guide ? guide->getSkipMenuItem() : nullptr;
    // The box of what the button draws is used rather than its own, which may differ from the
    // visible picture. It is set only where the level and its guide exist, so the test below also
    // covers the use of level after it.
    const std::optional<Rect> shown = skip && isUnder(*skip, board) ? shownBox(*skip) : std::nullopt;
    if (!shown || !level->getItemLayer()) return;
    const std::vector<Rect> cells = playableCells(*level);
    if (std::ranges::any_of(cells, [&](const Rect& cell) { return lieOnEachOther(*shown, cell); }))
        add(found, *skip, *level->getItemLayer(), "the tutorial's skip button on the board's cells");
}

// Outside a level there are no bars, and so no findings.
void checkCounters(const Node& dialog, std::vector<Misplacement>& found) {
    const std::vector<const Node*> bars = levelBars();
    for (const Node* node : visibleNodes()) {
        const bool isCounter = std::ranges::any_of(kCounters, [&](std::string_view name) { return isA(*node, name); });
        if (!isCounter || !isUnder(*node, dialog) || !isSeen(*node)) continue;
        for (const Node* bar : bars) {
            if (lieOnEachOther(node->getWorldBox(), bar->getWorldBox()))
                add(found, *node, *bar, "the dialog's counter over the level that it speaks of");
        }
    }
}

}  // namespace

void checkCoverOfPlay(const Node& board, std::vector<Misplacement>& found) {
    // A dialog is judged by its counters alone; the tutorial checks run for every other board.
    if (isA(board, "AlertBoard")) return checkCounters(board, found);
    checkTutorialText(board, found);
    checkTutorialSkip(board, found);
}

// The button's box must hold the whole screen, so one that falls short at any side gives none, as
// does one that draws nothing. The result is the part drawn, which may be far smaller than the
// area that takes the tap.
std::optional<Rect> shownPartOfTapAnywhere(const Node& button) {
    const Rect screen({}, View::size());
    const Rect box = button.getWorldBox();
    if (box.intersection(screen) != screen) return std::nullopt;
    return shownBox(button);
}

}  // namespace player
