/*
 * Reads and decodes rig files, either at once or ahead of time on a detached thread. A map holds
 * one shared record per file; the thread fills it under its mutex, and the taker removes it from
 * the map and waits for the result.
 */
#include "engine/animation/RigReader.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/animation/RigFile.h"
#include "engine/base/EngineThread.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

struct Pending {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<RigReading> reading;
    /// Held until the reading is there.
    std::optional<BackgroundWork> work{std::in_place};
};

/// On the engine thread only.
std::map<std::string, std::shared_ptr<Pending>>& pendingByFile() {
    static std::map<std::string, std::shared_ptr<Pending>> pending;
    return pending;
}

}  // namespace

RigReading readRigFile(const std::string& file) {
    const std::optional<std::string> bytes = Files::readText(file);
    if (!bytes) return {};
    RigReading reading{.found = true};
    reading.rig = RigFile::decode(*bytes, reading.fault);
    return reading;
}

void RigReader::readAhead(const std::string& file) {
    auto [entry, isNew] = pendingByFile().try_emplace(file, std::make_shared<Pending>());
    // A second request joins the reading under way, or the finished one not yet taken.
    if (!isNew) return;
    // The package's folders are looked up here, where they are set.
    std::thread([pending = entry->second, path = Files::resolve(file)] {
        RigReading reading = path.empty() ? RigReading() : readRigFile(path);
        const std::lock_guard lock(pending->mutex);
        pending->reading = std::move(reading);
        pending->work.reset();
        pending->done.notify_all();
    }).detach();
}

std::optional<RigReading> RigReader::take(const std::string& file) {
    const auto found = pendingByFile().find(file);
    if (found == pendingByFile().end()) return std::nullopt;
    const std::shared_ptr<Pending> pending = found->second;
    // Once removed, the file can be read ahead afresh.
    pendingByFile().erase(found);
    // Declared after `pending`, so the mutex is unlocked before the record can be freed.
    std::unique_lock lock(pending->mutex);
    pending->done.wait(lock, [&pending] { return pending->reading.has_value(); });
    return std::move(pending->reading);
}

}  // namespace engine
