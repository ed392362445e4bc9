#include "fit/Tour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <utility>

#include "app/DataManager.h"
#include "core/archive/VTCoder.h"
#include "core/events/VTEventCenter.h"
#include "core/json/VTJson.h"
#include "core/values/VTArray.h"
#include "core/values/VTDictionary.h"
#include "core/values/VTNumber.h"
#include "editor/developer/TestGameAlert.h"
#include "editor/developer/TestRun.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"
#include "engine/text/Label.h"
#include "host/driver/Driver.h"
#include "host/driver/Monkey.h"
#include "host/player/PictureSizes.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/MainLayerBoard.h"
#include "support/Program.h"
#include "town-ui/TownBuildingAlert.h"
#include "town-ui/TownBuildingLayer.h"
#include "town-ui/TownLayer.h"
#include "town/TownData.h"
#include "town/TownLevel.h"
#include "ui/screen/AlertBoard.h"
#include "ui/screen/LoadingTransitionScene.h"
#include "ui/screen/SceneRouter.h"

namespace plumvale {
namespace {

/// Past the last entry of the gallery.
constexpr int kLastGalleryTag = 181;
/// A screen's entrance and the first pop-ups of a hub.
constexpr double kEntrySeconds = 20;
/// A dialog has come in before all it holds has, as the gallery's own run knows.
constexpr double kSettleSeconds = 1;
constexpr double kWayHomeSeconds = 30;
/// Dialogs that a screen opens one after the other as it comes in.
constexpr int kMostDialogsInFront = 12;
/// The first languages of `everyTourLanguage`, one of each script.
constexpr std::size_t kFirstOfEachScript = 7;
/// In the data folder, which the game's saves leave alone.
constexpr char kHostSettingsFile[] = "host-settings.json";

struct TourScreen {
    const char* name;
    std::function<Scene*()> make;
};

const std::vector<TourScreen>& screens() {
    static const std::vector<TourScreen> table = {
        {"MainMenuLayer", [] { return SceneRouter::scene(route::LevelMap{}); }},
        {"UnlimitedLevelsLayer", [] { return SceneRouter::scene(route::UnlimitedLevels{}); }},
        {"TownLayer", [] { return SceneRouter::scene(route::Town{}); }},
        {"MergeGameLayer", [] { return SceneRouter::scene(route::MergeBoard{}); }},
        {"ChallengeLevelsLayer", [] { return SceneRouter::scene(route::ChallengeLevels{}); }},
        {"DreamlandLayer", [] { return SceneRouter::scene(route::Dreamland{}); }},
        {"TreasureSeasonMainLayer", [] { return SceneRouter::scene(route::TreasureSeason{}); }},
        {"EndlessTreasureLayer", [] { return SceneRouter::scene(route::EndlessTreasure{}); }},
        {"TestGameAlert", [] { return TestGameAlert::scene(); }},
    };
    return table;
}

bool isSettledOn(const std::string& name) {
    return !dynamic_cast<Transition*>(Stage::runningScene()) && player::find(name);
}

std::vector<std::string> commandLine(PixelSize shape, const std::string& dataFolder, const std::string& hostFile,
                                     const std::string& startsAt) {
    std::vector<std::string> line = {"--size", formatText("%dx%d", shape.width, shape.height), "--data", dataFolder};
    if (!hostFile.empty()) line.insert(line.end(), {"--host", hostFile});
    if (!startsAt.empty()) line.insert(line.end(), {"--time", startsAt});
    return line;
}

/// The launch's own settings of the host, with the insets in its device, which lists them from the bottom edge round
/// to the top; empty for the host's defaults.
std::string hostSettings(const Tour::Launch& launch) {
    const SafeInsets insets = launch.insets;
    if (insets.top == 0 && insets.bottom == 0) return launch.host;
    const VTJsonObject* own = VTJson::parseJson(launch.host.empty() ? "{}" : launch.host);
    VTDictionary* settings = own ? own->dictionaryValue() : nullptr;
    if (!settings) {
        ADD_FAILURE() << "the tour's host settings are not a JSON object: " << launch.host;
        return launch.host;
    }
    auto* device = dynamic_cast<VTDictionary*>(settings->at("device"));
    if (!device) {
        device = VTDictionary::create();
        settings->set(device, "device");
    }
    VTArray* edges = VTArray::create();
    for (const int edge : {insets.bottom, 0, 0, insets.top}) edges->add(VTNumber::create(edge));
    device->set(edges, "safeInsets");
    return VTJson::writeJson(settings)->getCString();
}

}  // namespace

std::string shapeName(const testing::TestParamInfo<PixelSize>& info) {
    return formatText("%dx%d", info.param.width, info.param.height);
}

std::vector<VTLanguageType> languageShare(std::span<const VTLanguageType> languages, int share, int shares) {
    const std::size_t each = (languages.size() + shares - 1) / shares;
    const std::size_t first = std::min(languages.size(), share * each);
    const std::size_t last = std::min(languages.size(), first + each);
    return {languages.begin() + first, languages.begin() + last};
}

std::string shapeAndLanguageName(const testing::TestParamInfo<ShapeAndLanguage>& info) {
    const auto& [shape, language] = info.param;
    std::string code = VTLanguageManager::getLanguageCode(language);
    std::ranges::replace(code, '-', '_');
    return formatText("%dx%d_%s", shape.width, shape.height, code.c_str());
}

std::vector<std::string> tourScreens() {
    std::vector<std::string> names;
    for (const TourScreen& screen : screens()) {
        if (screen.name != std::string_view("TestGameAlert")) names.emplace_back(screen.name);
    }
    return names;
}

std::vector<VTLanguageType> everyTourLanguage() {
    using enum VTLanguageType;
    return {German, SimpleChinese, Russian, Japanese,   Korean,  Thai,       Hindi,      English,
            French, Italian,       Spanish, Portuguese, Turkish, Indonesian, Vietnamese, TraditionalChinese};
}

std::vector<VTLanguageType> tourCaseLanguages() {
    std::vector<VTLanguageType> languages = everyTourLanguage();
    if (kToursUnderAddressChecks) languages.resize(kFirstOfEachScript);
    return languages;
}

std::vector<VTLanguageType> tourLanguages() {
    std::vector<VTLanguageType> languages = everyTourLanguage();
    if (!std::getenv("SOAK_FIT")) languages.resize(kFirstOfEachScript);
    return languages;
}

std::vector<Tour::Misfit> misfitsOf(PixelSize shape, VTLanguageType language, const std::vector<Tour::Place>& places,
                                    bool levelDialogs) {
    Tour tour(shape);
    tour.speak(language);
    tour.visitPlaces(places);
    if (levelDialogs) tour.visitLevelDialogs();
    return tour.misfits();
}

Tour::Tour(PixelSize shape, int level, const Launch& launch) : shape_(shape) {
    // The game's singletons live as long as the process: a second game in it would open on the first one's hub
    // entries and records, a state that no player meets.
    static bool launched = false;
    if (std::exchange(launched, true)) {
        ADD_FAILURE() << "A tour launches the game once a process: give each shape a test of its own";
        return;
    }
    if (const char* folder = std::getenv("PLUMVALE_LINES")) lines_ = folder;
    if (const char* folder = std::getenv("PLUMVALE_SHOTS")) shots_ = folder;
    if (const char* file = std::getenv("PLUMVALE_PICTURES")) pictures_ = file;
    if (const char* unlisted = std::getenv("PLUMVALE_MISFITS")) unlisted_ = unlisted;
    const std::string data = folder_.path("data");
    if (!launch.playedBefore.empty()) {
        const ProgramRun before = drive(launch.playedBefore, "--data " + data);
        if (before.status != 0) {
            ADD_FAILURE() << "what the player did before failed: " << before.errors;
            return;
        }
    }
    const std::string settings = hostSettings(launch);
    const std::string hostFile = settings.empty() ? std::string() : folder_.write(kHostSettingsFile, settings);
    const auto options = host::parseOptions(host::Program::Driver, commandLine(shape, data, hostFile, launch.startsAt));
    driver_ = options ? host::Driver::launch(*options) : nullptr;
    if (!driver_) {
        ADD_FAILURE() << "The game did not launch";
        return;
    }
    climbTo(level);
    enter("MainMenuLayer");
    std::ignore = host::goHome(kWayHomeSeconds);
}

void Tour::climbTo(int level) {
    std::ostringstream out;
    if (const host::Failure failure = driver_->run(formatText("level %d", level), out))
        ADD_FAILURE() << "level " << level << ": " << *failure;
    // The level is left before its first move, for the map.
    madeIn_.clear();
}

namespace {

/// Where the known misfits of a test stand in the list, under its name.
std::string headingOfTest() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() + " | " : std::string();
}

/// The part of a misfit's line that names where it was looked at: "de, MainMenuLayer > MissionAlert".
std::string placeOfLine(const std::string& line) {
    return line.substr(0, line.find(": "));
}

/// The known misfits of the running test, which all its tours share, as one test may tour at several shapes.
struct KnownMisfits : testing::EmptyTestEventListener {
    std::string heading;
    std::multiset<std::string> lines;
    std::set<std::string> looked;

