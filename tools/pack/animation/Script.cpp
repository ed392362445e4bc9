/*
 * Opens up a clip's text into a flat list of moves, each with its nested timing. Text is split
 * into steps, and the reader hands the caller's options to each step, opens its motion,
 * recursively if it is a named one, and places the resulting moves in seconds. Each level then
 * converts seconds into shares of its own duration and wraps them around the stretches from deeper
 * levels. Timing later walks those stretches from the outermost inwards to find a move's progress.
 */
#include "pack/animation/Script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "pack/animation/Measures.h"

namespace pack {
namespace {

// The row's own text is depth 0. A motion that names itself would recurse without end, and this
// limit stops it.
constexpr int kDeepestNesting = 12;
constexpr double kLongestClip = 120;
// The duration of a built-in move when its step gives no seconds and the clip sets no time.
constexpr double kUsualSeconds = 0.5;
// Absorbs the rounding of the divisions into shares, so a moment right on an edge still counts as
// inside.
constexpr double kSlack = 1e-6;
constexpr float kBefore = -1;
constexpr float kAfter = 2;

const std::map<std::string, Move::Kind> kMoveKinds = {
    {"keys", Move::Kind::Keys}, {"emit", Move::Kind::Emit}, {"shatter", Move::Kind::Shatter}};

/// "lid,jar: shake 0.4 @0.1 x2 then stagger=0.05 amount=2".
struct Step {
    std::vector<std::string> targets;
    std::string motion;
    // Covers all the repeats together: "shake 0.4 x2" shakes twice within 0.4 seconds.
    std::optional<double> seconds;
    double delay = 0;
    int repeats = 1;
    bool followsLast = false;
    double stagger = 0;
    Phrase options;
};

bool isDigit(char c) {
    // The cast matters because isdigit is undefined for a negative char.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

/// "lid1..3" is lid1, lid2 and lid3; "lid1..0" is nothing.
void addTargets(const std::string& name, std::vector<std::string>& targets) {
    const std::size_t dots = name.find("..");
    if (dots == std::string::npos) return targets.push_back(name);
    // Walks back over the digits before the dots, so "lid10..12" splits into "lid" and the range
    // "10..12".
    std::size_t digits = dots;
    while (digits > 0 && isDigit(name[digits - 1])) --digits;
    for (const Variables& turn : expandLoops({{"n", name.substr(digits)}})) {
        targets.push_back(name.substr(0, digits) + turn.at("n"));
    }
}

/// Nothing for an empty step, or one whose range of parts is empty.
std::optional<Step> parseStep(const std::string& text) {
    Step step{.options = Phrase::parse(text)};
    // Taken before the words are read, or "then" could pass for the motion's name.
    step.followsLast = step.options.takeFlag("then");
    step.stagger = takeNumber(step.options, "stagger", 0);
    bool namesParts = false;
    // The words are moved out so that those not understood can be put back as flags for the
    // motion.
    for (const std::string& word : std::exchange(step.options.words, {})) {
        if (word.ends_with(':')) {
            namesParts = true;
            for (const std::string& name : split(word.substr(0, word.size() - 1), ',')) addTargets(name, step.targets);
        } else if (step.motion.empty()) {
            // The first word that is not a list of parts is the motion, whatever it looks like, so
            // times and repeats must follow it.
            step.motion = word;
        } else if (word.starts_with('@')) {
            step.delay = evaluate(word.substr(1), {});
        } else if (word.starts_with('x') && isDigit(word[1])) {
            // Fractions are dropped and the least is 1, as progressAt counts on at least one
            // round.
            step.repeats = std::max(1, static_cast<int>(evaluate(word.substr(1), {})));
        } else if (isDigit(word[0])) {
            step.seconds = evaluate(word, {});
        } else {
            step.options.words.push_back(word);
        }
    }
    const bool isEmpty = step.motion.empty();
    if (isEmpty && (namesParts || !step.options.options.empty())) throw PhraseError("\"" + text + "\" names no motion");
    // A step such as "lid1..0: pop" must vanish here. Kept with no targets, it would apply to the
    // whole figure.
    return isEmpty || (namesParts && step.targets.empty()) ? std::nullopt : std::optional(step);
}

std::vector<Step> parseSteps(const Json& source, const Variables& variables) {
    std::vector<Step> steps;
    for (const Json& line : source.isArray() ? source.items() : Json::Array{source}) {
        // Variables are filled in before the split, so a value may itself contain several steps.
        for (const std::string& text : split(substitute(line.text(), variables), ';')) {
            if (auto step = parseStep(text)) steps.push_back(std::move(*step));
        }
    }
    return steps;
}

/// Gives a caller's options to one of a motion's steps. The first step takes them all; the others only what keeps a
/// composite effect together: its place, its size, and its colour unless they have their own.
void handDown(Phrase given, Phrase& step, bool isFirst) {
    // Factors multiply: a caller's zoom of 2 on a step's 1.5 gives 3. Taking them from both
    // phrases keeps the loop below from handing them down again. The caller's phrase is a copy,
    // since each step needs it intact.
    for (const char* key : {"zoom", "amount"}) {
        const float factor = takeNumber(given, key, 1) * takeNumber(step, key, 1);
        if (factor != 1) step.options.emplace_back(key, numberText(factor));
    }
    // Offsets add up, so "10,0" and "5,2" give "15,2".
    const engine::Vec2 at = takePair(given, "at") + takePair(step, "at");
    if (at != engine::Vec2()) step.options.emplace_back("at", numberText(at.x) + "," + numberText(at.y));

    for (const auto& [key, value] : given.options) {
        if (!isFirst && key != "color") continue;
        const auto own = step.take(key);
        // On the first step the caller's value replaces the step's own. On later steps a colour of
        // their own wins.
        step.options.emplace_back(key, isFirst ? value : own.value_or(value));
    }
    for (const std::string& flag : given.words) {
        if (isFirst || flag == "behind" || flag == "follow") step.words.push_back(flag);
    }
}

class ScriptReader {
public:
    ScriptReader(const Variables& variables, const NamedSources& rowMotions, const NamedSources& libraryMotions)
        : variables_(variables), rowMotions_(rowMotions), libraryMotions_(libraryMotions) {}

    Script read(const Json& source, const Phrase& given, int depth) const {
        if (depth > kDeepestNesting) throw PhraseError("a motion is made of itself");
        std::vector<Step> steps = parseSteps(source, variables_);
        // The "time" entry is removed before the loop, so it is neither opened as a motion nor
        // mistaken for the first step.
        const std::optional<double> setTime = takeTime(steps);

        std::vector<Placed> placed;
        double lastEnd = 0;
        double latestEnd = 0;
        for (Step& step : steps) {
            handDown(given, step.options, &step == &steps.front());
            const Script inner = open(step, depth);
            // With "then" the delay counts from the end of the step written just before, even if
            // an earlier one ends later.
            const double start = step.delay + (step.followsLast ? lastEnd : 0);
            // How much later the last part starts than the first: 0.1 for three parts at 0.05. The
            // max keeps an empty list from wrapping below zero.
            const double stagger =
                step.stagger * static_cast<double>(std::max<std::size_t>(step.targets.size(), 1) - 1);
            // In a clip with a set time, a step without seconds fills what is left: with 2
            // seconds, a start at 0.5 and a stagger of 0.1, it lasts 1.4. A negative rest is
            // refused by place.
            const double usual =
                setTime && inner.duration > 0 ? *setTime - start - stagger : inner.duration * step.repeats;
            const Timing::Stretch seconds{start, step.seconds.value_or(usual), step.repeats};
            place(inner, step, seconds, placed);
            lastEnd = start + seconds.length + stagger;
            latestEnd = std::max(latestEnd, lastEnd);
        }
        return assemble(std::move(placed), setTime.value_or(latestEnd));
    }

private:
    /// A move, with its stretch still in seconds.
    struct Placed {
        Move move;
        Timing::Stretch seconds;
    };

    static std::optional<double> takeTime(std::vector<Step>& steps) {
        const auto step = std::ranges::find(steps, "time", &Step::motion);
        if (step == steps.end()) return std::nullopt;
        const std::optional<double> seconds = step->seconds;
        steps.erase(step);
        return seconds;
    }

    Script open(const Step& step, int depth) const {
        // Built-in kinds are looked up first, so a named motion cannot replace them.
        if (const auto kind = kMoveKinds.find(step.motion); kind != kMoveKinds.end()) {
            return {kUsualSeconds, {{.kind = kind->second, .options = step.options}}};
        }
        for (const NamedSources* motions : {&rowMotions_, &libraryMotions_}) {
            const auto motion = motions->find(step.motion);
            if (motion != motions->end()) return read(motion->second, step.options, depth + 1);
        }
        throw PhraseError("unknown motion \"" + step.motion + "\"");
    }

    static void place(const Script& inner, const Step& step, Timing::Stretch seconds, std::vector<Placed>& placed) {
        if (seconds.start < 0 || seconds.length < 0) throw PhraseError("\"" + step.motion + "\" lies outside its clip");
        const auto placeFor = [&](const std::vector<std::string>& targets) {
            for (Move move : inner.moves) {
                // Parts named inside a motion stand. The caller's parts go to moves that name
                // none.
                if (move.targets.empty()) move.targets = targets;
                placed.push_back({std::move(move), seconds});
            }
        };
        // Without a stagger, one move keeps all its targets. With one, each target gets its own
        // copy, starting a little later than the last.
        if (step.stagger == 0 || step.targets.empty()) return placeFor(step.targets);
        for (const std::string& target : step.targets) {
            placeFor({target});
            seconds.start += step.stagger;
        }
    }

    static Script assemble(std::vector<Placed> placed, double duration) {
        if (duration > kLongestClip) throw PhraseError("a clip of " + numberText(duration) + " seconds is too long");
        Script script{duration};
        // A clip without duration divides by 1 instead of 0.
        const double whole = duration > 0 ? duration : 1;
        for (auto& [move, seconds] : placed) {
            // A step from 0.5 to 1.5 seconds in a clip of 2 becomes start 0.25 and length 0.5.
            // Since shares are stored, an enclosing step can stretch the whole motion without
            // touching them.
            move.timing.placeIn({seconds.start / whole, seconds.length / whole, seconds.repeats});
            script.moves.push_back(std::move(move));
        }
        return script;
    }

    const Variables& variables_;
    const NamedSources& rowMotions_;
    const NamedSources& libraryMotions_;
};

}  // namespace

float Timing::progressAt(double share) const {
    // Each pass turns the share of one stretch into the share of the next one inside it. With no
    // stretches, the share comes back unchanged.
    for (const Stretch& stretch : stretches_) {
        if (share < stretch.start - kSlack) return kBefore;
        // A stretch of no length is over as soon as it starts, which also avoids dividing by zero
        // below.
        if (stretch.length == 0 || share > stretch.start + stretch.length + kSlack) return kAfter;
        const double rounds = std::clamp((share - stretch.start) / stretch.length, 0.0, 1.0) * stretch.repeats;
        // Keeps the fraction of the current round, except that the very end stays at 1. With two
        // repeats, the halfway point is 0 of the second round, and the end gives 2 - 1 = 1.
        share = rounds - std::min<double>(std::floor(rounds), stretch.repeats - 1);
    }
    return static_cast<float>(share);
}

std::string Timing::text() const {
    std::string text;
    for (const auto& [start, length, repeats] : stretches_) {
        text += "@" + numberText(start) + "+" + numberText(length) + "x" + std::to_string(repeats);
    }
    return text;
}

Script Script::read(const Json& source, const Variables& variables, const NamedSources& rowMotions,
                    const NamedSources& libraryMotions) {
    // Nothing is handed down to the row's own steps, so the given phrase is empty.
    return ScriptReader(variables, rowMotions, libraryMotions).read(source, {}, 0);
}

std::string Script::fingerprint() const {
    std::string text = numberText(duration);
    for (const Move& move : moves) {
        // The kind goes in as its number, so reordering the enum changes existing fingerprints.
        text += ";" + std::to_string(static_cast<int>(move.kind)) + move.timing.text();
        for (const std::string& target : move.targets) text += " " + target + ":";
        text += textOf(move.options);
    }
    return text;
}

}  // namespace pack
