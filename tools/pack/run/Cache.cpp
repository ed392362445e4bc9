#include "pack/run/Cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "pack/frame/Disk.h"

namespace fs = std::filesystem;

namespace pack {
namespace {

/// Makes a second build wait for a result instead of computing it too. The system lets go of it if we are killed.
class EntryLock {
public:
    explicit EntryLock(const fs::path& file) : descriptor_(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        if (descriptor_ < 0) throw SourceError(file.string() + ": cannot be written");
        flock(descriptor_, LOCK_EX);
    }
    ~EntryLock() { close(descriptor_); }

    EntryLock(const EntryLock&) = delete;
    EntryLock& operator=(const EntryLock&) = delete;

private:
    int descriptor_;
};

}  // namespace

Cache::Cache(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_ / "work");
}

bool Cache::has(const std::string& key) const {
    return fs::exists(folder_ / key);
}

void Cache::fill(const std::string& key, const std::function<Outputs()>& make) const {
    const fs::path draft = folder_ / "work" / key;
    const fs::path lockFile = draft.string() + ".lock";
    const EntryLock lock(lockFile);
    if (has(key)) return;

    const Outputs outputs = make();
    fs::remove_all(draft);
    fs::create_directory(draft);
    std::string index;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const fs::path file = draft / std::to_string(i);
        writeFile(file, outputs[i].bytes);
        // Packages link to this very file: writing to one of them must not spoil the others.
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        index += outputs[i].path + "\n";
    }
    writeFile(draft / "index", toBytes(index));
    fs::rename(draft, folder_ / key);
    fs::remove(lockFile);
}

std::vector<Cache::File> Cache::files(const std::string& key) const {
    const std::string index = readFile(folder_ / key / "index");
    std::vector<File> files;
    for (std::size_t start = 0, end; (end = index.find('\n', start)) != std::string::npos; start = end + 1) {
        files.push_back({index.substr(start, end - start), folder_ / key / std::to_string(files.size())});
    }
    return files;
}

}  // namespace pack