    void read() {
        if (heading == headingOfTest()) return;
        heading = headingOfTest();
        lines.clear();
        looked.clear();
        std::ifstream file(KNOWN_MISFITS);
        for (std::string line; std::getline(file, line);)
            if (line.starts_with(heading)) lines.insert(line.substr(heading.size()));
    }
    /// What of them the places looked at no longer show: mended, so out of the list, which only shrinks.
    void OnTestEnd(const testing::TestInfo&) override {
        std::string mended;
        for (const std::string& line : lines) {
            if (looked.contains(placeOfLine(line))) mended += line + "\n";
        }
        if (!mended.empty()) ADD_FAILURE() << "these are mended: take them out of " << KNOWN_MISFITS << "\n" << mended;
        heading.clear();
    }
};

KnownMisfits& knownMisfits() {
    static KnownMisfits* known = [] {
        auto* listener = new KnownMisfits;
        testing::UnitTest::GetInstance()->listeners().Append(listener);
        return listener;
    }();
    known->read();
    return *known;
}

}  // namespace

Tour::~Tour() = default;

void Tour::visitScreens() {
    for (const std::string& name : tourScreens()) visitScreen(name);
    visitLevelDialogs();
    visitTownBuildings();
}

void Tour::visitTutorials() {
    for (const int levelID : tutorialLevels()) visitTutorial(levelID);
}

