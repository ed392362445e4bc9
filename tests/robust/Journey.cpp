#include "robust/Journey.h"

#include <filesystem>
#include <regex>
#include <stdexcept>

#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"

namespace plumvale {
namespace fs = std::filesystem;

const std::string Journey::kUpToTheClaim = R"(level 50
autoplay
wait 5
tap $1.99
until PurchaseSuccessLayer
wait 2
tap Claim
wait 4
autoplay
wait 5
tap 900
wait 3
autoplay
until GameSuccessLayer 60
wait 3
tap Next level
wait 3
home 30
tap StarChestMenuItem
until StarChestClaimAlert
wait 2
tap Open
wait 4
tap Free coins
wait 6
)";
const std::string Journey::kClaim = "tap Claim\nwait 3\n";
const std::string Journey::kScript = kUpToTheClaim + kClaim;

namespace {

/// What the first chest needs, as the game's configuration says.
constexpr int kFirstChestStars = 15;

/// Gives the player's star chest that many stars. The chest is record 17 of the user file, its stars field 2.
void setChestStars(const std::string& data, int stars) {
    const std::string file = data + "/Data/userdata.bin";
    bool read = false;
    std::string user = VTKeyedArchiver::unarchiveStringWithFile(file, kGameEncryptKey, &read);
    static const std::regex chest(R"re("17":\{"VTCK":"VTC","VTVK":\{"1":1,"2":(\d+))re");
    std::smatch found;
    if (!read || !std::regex_search(user, found, chest)) throw std::runtime_error("no star chest in " + file);
    user.replace(found.position(1), found.length(1), std::to_string(stars));
    if (!VTKeyedArchiver::archiveStringToFile(user, file, kGameEncryptKey))
        throw std::runtime_error("cannot write " + file);
}

}  // namespace

Journey::Journey() : seed_(folder_.path("seed")) {
    folder_.write("host.json", R"({"store": {"purchases": ["completed"]}})");
    const ProgramRun run = runShell("./plumvale-drive " + optionsFor(seed_), "level " + std::to_string(kLevel) + "\n");
    if (run.status != 0) throw std::runtime_error("cannot make the player: " + run.errors);
    // One star short: whatever the win gives fills the chest.
    setChestStars(seed_, kFirstChestStars - 1);
}

std::string Journey::freshCopy(const std::string& name) const {
    const std::string copy = folder_.path(name);
    fs::remove_all(copy);
    fs::copy(seed_, copy, fs::copy_options::recursive);
    return copy;
}

std::string Journey::optionsFor(const std::string& data) const {
    return "--seed " + std::to_string(kSeed) + " --data " + data + " --host " + folder_.path("host.json");
}

std::optional<Progress> Journey::relaunch(const std::string& data) const {
    const ProgramRun run = runShell("./plumvale-drive " + optionsFor(data), "wait 3\nstate\n");
    if (run.status != 0 || !run.errors.empty()) return std::nullopt;
    return lastProgress(run.out);
}

std::optional<Progress> lastProgress(const std::string& out) {
    static const std::regex state(R"re("level": (\d+), "coins": (\d+).*"pending": (\d+), "chest": (\d+))re");
    std::optional<Progress> last;
    for (std::sregex_iterator match(out.begin(), out.end(), state), end; match != end; ++match) {
        const auto number = [&](int group) { return std::stoi((*match)[group]); };
        last = Progress{number(1), number(2), number(3), number(4)};
    }
    return last;
}

std::vector<std::string> saveFilesIn(const std::string& data) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(data) / "Data"))
        if (entry.path().extension() == ".bin") files.push_back(entry.path());
    return files;
}

std::string backupOf(const std::string& mainPath) {
    const fs::path path(mainPath);
    std::string name = path.stem();
    const std::size_t block = name.find('_');
    name.insert(block == std::string::npos ? name.size() : block, "bk");
    return (path.parent_path() / "Backup" / (name + ".bin")).string();
}

Saves savesIn(const std::string& data) {
    Saves saves;
    for (const std::string& file : saveFilesIn(data))
        saves[fs::relative(file, data).string()] = *engine::Files::readBytes(file);
    return saves;
}

}  // namespace plumvale
