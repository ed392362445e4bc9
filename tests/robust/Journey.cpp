/*
 * Makes a player by running `./plumvale-drive` on a script, keeps that player's folder as a seed,
 * and gives out fresh copies of it for journeys to play on and relaunch. Constructing a `Journey`
 * does the making, and the plan's `prepare` may then alter the seed's saves through the editing
 * helpers. What a launch did is read back in two ways: from its printed output, as `Progress`, or
 * from the save files themselves, as `Saves`. The driver's runs share one `host.json`, so its
 * content at the moment of a launch decides which settings that launch sees.
 */
#include "robust/Journey.h"

#include <filesystem>
#include <regex>
#include <stdexcept>

#include "app/save/Commit.h"
#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"

namespace plumvale {
namespace fs = std::filesystem;

// The last newline matters: `kUpToTheClaim` appends its next command directly to this text.
const std::string Journey::kUpToThePlayOn = R"(until MainMenuLayer
home 30
level 50
autoplay
wait 5
tap $1.99
until PurchaseSuccessLayer
wait 2
tap Claim
wait 4
autoplay
wait 5
)";
// Built from the string above, so the two definitions must keep this order within the file. The
// 900 tapped here is the step from `kCoinsAfterThePack` to `kCoinsAfterTheLevel`: 2500 - 900 =
// 1600.
const std::string Journey::kUpToTheClaim =
    kUpToThePlayOn + "tap 900\nwait 3\nautoplay\n" + kToTheOpenChest + "tap Free coins\nwait 6\n";
const std::string Journey::kClaim = "tap Claim\nwait 3\n";
const std::string Journey::kScript = kUpToTheClaim + kClaim;

namespace {

/// A test that writes a save stands in for the game that wrote it last, so it first finishes the list that the game's
/// last commit left, as the next launch would: that launch would take the test's bytes for a commit torn by a power
/// cut.
void finishTheListBefore(const std::string& file) {
    // Taking the last "/Data/" lets a parent folder bear the same name, and works for backups too:
    // "/x/seed/Data/Backup/a.bin" gives "/x/seed".
    const std::size_t data = file.rfind("/Data/");
    if (data == std::string::npos) throw std::runtime_error(file + " is not a save file");
    // `finishCommits` takes no folder, so the shared setting is pointed at the save's folder for
    // the call and then put back for whatever runs next.
    const std::string writable = engine::Files::writableFolder();
    engine::Files::setWritableFolder(file.substr(0, data));
    finishCommits();
    engine::Files::setWritableFolder(writable);
}

}  // namespace

void editSave(const std::string& file, const std::function<void(std::string& json)>& edit) {
    finishTheListBefore(file);
    bool read = false;
    std::string json = VTKeyedArchiver::unarchiveStringWithFile(file, kGameEncryptKey, &read);
    // Failure is told by the flag and not by the text. If this or `edit` throws, nothing has been
    // written yet.
    if (!read) throw std::runtime_error("cannot read " + file);
    edit(json);
    if (!VTKeyedArchiver::archiveStringToFile(json, file, kGameEncryptKey))
        throw std::runtime_error("cannot write " + file);
}

void setSavedNumber(const std::string& file, const std::string& pattern, int value) {
    editSave(file, [&](std::string& json) {
        std::smatch found;
        // The pattern needs a first group, and only the first match in the JSON is changed. With
        // `(\d+)` as that group, the text around the digits stays as it was, and the new number
        // may be longer or shorter.
        if (!std::regex_search(json, found, std::regex(pattern)))
            throw std::runtime_error(pattern + " is not in " + file);
        json.replace(found.position(1), found.length(1), std::to_string(value));
    });
}

void writeSave(const std::string& file, const std::string& json) {
    finishTheListBefore(file);
    if (!VTKeyedArchiver::archiveStringToFile(json, file, kGameEncryptKey))
        throw std::runtime_error("cannot write " + file);
}

