#pragma once

#include "board/Board.h"
#include "board/TileBoardLayer.h"
#include "board/rules/shared/Collecting.h"
#include "board/rules/shared/Effects.h"
#include "board/rules/shared/Queries.h"
#include "board/rules/shared/Steps.h"
#include "board/views/MatchingGroup.h"
#include "board/views/elements/ElementNode.h"
#include "engine/action/Actions.h"
#include "level/Level.h"
#include "platform/sound/SoundManager.h"
#include "ui/layout/Units.h"

// What nearly every rule is written with; see docs/board.md. For .cpp files: a header includes "board/BoardFwd.h".

namespace plumvale {

using ShakeLevel = TileBoardLayer::ShakeLevel;

}  // namespace plumvale
