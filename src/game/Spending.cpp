/*
 * Looks up how a coin purchase is reported and which store scene follows when the coins run out,
 * from a constant table indexed by the kind of level and the kind of purchase.
 */
#include "game/Spending.h"

#include "level/Level.h"

namespace plumvale {

SpendingCodes spendingCodes(Spending spending, const Level* level) {
    using Reason = TACoinConsume;
    using Store = TAPayScene;
    // Rows follow the order of LevelType counted from Main, columns the order of Spending. A value
    // added to or moved in either enum needs the same change here, or purchases get another kind's
    // codes.
    static constexpr SpendingCodes kCodes[][3] = {
        {{Reason::PreBooster, Store::PreBooster},
         {Reason::GameBooster, Store::GameBooster},
         {Reason::PlayOn, Store::PlayOn}},
        {{Reason::ChallengePreBooster, Store::ChallengePreBooster},
         {Reason::ChallengeGameBooster, Store::ChallengeGameBooster},
         {Reason::ChallengePlayOn, Store::ChallengePlayOn}},
        {{Reason::UnlimitedPreBooster, Store::UnlimitedPreBooster},
         {Reason::UnlimitedGameBooster, Store::UnlimitedGameBooster},
         {Reason::UnlimitedPlayOn, Store::UnlimitedPlayOn}},
        {{Reason::DreamlandPreBooster, Store::DreamlandPreBooster},
         {Reason::DreamlandGameBooster, Store::DreamlandGameBooster},
         {Reason::DreamlandPlayOn, Store::DreamlandPlayOn}},
    };
    // On a Main level, PlayOn reads row 0, column 2. A null level gives the default pair, None and
    // None.
    return level ? kCodes[toInt(level->getLevelType()) - toInt(LevelType::Main)][toInt(spending)] : SpendingCodes();
}

}  // namespace plumvale
