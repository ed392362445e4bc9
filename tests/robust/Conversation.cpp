/*
 * Runs the driver as a child process with its input and output on pipes. `ask` writes a command
 * and a request for the state, and `readUntilState` gathers output until the state line comes.
 * However a started run ends, it goes through `end`, which reaps the child and sets `status_`;
 * from then on `ask` gives nothing.
 */
#include "robust/Conversation.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>

#include "engine/system/Files.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

constexpr char kStateLine[] = "{\"scene\"";

// A run killed by SIGKILL, signal 9, gives 128 + 9 = 137, as a shell reports it.
int statusOf(int waited) {
    return WIFSIGNALED(waited) ? 128 + WTERMSIG(waited) : WEXITSTATUS(waited);
}

std::string errorsPath() {
    static const engine::TemporaryFolder folder;
    static int runs = 0;
    return folder.path("errors-" + std::to_string(++runs));
}

}  // namespace

Conversation::Conversation(const std::vector<std::string>& options, double watchdogSeconds)
    : errorsFile_(errorsPath()), watchdog_(watchdogSeconds) {
    // A driver that has died must not take the player with it when it is written to.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
        failure_ = "no pipes";
        return;
    }
    // Found before the fork: the child changes to this folder, so that `./plumvale-drive` is the
    // one beside the test program.
    const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    child_ = fork();
    if (child_ == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        const int errors = ::open(errorsFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(errors, STDERR_FILENO);
        // The child's copy of its own input's writing end must go too, or it would never see that
        // input end.
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1], errors}) close(fd);
        if (chdir(programs.c_str()) != 0) _exit(127);
        std::vector<char*> arguments{const_cast<char*>("./plumvale-drive")};
        for (const std::string& option : options) arguments.push_back(const_cast<char*>(option.c_str()));
        arguments.push_back(nullptr);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    close(toChild[0]);
    // With this end still open here, `read` would wait on after the driver died instead of giving
    // 0.
    close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
}

Conversation::~Conversation() {
    if (child_ > 0 && !status_) {
        kill(child_, SIGKILL);
        end();
    }
    std::filesystem::remove(errorsFile_);
}

std::optional<Answer> Conversation::ask(const std::string& command) {
    if (status_ || child_ <= 0) return std::nullopt;
    script_ += command + '\n';
    const std::string lines = command + "\nstate\n";
    if (write(input_, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) {
        end();
        return std::nullopt;
    }
    Answer answer;
    if (!readUntilState(answer)) return std::nullopt;
    return answer;
}

bool Conversation::readUntilState(Answer& answer) {
    using Clock = std::chrono::steady_clock;
    // One deadline for the whole answer: output that trickles in does not extend it.
    const auto deadline = Clock::now() + std::chrono::duration<double>(watchdog_);
    for (;;) {
        // A read may bring several lines or part of one; a part stays in `pending_` for the next
        // read.
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            if (line.starts_with(kStateLine)) {
                answer.state = std::move(line);
                return true;
            }
            answer.out += line + '\n';
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{output_, POLLIN, 0};
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) == 0) {
            // Set before `end`, which takes the driver's errors only where no reason is given yet.
            failure_ = "no answer within " + std::to_string(static_cast<int>(watchdog_)) + " s of real time";
            kill(child_, SIGKILL);
            end();
            return false;
        }
        char buffer[4096];
        const ssize_t count = read(output_, buffer, sizeof buffer);
        if (count <= 0) {
            end();
            return false;
        }
        pending_.append(buffer, static_cast<std::size_t>(count));
    }
}

int Conversation::finish() {
    if (!status_ && child_ > 0) end();
    return status_.value_or(-1);
}

void Conversation::end() {
    // Closed before the wait: a driver still reading commands ends at the end of its input, and
    // otherwise `waitpid` would block.
    if (input_ >= 0) close(std::exchange(input_, -1));
    int waited = 0;
    waitpid(child_, &waited, 0);
    status_ = statusOf(waited);
    if (output_ >= 0) close(std::exchange(output_, -1));
    if (failure_.empty()) failure_ = engine::Files::readText(errorsFile_).value_or("");
}

}  // namespace plumvale
