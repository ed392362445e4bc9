/*
 * Carries out the commands of a script on the running game. The table at the end ties each name to
 * its help and its handler, which gets the parsed call, acts through the player, the input layer
 * or the clock, and gives back an empty Failure or the reason it could not. What a command has to
 * tell goes to the call's `out`. Commands share the game's state, so their order in a script
 * matters: `type` and `clear` need an edit box that is already active.
 */
#include <filesystem>
#include <optional>
#include <utility>

#include "app/DataManager.h"
#include "engine/graphics/Surface.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/FileFaults.h"
#include "engine/text/EditBox.h"
#include "host/common/Numbers.h"
#include "host/driver/Command.h"
#include "host/driver/Monkey.h"
#include "host/player/FitCheck.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"

using namespace engine;

namespace host {
namespace {

// Both the default time for `until` and the limit for `flush`.
constexpr double kLongestWait = 30;
/// Ten virtual days; beyond that, move the clock.
constexpr double kLongestRun = 864000;

// Callers check `hasNumbers` first, as nothing here does. A drag of four numbers has its points at
// 0 and 2.
Vec2 pointAt(const Invocation& call, std::size_t first) {
    return {(*call.numbers)[first], (*call.numbers)[first + 1]};
}

// Zero is a valid duration. A negative number, one above `kLongestRun` or a word that is no number
// gives nothing, and so does NaN, which fails both comparisons.
std::optional<double> duration(std::string_view word) {
    const auto seconds = parseNumber<double>(word);
    return seconds && *seconds >= 0 && *seconds <= kLongestRun ? seconds : std::nullopt;
}

// The function is a template argument, not a captured value, so each use is a plain function that
// the constexpr table can hold.
template <void (*pass)(double)>
Failure forSeconds(const Invocation& call) {
    const auto seconds = duration(call.text);
    if (!seconds) return kBadArguments;
    pass(*seconds);
    return {};
}

template <void (*act)()>
Failure simply(const Invocation& call) {
    if (!call.words.empty()) return kBadArguments;
    act();
    return {};
}

Failure until(const Invocation& call) {
    // The second word is read only when there are exactly two. With none or too many the default
    // stands in for a moment, and the next line refuses the call.
    const auto seconds = call.words.size() == 2 ? duration(call.words[1]) : kLongestWait;
    if (call.words.empty() || call.words.size() > 2 || !seconds) return kBadArguments;
    const std::string& what = call.words[0];
    if (!player::waitUntil([&] { return player::find(what) != nullptr; }, *seconds)) return "no " + what + " appeared";
    return {};
}

Failure tap(const Invocation& call) {
    if (call.words.empty()) return kBadArguments;
    // Two numbers are taken as a point before any search by name. Otherwise the whole text is the
    // name, so a caption of several words needs no quotes.
    if (call.hasNumbers(2)) {
        player::tap(pointAt(call, 0));
    } else if (const Node* node = player::find(call.text)) {
        player::tap(*node);
    } else {
        return "nothing visible is called " + call.text;
    }
    return {};
}

/// For a box or a button that has no name of its own but stands at a known distance from one that has.
Failure beside(const Invocation& call) {
    const std::size_t count = call.words.size();
    // The offset is the last two words and the name is all before them, so a name may hold spaces.
    // "Play On 40 -10" has a count of 4: dx is 40, dy is -10, and the loop below joins the first
    // two words. The check of the count keeps `count - 2` from wrapping round.
    const auto dx = count >= 3 ? parseNumber<double>(call.words[count - 2]) : std::nullopt;
    const auto dy = count >= 3 ? parseNumber<double>(call.words[count - 1]) : std::nullopt;
    if (!dx || !dy) return kBadArguments;
    std::string what = call.words[0];
    for (std::size_t i = 1; i + 2 < count; ++i) what += ' ' + call.words[i];
    const Node* node = player::find(what);
    if (!node) return "nothing visible is called " + what;
    player::tap(node->getWorldBox().center() + Vec2(static_cast<float>(*dx), static_cast<float>(*dy)));
    return {};
}

Failure drag(const Invocation& call) {
    if (!call.hasNumbers(4)) return kBadArguments;
    player::drag(pointAt(call, 0), pointAt(call, 2));
    return {};
}

/// What "\\b" stands for in a text to type.
constexpr std::string_view kBackspace = "\\b";

Failure type(const Invocation& call) {
    if (!Input::textFocus()) return "no edit box is active";
    std::string_view text = call.text;
    // Text goes in piece by piece, so that each Backspace acts on what has been typed before it:
    // a\bc types "a", takes it back and types "c". What follows the last one is typed after the
    // loop.
    for (std::size_t key = text.find(kBackspace); key != std::string_view::npos; key = text.find(kBackspace)) {
        Input::typeText(text.substr(0, key));
        Input::editKey(EditKey::Backspace);
        text.remove_prefix(key + kBackspace.size());
    }
    Input::typeText(text);
    return {};
}

/// The box being edited, which has the keyboard.
EditBox* activeBox() {
    for (EditBox* box : player::findAll<EditBox>()) {
        if (box->isEditing()) return box;
    }
    return nullptr;
}

Failure clear(const Invocation& call) {
    if (!call.words.empty()) return kBadArguments;
    EditBox* box = activeBox();
    // The keys go to whatever has the text focus and not to `box` itself, so both are needed. The
    // count taken before the loop also ends it when a box ignores the key.
    if (!box || !Input::textFocus()) return "no edit box is active";
    // A key takes a letter, and never more than the text has bytes.
    for (std::size_t keys = box->getString().size(); keys > 0 && !box->getString().empty(); --keys)
        Input::editKey(EditKey::Backspace);
    return {};
}

/// Moves the wall clock, or says where it stands, so that a later run can begin where this one ended.
Failure clock(const Invocation& call) {
    if (call.words.empty()) {
        call.out << "{\"wall\": " << static_cast<long long>(Clock::wall()) << "}\n";
        return {};
    }
    // The sign is compulsory because the number is a shift and not a time to set: "+3600" moves
    // the clock on by an hour, and "3600" is refused.
    if (!call.hasNumbers(1) || !(call.text.starts_with('+') || call.text.starts_with('-'))) return kBadArguments;
    Clock::shiftWall(call.numbers->front());
    return {};
}

Failure disk(const Invocation& call) {
    if (call.text != "full" && call.text != "works") return kBadArguments;
    FileFaults::fillDisk(call.text == "full");
    return {};
}

Failure flushSaves(const Invocation& call) {
    if (!call.words.empty()) return kBadArguments;
    if (!plumvale::DataManager::waitUntilWritten(kLongestWait)) return "the saves could not all be written";
    return {};
}

Failure fileSteps(const Invocation& call) {
    if (!call.words.empty()) return kBadArguments;
    // Starts empty, which equals no call's number, so the first step gets its heading as well.
    // Steps of calls 4, 4 and 7 print "call 4" once above two lines, then "call 7" above one.
    std::optional<std::uint64_t> hostCall;
    for (const FileFaults::Step& step : FileFaults::steps()) {
        if (std::exchange(hostCall, step.call) != step.call) call.out << "call " << step.call << '\n';
        call.out << FileFaults::nameOf(step.change) << ' ' << step.path << '\n';
    }
    return {};
}

Failure tree(const Invocation& call) {
    player::printTree(call.out);
    return {};
}

Failure fit(const Invocation& call) {
    if (!call.words.empty()) return kBadArguments;
    for (const player::Misplacement& misfit : player::findMisfits()) call.out << describe(misfit) << '\n';
    return {};
}

Failure shot(const Invocation& call) {
    if (call.words.empty()) return kBadArguments;
    const auto image = Surface::screenshot();
    // A relative name is resolved against the process's working directory. A screenshot that could
    // not be taken and one that could not be saved give the same answer.
    if (!image || !image->savePng(std::filesystem::absolute(call.text))) return "the screenshot was not written";
    return {};
}

constexpr Command kCommands[] = {
    {"wait", "S", "lets S seconds pass", forSeconds<player::wait>},
    {"until", "CLASS [S]", "runs until a node of that class is visible, for 30 s at most", until},
    {"tap", "X Y | WHAT", "taps a point, or a visible node by its class, text or frame name", tap},
    {"beside", "WHAT DX DY", "taps the point DX, DY away from the middle of a visible node named as for tap", beside},
    {"drag", "X Y X Y", "drags from one point to another", drag},
    {"type", "TEXT", "types into the active edit box, where \\b is a Backspace key", type},
    {"clear", "", "empties the active edit box, as Backspace keys do", clear},
    {"back", "", "presses the back key", simply<player::pressBack>},
    {"background", "", "sends the game to the background", simply<Application::enterBackground>},
    {"foreground", "", "brings it back", simply<Application::enterForeground>},
    {"clock", "[+S | -S]", "moves the wall clock, or prints it in whole seconds since 1970, as JSON", clock},
    {"monkey", "S", "gives random input, trips to the background and clock jumps for S seconds",
     forSeconds<playLikeAMonkey>},
    {"disk", "full | works", "makes every write fail as on a full disk, or work again", disk},
    {"flush", "", "waits until every save made so far is on disk, as the game does on its way out", flushSaves},
    {"steps", "",
     "prints each change of a file or folder so far, by host call: write, rename, remove, sync or make, and the path",
     fileSteps},
    {"tree", "", "prints the visible nodes with class, text and box, and the lines of a text that takes several", tree},
    {"fit", "", "prints each text, button or edge of the screen or dialog in front that does not fit", fit},
    {"shot", "FILE.png", "saves a screenshot", shot},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Command> stageCommands() {
    return kCommands;
}

}  // namespace host
