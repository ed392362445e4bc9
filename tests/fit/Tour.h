#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/graphics/Image.h"
#include "host/player/FitCheck.h"
#include "support/LanguagesAndWindows.h"
#include "support/TemporaryFolder.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace host {
class Driver;
}

namespace plumvale {

/// A dialog in one of the states in which a player meets it, and how the tour puts it there.
struct DialogState;

/// What a phone's display cutout and home bar take from the top and the bottom of its screen, in pixels, as the
/// phone reports them; none on a screen without either.
struct SafeInsets {
    int top = 0;
    int bottom = 0;
};

/// A player at level 151, where every mode is open, in the real game at one shape of screen, who opens every hub and
/// feature screen, plays every level's tutorial and the level's own dialogs, and opens every dialog of the alert
/// gallery in each language asked for, and looks at each with `player::findMisfits`. With PLUMVALE_LINES naming a
/// folder, each look also writes every text on show that takes more than one line, with a bar where each of its lines
/// starts, to a file there named after the shape and the language, for a reader of the language to go through.
class Tour {
public:
    struct Misfit {
        std::string language;
        /// The screen, or the gallery's entry and its dialog.
        std::string place;
        player::Misplacement misfit;
    };

    /// The level at which the tour's player plays, where every mode is open.
    static constexpr int kLevel = 151;
    /// The first of the levels at which `visitLevels` looks.
    static constexpr int kFirstChangingLevel = 11;

    /// How the tour's game is launched, beyond its shape and its player's level.
    struct Launch {
        /// The moment at which the game starts, written as the driver's `--time` takes it; the driver's own where
        /// empty.
        std::string startsAt;
        /// What the phone's cutout and home bar take from the screen.
        SafeInsets insets;
        /// The host's settings, as JSON laid over its defaults; with insets, they go into its device.
        std::string host;
        /// Played first on the same data folder, in a process of its own, with the host's defaults and at the driver's
        /// own time: what the player did on an earlier day, which the saves keep.
        std::string playedBefore;
    };

    /// A player at that level, in a game launched so.
    explicit Tour(engine::PixelSize shape, int level = kLevel, const Launch& launch = {});
    ~Tour();

    /// Every hub and feature screen, the level's own dialogs and the upgrade dialog of each of the town's buildings, in
    /// the language in force.
    void visitScreens();
    /// Each step of every level's tutorial as it shows, in the language in force.
    void visitTutorials();
    /// The game speaks that language from now on.
    void speak(VTLanguageType language);
    /// Only that screen, or the gallery's entry, in the language in force. An entry without a dialog opens nothing.
    void visitScreen(const std::string& name);
    void visitEntry(int tag);
    /// Every entry of the gallery, in the language in force.
    void visitGallery();
    /// The part-th of that many parts of the gallery's entries, in order, in the language in force.
    void visitGalleryPart(int part, int parts);
    /// A screen by its name, or an entry of the gallery by its number.
    using Place = std::variant<const char*, int>;
    /// Each of them in turn, in the language in force.
    void visitPlaces(const std::vector<Place>& places);
    /// For a player whose town has opened every building: the town, and the upgrade dialog of each building in turn, as
    /// a tap on it opens it, in the language in force.
    void visitTownBuildings();
    /// The dialog that the map's button of that class opens, as a player taps it, in the language in force.
    void visitMapButton(const char* button);
    /// Each step of that level's tutorial as it shows, in the language in force.
    void visitTutorial(int levelID);
    /// For a player below the level whose win opens the merge game: wins it and follows the merge tutorials from the
    /// map's button on, each step as it shows, in the language in force. They show once in a game.
    void visitMergeTutorials();
    /// The start dialog of the level that teaches the pre-boosters, with its tutorial; the start dialog of the level
    /// to play next, the offer when its moves run out and the dialog of its loss; and a level won, and its success
    /// screen.
    void visitLevelDialogs();
    /// The parts of `visitStates`, each in a game of its own, which together visit every state.
    enum class StatesPart {
        /// The features' states, from their longest countdowns to their ends.
        Features,
        /// The sales' last minutes and ends, which the gallery opens anew, and the submarine's top.
        SaleEndings,
    };
    /// The dialogs in the states that the gallery's samples do not show, in each of those languages. The features'
    /// part: as the map's buttons open them, with their longest countdown, bought and claimed; a day on, as the map
    /// opens them a second after midnight; and then, in each language again, in their last minute and ended while they
    /// are open. The clock runs on past the features' ends, so what the tour visits afterwards has ended. The sales'
    /// part: each sale in its last minute and ended, and the submarine with every stage claimed.
    void visitStates(const std::vector<VTLanguageType>& languages, StatesPart part);
    /// For a game that starts at the first midnight of the missions' week: in each of those languages, the missions as
    /// the map's button and the gallery open them, with their widest countdown, and what each of the map's other
    /// buttons opens then; and then every hub and feature screen, with the countdowns on their buttons. Fails where the
    /// missions' countdown has left the week's first hour.
    void visitWeeksFirstHour(const std::vector<VTLanguageType>& languages);
    /// For a player who starts below the levels where the hub's features change what they show, climbing through them:
    /// at each, in each of those languages, what each of the map's buttons opens.
    void visitLevels(const std::vector<VTLanguageType>& languages);
    /// The start dialog of the level to play next with the race's strip once the player races in its round.
    void visitRaceStrip();
    /// For a player on that hub who has played into the week's features, the missions done, the star challenge bought
    /// and climbed and the race joined, and who leaves the game and comes back a week later, when they have ended:
    /// each of the pop-ups that the hub opens one after the other, as the player reads them. What opened, in order: a
    /// dialog by its class, a settling dialog with the first line of its subtitle.
    std::vector<std::string> visitComingBack(const std::string& hub);
    /// For a game launched without a network, a time server, the remote configuration or adverts, whose missions an
    /// earlier day online began: in each of those languages, the map and the town, what each of the map's buttons
    /// opens, the missions without the server's time, a video asked for with none to show and a purchase that the
    /// network stops.
    void visitOffline(const std::vector<VTLanguageType>& languages);
    /// Then, in the language in force, the network coming back while the missions are open, and the map's missions
    /// with the server's time.
    void visitNetworkComingBack();

