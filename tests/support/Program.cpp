/*
 * Runs commands through the shell and collects their exit status, output and errors. The three
 * streams go through files in a temporary folder, which are read before that folder is removed.
 * The helpers below build the command prefixes and the time text that callers put into such
 * commands.
 */
#include "support/Program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/system/Files.h"
#include "support/TemporaryFolder.h"

namespace plumvale {

ProgramRun runShell(const std::string& command, const std::string& input) {
    const engine::TemporaryFolder streams;
    const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The parentheses make the redirections cover a command of several parts, and the line break
    // keeps a closing comment in it from swallowing the parenthesis.
    const int status = std::system(("cd '" + programs + "' && (" + command + "\n) <" + streams.write("in", input) +
                                    " >" + streams.path("out") + " 2>" + streams.path("errors"))
                                       .c_str());
    // Signal 9 gives 137, the same number that a shell reports for a child killed so.
    return {WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status),
            engine::Files::readText(streams.path("out")).value_or(""),
            engine::Files::readText(streams.path("errors")).value_or("")};
}

WithoutRights asAPlayerWithoutRights(const std::string& folder) {
    if (geteuid() != 0) return {};
    constexpr char kNobody[] = "65534";
    const std::string asNobody = std::string("setpriv --reuid=") + kNobody + " --regid=" + kNobody + " --clear-groups ";
    // A checkout in a folder closed to others is out of their reach: there root plays, without the rights by which it
    // passes over a file's mode.
    static const bool nobodyReachesThePrograms =
        runShell(asNobody + "test -x plumvale-drive && " + asNobody + "test -x package/Config").status == 0;
    if (!nobodyReachesThePrograms)
        return {"", "setpriv --bounding-set=-dac_override,-dac_read_search --inh-caps=-all "};
    return {std::string("chown -R ") + kNobody + ":" + kNobody + " '" + folder + "'; ", asNobody};
}

std::string driverTime(std::time_t secondsSince1970) {
    std::tm utc{};
    gmtime_r(&secondsSince1970, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace plumvale