JourneyPlan planOf(std::string seed, const std::string& host, std::string script, std::optional<int> chance,
                   std::optional<std::string> firstDay) {
    // The empty braces leave `prepare` unset, so the constructor skips it. `seedDay` stays unset
    // too, which makes the player on `firstDay`.
    return {std::move(seed), host, host, std::move(script), {}, chance, std::move(firstDay)};
}

/// The chest is record 17 of the user file, its stars field 2.
void setChestStars(const std::string& data, int stars) {
    // The pattern also demands that field 1 be 1; for any other value `setSavedNumber` throws
    // instead of changing the stars.
    setSavedNumber(data + "/Data/userdata.bin", R"re("17":\{"VTCK":"VTC","VTVK":\{"1":1,"2":(\d+))re", stars);
}

JourneyPlan Journey::purchaseAndChest() {
    const std::string store = R"({"store": {"purchases": ["completed"]}})";
    // One star short: whatever the win gives fills the chest.
    // The mysterious treasure of a player past level 45 draws its test group, the map asks which endless offer the
    // player gets and the lucky wheel opens, all drawing from the chance: under this one the bot still loses twice
    // before it wins.
    return {"level " + std::to_string(kLevel) + "\n",
            store,
            store,
            kScript,
            [](const std::string& data) { setChestStars(data, kFirstChestStars - 1); },
            kLosesTwiceThenWins};
}

// `folder_` is declared before `seed_`, so it exists by the time the path is asked of it.
Journey::Journey(JourneyPlan plan) : plan_(std::move(plan)), seed_(folder_.path("seed")) {
    // The seed's run must find its own settings here; the same file is overwritten with the
    // journey's settings once the player is made.
    folder_.write("host.json", plan_.seedHost);
    const std::string seedDay = plan_.seedDay.value_or(plan_.firstDay.value_or(kFirstDay));
    const ProgramRun run = runShell("./plumvale-drive " + optionsFor(seed_, seedDay), plan_.seedScript);
    if (run.status != 0) throw std::runtime_error("cannot make the player: " + run.errors);
    folder_.write("host.json", plan_.host);
    // Runs on the seed itself, so every later `freshCopy` carries the change.
    if (plan_.prepare) plan_.prepare(seed_);
}

std::string Journey::freshCopy(const std::string& name) const {
    const std::string copy = folder_.path(name);
    // Clears an earlier copy of that name, since `fs::copy` without an overwrite option fails on
    // files that exist. The name must not be "seed", or the original would go.
    fs::remove_all(copy);
    fs::copy(seed_, copy, fs::copy_options::recursive);
    return copy;
}

std::string Journey::optionsFor(const std::string& data) const {
    return optionsFor(data, plan_.firstDay.value_or(kFirstDay));
}

std::string Journey::optionsFor(const std::string& data, const std::string& day) const {
    return "--seed " + std::to_string(plan_.chance.value_or(kSeed)) + " --time " + day + " --data " + data +
           " --host " + folder_.path("host.json");
}

std::optional<Progress> Journey::relaunch(const std::string& data) const {
    // "state" is appended to the plan's commands, so a `nextLaunch` that isn't empty has to end
    // with a newline.
    const ProgramRun run = runShell("./plumvale-drive " + optionsFor(data), plan_.nextLaunch + "state\n");
    // Any error text counts as failure, even with status 0.
    if (run.status != 0 || !run.errors.empty()) return std::nullopt;
    return lastProgress(run.out);
}

Counts Counts::operator+(const Counts& other) const {
    // The values are matched to fields by position, so this list must follow the declaration order
    // in `Counts`. Fields left at 0 in one operand keep the other's value, so a `Counts` can serve
    // as a difference.
    return {coins + other.coins,
            level + other.level,
            chest + other.chest,
            maxLives + other.maxLives,
            energy + other.energy,
            cash + other.cash,
            boosters + other.boosters,
            items + other.items,
            townLevel + other.townLevel,
            townXP + other.townXP,
            albumClaimed + other.albumClaimed,
            starChallengeBought + other.starChallengeBought,
            shelf + other.shelf,
            charges + other.charges,
            bats + other.bats,
            pinata + other.pinata,
            slots + other.slots,
            bubbles + other.bubbles,
            energyBoost + other.energyBoost};
}