    const std::vector<Misfit>& misfits() const { return misfits_; }
    /// Each misfit a line, with its language and place: empty where everything fits.
    std::string misfitLines() const;
    /// The screens, dialogs and languages seen, and the misfits of each kind.
    std::string tally() const;

private:
    void enter(const std::string& name);
    /// Looks at each dialog in front and closes it, then at the screen.
    void lookAtScreen(const std::string& name);
    void look(const std::string& place);
    void writeLines(const std::string& place) const;
    /// Each picture on show and its size, a line each after the place, to the file that PLUMVALE_PICTURES names.
    void writePictures(const std::string& place) const;

    void visitPreBoosterTutorial();
    void visitLoss();
    void visitWin();
    /// Waits for that dialog to come in front and settle, and looks at it; false when it does not come.
    bool lookAtDialog(const std::string& className, const std::string& place, double seconds);
    /// The dialog in that state, as the gallery's entry or the map's button opens it.
    void visitState(const DialogState& state);
    /// Each of those states in every language before the next: the first language lets time run on to it, and the
    /// others find it there.
    void visitEndings(const std::vector<DialogState>& states, const std::vector<VTLanguageType>& languages);
    /// Leaves and opens that hub again, a week later each time, until the missions run.
    void awayUntilTheMissionsRun(const std::string& hub);
    /// Passes the levels before that one and opens it.
    void climbTo(int level);

