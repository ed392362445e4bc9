/*
 * Reads the command line and runs one job of the packer: building the package, drawing a preview
 * or film strips, tuning levels, giving their rates, or writing the table of kinds. Leading
 * options fill a map of defaults, and the first job found there in a fixed order is run. The exit
 * status is 2 for a wrong command line, 1 for a caught error or gaps in the table, and 0
 * otherwise.
 */
#include <unistd.h>

#include <cstdio>
#include <map>

#include "core/BuildSettings.h"
#include "pack/levels/KindsTable.h"
#include "pack/levels/Tuning.h"
#include "pack/run/Build.h"
#include "pack/run/Filmstrip.h"
#include "pack/run/Preview.h"

namespace {

constexpr const char* kUsage = R"(usage: pack [--content DIR] [--cache DIR] PACKAGE-DIR
       pack [--content DIR] --preview WORDS OUT.png
       pack [--content DIR] --film WORDS OUT.png
       pack [--content DIR] --tune RESULTS
       pack --rates RESULTS
       pack [--content DIR] --kinds DOCUMENT

Builds the app package, or draws the frames whose name, sheet or source file contains one of the
comma-separated WORDS ("icon:WORDS" draws icons). The defaults are content and build/pack-cache.
--film chooses animations and particles in the same way, and draws a strip of moments for each clip.
--tune corrects the derived levels in levels/tuning.json by the results of a level soak (scripts/soak),
and --rates gives the bot's rates in them. --kinds writes the table of the kinds that derived levels use
into DOCUMENT (docs/levels.md), and fails if a section after a kind's introduction lacks it.
)";

pack::Settings buildSettings() {
    using namespace vantor2d;
    if (!kGameTextureEncryptionEnable) return {kGameEncryptKey};
    return {
        kGameEncryptKey,
        {kGameTexturePvrSecretKey1, kGameTexturePvrSecretKey2, kGameTexturePvrSecretKey3, kGameTexturePvrSecretKey4}};
}

void showProgress(std::size_t done, std::size_t total) {
    // Progress redraws a single line with carriage returns, which would only clutter a file or
    // pipe.
    if (!isatty(STDOUT_FILENO)) return;
    std::printf("\rpack: %zu of %zu%s", done, total, done == total ? "\n" : "");
    // The line has no line break until the last job, so a terminal could hold it back without the
    // flush.
    std::fflush(stdout);
}

void build(const std::string& content, const std::string& cache, const std::string& package) {
    const pack::BuildReport report = pack::buildPackage({content, package, cache, buildSettings(), showProgress});
    for (const std::string& warning : report.warnings) std::printf("pack: %s\n", warning.c_str());
    std::printf("pack: %zu files, %zu jobs run\n", report.files, report.jobsRun);
}

}  // namespace

int main(int count, char** words) {
    // An empty text means that the option was not given. The two folder defaults are also stated
    // in kUsage and must agree with it.
    std::map<std::string, std::string> options = {{"--content", "content"}, {"--cache", "build/pack-cache"},
                                                  {"--preview", ""},        {"--film", ""},
                                                  {"--tune", ""},           {"--rates", ""},
                                                  {"--kinds", ""}};
    int next = 1;
    // Takes options in pairs and stops at the first word that is no option or has no value after
    // it; an option given twice keeps its last value.
    for (; next + 1 < count && options.contains(words[next]); next += 2) options[words[next]] = words[next + 1];
    const bool takesFolder = options["--tune"].empty() && options["--rates"].empty() && options["--kinds"].empty();
    // Exactly one word must be left for the jobs that write to a path, and none for the others.
    // The dash test catches an option without its value: "pack --tune" leaves one word, which
    // would otherwise be taken as the package folder.
    if (next + takesFolder != count || (takesFolder && words[next][0] == '-')) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    try {
        if (!options["--kinds"].empty()) {
            const int gaps = pack::writeKindsTable(options["--content"], options["--kinds"]);
            std::printf("pack: the table of kinds has %d gaps\n", gaps);
            return gaps == 0 ? 0 : 1;
        }
        if (!options["--rates"].empty()) {
            // Printed with fputs because the summary holds percent signs, which printf would read
            // as formats.
            std::fputs(pack::soakSummary(options["--rates"]).c_str(), stdout);
        } else if (!options["--tune"].empty()) {
            std::fputs(pack::tuneContent(options["--content"], options["--tune"]).c_str(), stdout);
        } else if (!options["--film"].empty()) {
            std::printf("pack: %zu strips drawn\n",
                        pack::writeFilmstrips(options["--content"], options["--film"], words[next]));
        } else if (options["--preview"].empty()) {
            build(options["--content"], options["--cache"], words[next]);
        } else {
            std::printf("pack: %zu frames drawn\n",
                        pack::writePreview(options["--content"], options["--preview"], words[next]));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pack: error: %s\n", error.what());
        return 1;
    }
    return 0;
}
