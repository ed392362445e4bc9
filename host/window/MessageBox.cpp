#include "host/window/MessageBox.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "engine/graphics/Surface.h"

using namespace engine;

namespace host {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

bool isIgnored(int signal) {
    struct sigaction action {};
    return sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

/// Those that end the game as it is started (one started to ignore the hang-up keeps doing so), and the box's end.
sigset_t awaitedSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : kEndingSignals) {
        if (!isIgnored(signal)) sigaddset(&signals, signal);
    }
    sigaddset(&signals, SIGCHLD);
    return signals;
}

/// The game's process group, which the box leaves.
pid_t gamesGroup = 0;

/// Ends the box's whole group, whichever of it the signal reached: SDL draws the box in a child of its own, and may
/// start a program for it.
void endTheBox(int) {
    if (getpgrp() != gamesGroup) kill(0, SIGKILL);
    _exit(EXIT_FAILURE);
}

/// In the box's own process, which never returns.
[[noreturn]] void showBox(const std::string& title, const std::string& text, pid_t game, const sigset_t& mask) {
    // A process group of its own, so that whatever draws the box ends with it.
    setpgid(0, 0);
    // A game that is killed outright, and so cannot end the box, still takes it along.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != game) _exit(EXIT_FAILURE);
    struct sigaction ending {};
    ending.sa_handler = endTheBox;
    for (const int signal : kEndingSignals) sigaction(signal, &ending, nullptr);
    sigprocmask(SIG_SETMASK, &mask, nullptr);
    // SDL would put its own in their place, which turn the end into an event that the box never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _exit(Surface::showMessage(title, text) ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// Until the box has gone, or the game is told to end: then it ends the box first. Whether the player closed it.
bool awaitBox(pid_t box, const sigset_t& signals) {
    for (;;) {
        siginfo_t info;
        const int signal = sigwaitinfo(&signals, &info);
        if (signal < 0 && errno == EINTR) continue;
        // An end asked for, or a wait that cannot go on, which would otherwise spin for ever.
        if (signal != SIGCHLD) {
            kill(box, SIGTERM);
            waitpid(box, nullptr, 0);
            return false;
        }
        int status = 0;
        if (waitpid(box, &status, WNOHANG) == box) return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    }
}

}  // namespace

bool showMessageBox(const std::string& title, const std::string& text) {
    // Blocked before the box exists, so that no signal is lost in between, and awaited rather than handled. The box's
    // end is heard of however the game was started.
    const sigset_t signals = awaitedSignals();
    sigset_t mask;
    sigprocmask(SIG_BLOCK, &signals, &mask);
    struct sigaction childEnds {};
    childEnds.sa_handler = SIG_DFL;
    struct sigaction before {};
    sigaction(SIGCHLD, &childEnds, &before);

    const pid_t game = getpid();
    gamesGroup = getpgrp();
    const pid_t box = fork();
    if (box == 0) showBox(title, text, game, mask);
    const bool closed = box > 0 && awaitBox(box, signals);

    sigaction(SIGCHLD, &before, nullptr);
    sigprocmask(SIG_SETMASK, &mask, nullptr);
    return closed;
}

}  // namespace host