// A star challenge that hasn't been bought is left out; the other counts are printed even at 0.
std::string describe(const Counts& counts) {
    return std::to_string(counts.coins) + " coins, level " + std::to_string(counts.level) + ", chest " +
           std::to_string(counts.chest) + ", " + std::to_string(counts.maxLives) + " lives at most, " +
           std::to_string(counts.energy) + " energy, " + std::to_string(counts.cash) + " cash, " +
           std::to_string(counts.boosters) + " boosters, " + std::to_string(counts.items) +
           " merge items, town level " + std::to_string(counts.townLevel) + " with " + std::to_string(counts.townXP) +
           " experience, " + std::to_string(counts.albumClaimed) + " album entries claimed" +
           (counts.starChallengeBought != 0 ? ", the star challenge bought" : "") + ", " +
           std::to_string(counts.shelf) + " on the merge store's shelf, " + std::to_string(counts.charges) +
           " charges in the board's producers and open boxes, " + std::to_string(counts.bats) +
           " pinata bats on pinata " + std::to_string(counts.pinata) + ", " + std::to_string(counts.slots) +
           " slots in the inventory, " + std::to_string(counts.bubbles) + " bubbles on the board, energy boost " +
           std::to_string(counts.energyBoost);
}

std::optional<Progress> lastProgress(const std::string& out) {
    // The keys must come in this order on one line, as `.` doesn't cross a line break. A negative
    // count doesn't match `\d+`, so such a line is passed over. The optional quotes let both a
    // dialog's name and a bare null through.
    static const std::regex state(
        R"re("dialog": "?(\w+)"?, "level": (\d+), "coins": (\d+), "lives": \d+, "maxLives": (\d+))re"
        R"re(.*"pending": (\d+), "owed": (\d+), "boosters": (\d+), "chest": (\d+), "energy": (\d+), "cash": (\d+))re"
        R"re(, "items": (\d+), "townLevel": (\d+), "townXP": (\d+), "albumClaimed": (\d+))re"
        R"re(, "starChallengeBought": (\d+), "shelf": (\d+), "charges": (\d+), "bats": (\d+), "pinata": (\d+))re"
        R"re(, "slots": (\d+), "bubbles": (\d+), "energyBoost": (\d+))re");
    std::optional<Progress> last;
    for (std::sregex_iterator match(out.begin(), out.end(), state), end; match != end; ++match) {
        const auto number = [&](int group) { return std::stoi((*match)[group]); };
        // The groups follow the printed order and the list follows `Counts`, hence the jumps:
        // coins are group 3, level 2, chest 8 and boosters 7.
        const Counts counts{number(3),  number(2),  number(8),  number(4),  number(9),  number(10), number(7),
                            number(11), number(12), number(13), number(14), number(15), number(16), number(17),
                            number(18), number(19), number(20), number(21), number(22)};
        last = Progress{counts, (*match)[1], number(5), number(6)};
    }
    return last;
}

std::vector<std::string> saveFilesIn(const std::string& data) {
    std::vector<std::string> files;
    // The walk is recursive, which is how it reaches "Data/Backup". The order of the files is
    // unspecified.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(data) / "Data"))
        if (entry.path().extension() == ".bin") files.push_back(entry.path());
    return files;
}

std::string backupOf(const std::string& mainPath) {
    const fs::path path(mainPath);
    std::string name = path.stem();
    const std::size_t block = name.find('_');
    // "bk" goes before the first underscore or, without one, at the end: "Data/userdata.bin" gives
    // "Data/Backup/userdatabk.bin".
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