void Tour::visitGallery() {
    visitGalleryPart(0, 1);
}

void Tour::visitGalleryPart(int part, int parts) {
    const int each = (kLastGalleryTag - 1 + parts - 1) / parts;
    const int first = 1 + part * each;
    for (int tag = first; tag < std::min(first + each, kLastGalleryTag); ++tag) visitEntry(tag);
}

void Tour::visitTownBuildings() {
    TownData* town = DataManager::currentTownData();
    int opening = 1;
    for (const int id : TownData::getBuildingIDs())
        opening = std::max(opening, town->getBuildingData(id)->getUnlockLevel());
    if (town->getTownLevel()->getLevel() < opening) {
        // As the town's save holds it.
        VTCoder saved;
        saved.encodeIntForKey(opening, "1");
        town->getTownLevel()->initWithCoder(&saved);
        town->dataChanged();
        town->save();
        // The town is made anew, its buildings opened.
        madeIn_.clear();
    }
    visitScreen("TownLayer");
    const auto* hub = player::find<TownLayer>();
    TownBuildingLayer* map = hub ? hub->getBuildingLayer() : nullptr;
    ASSERT_NE(map, nullptr) << "no town";
    for (const int id : TownData::getBuildingIDs()) {
        map->showTownBuildingAlert(town->getBuildingData(id));
        auto* alert = player::find<TownBuildingAlert>();
        ASSERT_NE(alert, nullptr) << "building " << id << " opens nothing";
        ++dialogs_;
        std::ignore = player::waitUntil([alert] { return alert->isEnabled(); }, kSettleSeconds * 5);
        player::wait(kSettleSeconds);
        look(formatText("TownLayer > building %d TownBuildingAlert", id));
        alert->dismiss(false);
        player::wait(kSettleSeconds / 2);
    }
}

void Tour::speak(VTLanguageType language) {
    TestRun::useLanguage(language);
    VTEventCenter::post(kCustomEvent_UpdatedLanguage);
    language_ = VTLanguageManager::getLanguageCode(language);
    spoken_.insert(language_);
}

void Tour::enter(const std::string& name) {
    // A screen made before the language changed has only had its texts set again; a player who launches in the
    // language meets it made in it.
    if (isSettledOn(name) && madeIn_ == language_) return;
    const auto screen = std::ranges::find(screens(), name, &TourScreen::name);
    ASSERT_NE(screen, screens().end()) << name;
    if (auto* board = player::find<LayerBoard>()) board->disableLayer();
    const Weak<Scene> incoming = screen->make();
    Stage::replaceScene(LoadingTransitionScene::create(incoming.get()));
    // Until the transition starts, the screen that it replaces may be one of the same name, which goes with what is
    // opened on it.
    ASSERT_TRUE(
        player::waitUntil([&] { return Stage::runningScene() == incoming.get() && isSettledOn(name); }, kEntrySeconds))
        << name << " never came";
    madeIn_ = language_;
}

void Tour::visitScreen(const std::string& name) {
    enter(name);
    ++screens_[name];
    lookAtScreen(name);
}

