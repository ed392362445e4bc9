/*
 * Finds and reads files below the content folder, spreads loops over the processor cores and
 * computes digests. The parallel loops share one count of idle cores: claimCore takes one for each
 * extra thread, and the thread gives it back when it ends.
 */
#include "pack/frame/Plan.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "pack/frame/Disk.h"

namespace fs = std::filesystem;

namespace pack {
namespace {

/// Shared by nested loops, so that a long job spreads out once the other jobs have ended.
std::atomic<int> idleCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool claimCore() {
    int idle = idleCores;
    // A failed exchange reloads `idle`, so the test sees the current count and the last core is
    // not claimed twice.
    while (idle > 0 && !idleCores.compare_exchange_weak(idle, idle - 1)) {
    }
    return idle > 0;
}

}  // namespace

std::vector<std::string> Sources::list(const std::string& folder, std::string_view ending) const {
    std::vector<std::string> paths;
    const fs::path root = pathOf(folder);
    if (!fs::is_directory(root)) return paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(ending)) {
            paths.push_back(folder / entry.path().lexically_relative(root));
        }
    }
    // Directory iteration has no specified order, so without this the result could differ between
    // machines.
    std::ranges::sort(paths);
    return paths;
}

std::string Sources::pathOf(const std::string& path) const {
    return fs::path(folder_) / path;
}

bool Sources::has(const std::string& path) const {
    return fs::exists(pathOf(path));
}

std::string Sources::read(const std::string& path) const {
    return readFile(pathOf(path));
}

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::exception_ptr> failures(count);
    const auto runNext = [&] {
        const std::size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            failures[index] = std::current_exception();
            // Hands out no further index; items that are already running still finish.
            next = count;
        }
        return true;
    };

    std::vector<std::jthread> workers;
    do {
        // Tried again after each item of this thread, so cores that other loops free can join
        // late.
        while (next + workers.size() + 1 < count && claimCore()) {
            workers.emplace_back([&] {
                while (runNext()) {
                }
                ++idleCores;
            });
        }
    } while (runNext());
    // This thread only waits from here on, so its core is free meanwhile.
    const int lent = workers.empty() ? 0 : 1;
    idleCores += lent;
    // Destroying the jthreads joins them, so `failures` is complete below.
    workers.clear();
    // Another loop may have claimed the lent core by now; the count can then drop below zero, and
    // claimCore refuses until it has recovered.
    idleCores -= lent;

    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

std::string digest(std::string_view data) {
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(data.data()), data.size()),
        g_free);
    return text.get();
}

}  // namespace pack
