#pragma once

namespace plumvale {
class LevelCfg;
}

namespace plumvale::fuzz {

/// Builds a level of this file, lays it on a board in a scene of a phone's screen, lets it settle, and has the bot
/// make a move, as a player would who starts it. The board goes with the next call. Hold the file: the stage
/// drains the release pool.
void playOnABoard(LevelCfg* file);

}  // namespace plumvale::fuzz