    /// The game's data folder and the host's settings beside it.
    engine::TemporaryFolder folder_;
    std::unique_ptr<host::Driver> driver_;
    std::string language_;
    /// The language in which the screen in front was made.
    std::string madeIn_;
    /// The folder that PLUMVALE_SHOTS names, where each look also saves a screenshot named after what it looks at;
    /// empty without one.
    std::string shots_;
    /// Where PLUMVALE_MISFITS names a file, each misfit not listed goes there too, as the list would hold it.
    std::string unlisted_;
    /// Where the wrapped lines go, if anywhere.
    std::string lines_;
    /// Where the pictures on show and their sizes go, if anywhere.
    std::string pictures_;
    engine::PixelSize shape_;
    std::vector<Misfit> misfits_;
    std::map<std::string, int> screens_;
    int dialogs_ = 0;
    int tutorialSteps_ = 0;
    /// Each language once, however often the tour comes back to it.
    std::set<std::string> spoken_;
};

/// What a tour at that shape finds in that language on those places alone, and on the level's own dialogs where asked,
/// with a screenshot of each in the folder that PLUMVALE_SHOTS names, where it is set, and its wrapped lines in the
/// folder that PLUMVALE_LINES names.
std::vector<Tour::Misfit> misfitsOf(engine::PixelSize shape, VTLanguageType language,
                                    const std::vector<Tour::Place>& places, bool levelDialogs);

/// The first language of each script; all sixteen with SOAK_FIT set.
std::vector<VTLanguageType> tourLanguages();
/// All sixteen, the first language of each script first.
std::vector<VTLanguageType> everyTourLanguage();

/// Under the address checks a tour seeks faults of the code, not of the layout: each suite looks at its first shape
/// alone, in the first language of each script, and without the contrast rule, which draws every scene twice. The
/// release build looks at every shape and language with every rule.
inline constexpr bool kToursUnderAddressChecks = kUnderAddressChecks;
inline constexpr player::Rules kTourRules =
    kToursUnderAddressChecks ? player::Rules::AllButContrast : player::Rules::All;

/// The cases of a suite that this build runs: all of them, or the first alone under the address checks.
template <class Case, std::size_t N>
std::span<const Case> tourCases(const Case (&all)[N]) {
    return {all, kToursUnderAddressChecks ? 1 : N};
}
/// All sixteen languages, or the first of each script under the address checks.
std::vector<VTLanguageType> tourCaseLanguages();

/// The phones' shapes at which the tours look, 9:16, 9:19.5 and 3:4, and a test's name for each: "720x1280".
inline constexpr engine::PixelSize kTourShapes[] = {{720, 1280}, {720, 1560}, {960, 1280}};

/// A shape of a tour's game, with what its cutout and home bar take, named for a test.
struct NamedShape {
    const char* name;
    engine::PixelSize size;
    SafeInsets insets;
};
/// Those shapes and, last, a phone's whose notch and home bar take the most of its height from the hub's columns.
inline constexpr NamedShape kTourShapesAndNotch[] = {{"Tall", {720, 1280}, {}},
                                                     {"Taller", {720, 1560}, {}},
                                                     {"Wide", {960, 1280}, {}},
                                                     {"Notched", {720, 1280}, {.top = 120, .bottom = 60}}};
/// Those and the frames of a window a pixel shorter and taller than 9:16, as the window gave on the common desktops
/// before it kept the frame's shape (720x1278.97 on 1366x768, 720x1279.41 on 1920x1080, 720x1281.8 on 1536x864) and
/// as a window resized by hand gives: where a layout changes for a shorter or a taller screen, it changes no more than
/// the screen does. Every screen, tutorial and dialog is seen at each.
inline constexpr NamedShape kTourShapesAndWindows[] = {kTourShapesAndNotch[0],
                                                       kTourShapesAndNotch[1],
                                                       kTourShapesAndNotch[2],
                                                       kTourShapesAndNotch[3],
                                                       {"PixelShorter", {720, 1279}, {}},
                                                       {"PixelTaller", {720, 1282}, {}}};
std::string shapeName(const testing::TestParamInfo<engine::PixelSize>& info);
/// A shape and a share of the tour's languages, for a test that shares them out among that many cases at each of the
/// tour's shapes, each with its name: "720x1280_1of2".
using ShapeAndShare = std::tuple<engine::PixelSize, int>;
inline auto tourShapesAndShares(int shares) {
    return testing::Combine(testing::ValuesIn(tourCases(kTourShapes)), testing::Range(0, shares));
}
template <int Shares>
std::string shapeAndShareName(const testing::TestParamInfo<ShapeAndShare>& info) {
    const auto& [shape, share] = info.param;
    return std::to_string(shape.width) + "x" + std::to_string(shape.height) + "_" + std::to_string(share + 1) + "of" +
           std::to_string(Shares);
}
/// The share-th of that many parts of the languages, in order, so that CTest runs the parts side by side.
std::vector<VTLanguageType> languageShare(std::span<const VTLanguageType> languages, int share, int shares);
/// A shape and a language, for a test with a case for each: "720x1280_Zht".
using ShapeAndLanguage = std::tuple<engine::PixelSize, VTLanguageType>;
std::string shapeAndLanguageName(const testing::TestParamInfo<ShapeAndLanguage>& info);

/// The screens that `Tour::visitScreen` knows, in the order in which it opens them.
std::vector<std::string> tourScreens();

/// The levels whose files mark a tutorial, in order.
const std::vector<int>& tutorialLevels();

}  // namespace plumvale
