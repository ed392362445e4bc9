/*
 * Turns the sources into a package folder: the steps plan jobs, those without a cached result are
 * run, and the folder is made to match the cached files. A job's key covers its step's name, the
 * step's code digest and its own inputs, so unchanged work comes from the cache. The package is
 * touched only once planning, running and the path checks have succeeded.
 */
#include "pack/run/Build.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "pack/Steps.h"
#include "pack/draw/Studio.h"
#include "pack/frame/Disk.h"
#include "pack/run/Cache.h"
#include "pack/text/Texts.h"

namespace fs = std::filesystem;

namespace pack {
namespace {

/// Marks a folder as ours to clear out.
constexpr const char* kMarker = ".package";

struct KeyedJob {
    Job job;
    std::string key;
};

/// The cached file for each path of the package.
using Contents = std::map<std::string, fs::path>;

std::vector<KeyedJob> planJobs(Plan& plan) {
    std::vector<KeyedJob> jobs;
    for (const Step& step : allSteps()) {
        step.plan(plan);
        // Taken out after each step, so that the jobs are keyed with the step that made them and
        // the next step starts with an empty list.
        for (Job& job : std::exchange(plan.jobs, {})) {
            std::string key = digest(std::string(step.name) + step.codeDigest + job.inputs);
            jobs.push_back({std::move(job), std::move(key)});
        }
    }
    return jobs;
}

std::size_t runMissing(const std::vector<KeyedJob>& jobs, const Cache& cache, const BuildRequest& request) {
    std::vector<const KeyedJob*> missing;
    for (const KeyedJob& job : jobs) {
        if (!cache.has(job.key)) missing.push_back(&job);
    }
    std::mutex progressMutex;
    std::size_t done = 0;
    parallelFor(missing.size(), [&](std::size_t index) {
        const KeyedJob& keyed = *missing[index];
        blame(keyed.job.source, [&] { cache.fill(keyed.key, keyed.job.run); });
        const std::scoped_lock lock(progressMutex);
        if (request.onProgress) request.onProgress(++done, missing.size());
    });
    return missing.size();
}

// The path must already be in its simplest form, so "a/../b" is refused. Normalizing keeps a
// leading "..", hence the last test; it comes after has_filename because an empty path has no
// first part to read.
bool staysInside(const fs::path& path) {
    return path.is_relative() && path.has_filename() && path.native() == path.lexically_normal().native() &&
           *path.begin() != "..";
}

Contents gather(const std::vector<KeyedJob>& jobs, const Cache& cache) {
    Contents contents;
    std::map<std::string, const Json*> makers;
    for (const auto& [job, key] : jobs) {
        for (const auto& [path, stored] : cache.files(key)) {
            if (!staysInside(path)) job.source.fail("\"" + path + "\" is not a path inside the package");
            // The first maker of a path stays in the map, so the complaint about a second can name
            // both sources.
            const auto [maker, isFirst] = makers.emplace(path, &job.source);
            if (!isFirst) job.source.fail("\"" + path + "\" is repeated; it also comes from " + maker->second->where());
            contents[path] = stored;
        }
    }
    return contents;
}

// The marker has to be there before removeStale runs, since that deletes whatever the contents do
// not list. Only an empty folder is given a new one.
void claimFolder(const fs::path& package) {
    fs::create_directories(package);
    if (fs::exists(package / kMarker)) return;
    if (!fs::is_empty(package)) throw SourceError(package.string() + ": holds other files; give an empty folder");
    writeFile(package / kMarker, {});
}

void removeStale(const fs::path& package, const Contents& contents) {
    // Listed in full before the first removal, so that deleting does not disturb the walk.
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(package), {});
    // Backwards, so that a folder comes after what it holds.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const std::string path = entry->path().lexically_relative(package);
        const bool wanted = entry->is_directory() ? !fs::is_empty(*entry) : contents.contains(path) || path == kMarker;
        if (!wanted) fs::remove(*entry);
    }
}

void install(const fs::path& stored, const fs::path& target) {
    std::error_code error;
    // A target already linked to the stored file is left alone. A copy is a separate file, so it
    // is replaced on each build.
    if (fs::equivalent(stored, target, error)) return;
    fs::create_directories(target.parent_path());
    fs::remove(target);
    fs::create_hard_link(stored, target, error);
    // Links do not reach across file systems.
    if (error) fs::copy_file(stored, target);
}

}  // namespace

BuildReport buildPackage(const BuildRequest& request) {
    if (!fs::is_directory(request.contentFolder)) throw SourceError(request.contentFolder + ": no such folder");
    const Sources sources(request.contentFolder);
    const Texts texts(sources);
    const Studio studio(sources, texts);
    Plan plan{sources, request.settings, texts, studio};
    const std::vector<KeyedJob> jobs = planJobs(plan);

    const Cache cache(request.cacheFolder);
    const std::size_t jobsRun = runMissing(jobs, cache, request);
    const Contents contents = gather(jobs, cache);

    const fs::path package = request.packageFolder;
    claimFolder(package);
    // Comes before installing, so that a stale file makes way for a folder of the same name, or a
    // folder for a file.
    removeStale(package, contents);
    for (const auto& [path, stored] : contents) install(stored, package / path);
    return {contents.size(), jobsRun, std::move(plan.warnings)};
}

}  // namespace pack
