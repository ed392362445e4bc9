#pragma once

#include "board/Board.h"
#include "board/views/TileBoardZOrder.h"

// The steps with which the hit on an element begins and ends. None of them runs the end-of-move pipeline: releasing
// the element has asked for it.

namespace plumvale {

/// A step in the life of one element.
using ElementStep = void (*)(Board&, ElementNode*);

/// Calls `step(board, arguments...)` after so many seconds, and keeps the objects among the arguments alive until then.
template <class Step, class... Arguments>
void later(Board& board, float seconds, Step step, Arguments... arguments) {
    [[maybe_unused]] const auto keep = []<class T>(T value) {
        if constexpr (std::is_pointer_v<T>) {
            return Retained<std::remove_pointer_t<T>>(value);
        } else {
            return value;
        }
    };
    board.after(seconds, [&board, step, ... kept = keep(arguments)] { step(board, kept...); });
}

/// The same, but at once when there is no time to wait.
template <class Step, class... Arguments>
void nowOrLater(Board& board, float seconds, Step step, Arguments... arguments) {
    if (seconds > 0) {
        later(board, seconds, step, arguments...);
    } else {
        step(board, arguments...);
    }
}

/// The same as `later`, and the token keeps the board busy until the step has run.
template <class Step, class... Arguments>
void holdUntil(Board& board, const BusyToken& token, float seconds, Step step, Arguments... arguments) {
    later(
        board, seconds, [token, step](Board& same, const auto&... kept) { step(same, kept...); }, arguments...);
}

// ---- Beginning

/// Deals out a group: with `explodeSpecials` its specials go off as part of it, otherwise each on its own later.
void resolveGroup(Board& board, MatchingGroup& group, bool explodeSpecials);
/// Puts a matched element in action, and calls `step` after its actioning delay.
void startHit(Board& board, ElementNode* node, ElementStep step);
/// Gives a matched element back untouched.
void ignoreHit(ElementNode* node);
/// The pending hit takes its last stage.
bool isLastHit(const ElementNode* node);
/// Draws it in another layer while it acts, and in its own again.
void raiseElement(Board& board, ElementNode* node, TileBoardZOrder layer = TileBoardZOrder::Top);
void lowerElement(Board& board, ElementNode* node);

// ---- Ending, when the element stays

/// Ends its action and forgets the hit, so that it can take the next.
void releaseElement(Board& board, ElementNode* node);
/// Releases and lowers it, and lets it fall if it can.
void restElement(Board& board, ElementNode* node);
/// Releases and lowers it; it then matches, or else falls if it can. For whatever has a colour to match by.
void actionDidDoneWithElementNode(Board& board, ElementNode* node);
/// The same for whatever stands on the cell by now.
void actionDidDoneWithIndex(Board& board, TilePoint cell);
/// All are released before the first is tested, so that they can match each other.
void actionDidDoneWithElementNodes(Board& board, const ElementNodes& nodes);

// ---- Ending, when it leaves. All of these release it first.

/// Takes it out of the level and the registry, and leaves placeholders. Its view stays, and nothing falls yet.
void takeOffBoard(Board& board, ElementNode* node);
/// The same, and its cells are refilled. The caller disposes of the view.
void freeElementArea(Board& board, ElementNode* node);
/// The same, except that a special which was promised to its cell appears. The view goes after `linger` seconds.
void didClearElementNode(Board& board, ElementNode* node, float linger);
void didBreakElementAction(Board& board, ElementNode* node);
/// Frees its area while the view rises and slides off to the right.
void flyOffBoard(Board& board, ElementNode* node);

/// The usual follow-up of an obstacle: it rests while it has a stage left, and is otherwise cleared and taken off its
/// generator's count.
void restOrClear(Board& board, ElementNode* node, float linger, GeneratorType counted = GeneratorType::None);

// ---- New elements

/// Puts a placeholder on the cell, or that special, and refills around it.
void createEmptyElementNode(Board& board, TilePoint cell, ColorValue color, EffectType effect);
/// Stores the record in the level, and shows and registers its view with its lock. Null for a record without a view.
ElementNode* addElement(Board& board, ElementData* data);
/// Puts a view of `data`, which may be the old view's own record after a change, in its place and in action.
ElementNode* replaceElement(Board& board, ElementNode* old, ElementData* data);
/// A view for the record that is not on the board yet.
ElementNode* createElementView(Board& board, ElementData* data);
/// Shows the lock that its record has, if any.
void createLockedSprite(Board& board, ElementNode* node);

// ---- Moving

/// The two trade cells in the level and the registry; nothing moves on screen. Either record may have no view. An empty
/// cell takes the cloud of the cell that it comes to.
void exchangeElements(Board& board, ElementData* first, ElementData* second);
/// Brings the record in line with the cloud, or the lack of one, over the cell that it has come to.
void adoptTopCover(Board& board, ElementData* data);
/// Lets what stands on the cell fall, and fills it if it is empty.
void repairElementNodeAt(Board& board, TilePoint cell);
/// Resolves the matches that an idle piece is part of; true when there was one.
bool checkWithElementNode(Board& board, ElementNode* node);
/// The same, and without a match it falls if it can.
void matchOrSettle(Board& board, ElementNode* node);
/// A drink on an exit leaves the board; true when it did.
bool checkDropDownDrinkNode(Board& board, ElementNode* node);

}  // namespace plumvale