void Tour::lookAtScreen(const std::string& name) {
    player::wait(kSettleSeconds);
    for (int dialogs = 0; dialogs < kMostDialogsInFront; ++dialogs) {
        AlertBoard* front = player::find<AlertBoard>();
        if (!front) break;
        std::ignore = player::waitUntil([front] { return front->isEnabled(); }, kSettleSeconds * 5);
        look(name + " > " + player::className(*front));
        front->dismiss(false);
        player::wait(kSettleSeconds / 2);
    }
    // The tutorials, and a pop-up that the hub's chain opens late.
    if (player::find<MainLayerBoard>()) std::ignore = host::goHome(kWayHomeSeconds);
    player::wait(kSettleSeconds);
    look(name);
}

void Tour::visitPlaces(const std::vector<Place>& places) {
    for (const Place& place : places) {
        if (const auto* screen = std::get_if<const char*>(&place)) {
            visitScreen(*screen);
        } else {
            visitEntry(std::get<int>(place));
        }
    }
}

void Tour::visitEntry(int tag) {
    enter("TestGameAlert");
    auto* gallery = player::find<TestGameAlert>();
    // An entry without a dialog here opens nothing.
    const Retained<AlertBoard> alert = gallery ? openTestAlert(TestGameAlert::TestAlertTag{tag}) : nullptr;
    if (!alert) return;
    alert->markTestAlert();
    alert->showInNode(gallery);
    ++dialogs_;
    std::ignore = player::waitUntil([&] { return alert->isEnabled() || !alert->getParent(); }, kSettleSeconds * 10);
    player::wait(kSettleSeconds);
    const std::string place = formatText("entry %d ", tag) + player::className(*alert);
    for (int dialogs = 0; dialogs < kMostDialogsInFront; ++dialogs) {
        AlertBoard* front = player::find<AlertBoard>();
        if (!front) break;
        look(front == alert.get() ? place : place + " > " + player::className(*front));
        front->dismiss(false);
        player::wait(kSettleSeconds / 2);
    }
}

void Tour::look(const std::string& place) {
    if (!shots_.empty()) {
        std::string file = place + "-" + language_;
        std::ranges::replace_if(
            file, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '_');
        std::ostringstream out;
        if (const host::Failure failure = driver_->run("shot " + shots_ + "/" + file + ".png", out))
            ADD_FAILURE() << *failure;
    }
    if (!lines_.empty()) writeLines(place);
    if (!pictures_.empty()) writePictures(place);
    KnownMisfits& known = knownMisfits();
    known.looked.insert(language_ + ", " + place);
    for (player::Misplacement& misfit : player::findMisfits(kTourRules)) {
        const std::string line = language_ + ", " + place + ": " + describe(misfit);
        if (const auto listed = known.lines.find(line); listed != known.lines.end()) {
            known.lines.erase(listed);
            continue;
        }
        if (!unlisted_.empty()) std::ofstream(unlisted_, std::ios::app) << headingOfTest() << line << '\n';
        misfits_.push_back({language_, place, std::move(misfit)});
    }
}

void Tour::writePictures(const std::string& place) const {
    std::ofstream out(pictures_, std::ios::app);
    for (const player::ShownPicture& picture : player::shownPictures())
        out << place << '\t' << picture.name << '\t' << picture.points.width << '\t' << picture.points.height << '\n';
}

void Tour::writeLines(const std::string& place) const {
    // The shares of a tour at one shape write to the same file side by side: each look's lines go in one write.
    std::string text;
    for (const Label* label : player::findAll<Label>()) {
        std::vector<std::string> lines = player::linesAsSet(*label);
        if (lines.size() < 2) continue;
        text += place + ": ";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // A line that the text itself ends shows where, as the texts' sources write it.
            if (lines[i].ends_with('\n')) lines[i].replace(lines[i].size() - 1, 1, "\\n");
            text += (i == 0 ? "" : " | ") + lines[i];
        }
        text += '\n';
    }
    std::ofstream(formatText("%s/%dx%d-%s.txt", lines_.c_str(), shape_.width, shape_.height, language_.c_str()),
                  std::ios::app)
        << text;
}

std::string Tour::misfitLines() const {
    std::string lines;
    for (const Misfit& each : misfits_)
        lines += each.language + ", " + each.place + ": " + describe(each.misfit) + "\n";
    return lines;
}

std::string Tour::tally() const {
    std::map<player::Misfit, int> kinds;
    for (const Misfit& each : misfits_) ++kinds[each.misfit.kind];
    int screens = 0;
    for (const auto& [name, visits] : screens_) screens += visits;
    std::string out = formatText("%d screens (%zu kinds), %d dialogs, %d tutorial steps, %zu languages: %zu misfits",
                                 screens, screens_.size(), dialogs_, tutorialSteps_, spoken_.size(), misfits_.size());
    for (const auto& [kind, count] : kinds) out += formatText("; %d %s", count, player::describe(kind));
    return out;
}

}  // namespace plumvale
