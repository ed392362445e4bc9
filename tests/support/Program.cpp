#include "support/Program.h"

#include <sys/wait.h>

#include <filesystem>

#include "engine/system/Files.h"
#include "support/TemporaryFolder.h"

namespace plumvale {

ProgramRun runShell(const std::string& command, const std::string& input) {
    const engine::TemporaryFolder streams;
    const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const int status = std::system(("cd '" + programs + "' && (" + command + "\n) <" + streams.write("in", input) +
                                    " >" + streams.path("out") + " 2>" + streams.path("errors"))
                                       .c_str());
    return {WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status),
            engine::Files::readText(streams.path("out")).value_or(""),
            engine::Files::readText(streams.path("errors")).value_or("")};
}

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t found = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++found;
    return found;
}

std::vector<std::string> statesOf(const std::string& out) {
    std::vector<std::string> states;
    for (std::size_t at = out.find(R"({"scene")"); at != std::string::npos; at = out.find(R"({"scene")", at + 1)) {
        states.push_back(out.substr(at, out.find('\n', at) - at));
    }
    return states;
}

}  // namespace plumvale
