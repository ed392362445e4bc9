/*
 * Names a box's picture: with 2 wins, step 2 gives box_2_2 and step 3 box_3_1.
 */
#include "game/dialogs/streak/WinStreakArt.h"

#include "core/Prelude.h"
#include "core/text/Format.h"

namespace plumvale {

std::string winStreakBoxFrame(int step, int wins) {
    return util::Format("WinStreakAlert/box_{0}_{1}.png", step, wins < step ? 1 : 2);
}

}  // namespace plumvale
