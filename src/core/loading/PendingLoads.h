#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/system/Files.h"

namespace vantor2d {

/// Who is waiting for which file. Requests for one file share one load; a target waits at most once for each file and
/// is kept alive meanwhile. `Result` is a kind of pointer, null for a failure.
template <class Result>
class PendingLoads {
public:
    using Callback = std::function<void(Result)>;

    /// Calls `startLoad` with the full path unless the file is on its way already. A missing file is answered at once.
    void request(std::string_view file, Object* target, Callback callback, auto startLoad) {
        if (!Files::fileExists(file)) {
            if (callback) callback(nullptr);
            return;
        }
        const std::string path = Files::resolve(file);
        const auto [entry, isNew] = waiting_.try_emplace(path);
        VTCallbacks& waiters = entry->second;
        if (!target || find(waiters, target) == waiters.end()) waiters.push_back({target, std::move(callback)});
        if (isNew) startLoad(path);
    }

    void withdraw(std::string_view file, const Object* target) {
        const auto entry = waiting_.find(Files::resolve(file));
        if (!target || entry == waiting_.end()) return;
        VTCallbacks& waiters = entry->second;
        if (const auto waiter = find(waiters, target); waiter != waiters.end()) {
            // Let go only once the list is whole again: the target's destructor may withdraw from it too.
            const VTCallback withdrawn = std::move(*waiter);
            waiters.erase(waiter);
        }
    }

    /// The file is forgotten before the callbacks run, so one that asks for it again starts a new load.
    void deliver(const std::string& path, const Result& result) {
        const auto entry = waiting_.extract(path);
        if (!entry) return;
        for (const VTCallback& waiter : entry.mapped()) {
            if (waiter.callback) waiter.callback(result);
        }
    }

private:
    /// One target waiting for one file.
    struct VTCallback {
        Retained<Object> target;
        Callback callback;
    };

    using VTCallbacks = std::vector<VTCallback>;

    static auto find(VTCallbacks& waiters, const Object* target) {
        return std::ranges::find_if(waiters, [&](const VTCallback& waiter) { return waiter.target == target; });
    }

    // By full path. An entry stays while its load runs, also when everybody has withdrawn.
    std::map<std::string, VTCallbacks> waiting_;
};

}  // namespace vantor2d
