// plumvale: the game in a desktop window.
#include <cstdlib>

#include "host/window/WindowGame.h"

using namespace host;

// The arguments go to the parser without argv's first entry. A run that merely asks something ends
// successfully before a game is launched.
int main(int argc, char** argv) {
    const auto options = parseOptions(Program::Game, {argv + 1, argv + argc});
    if (!options) return kBadUsage;
    if (answerQuestion(Program::Game, *options)) return EXIT_SUCCESS;

    const auto game = WindowGame::launch(*options);
    if (!game) return EXIT_FAILURE;
    game->play();
    return EXIT_SUCCESS;
}
