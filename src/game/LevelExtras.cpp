#include "game/LevelExtras.h"

namespace plumvale {

LevelExtras& LevelExtras::shared() {
    static LevelExtras extras;
    return extras;
}

}  // namespace plumvale
