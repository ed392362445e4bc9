/*
 * Turns a line of notes into timed pitches and plays them into a recording. The constructor does
 * all the parsing and checking, so faults in the text show up before any sound is made; playInto
 * then has the voice play each stored note and mixes the result in at its start.
 */
#include "pack/sound/Melody.h"

#include <cmath>

#include "pack/frame/Options.h"

namespace pack {
namespace {

constexpr double kLongestSound = 600;

/// "C4" is middle C; "F#4" and "Bb3" are a semitone up and down.
double hertzOf(const std::string& note, double transposition) {
    // A letter's place in the text is its semitone above C: D is 2, F is 5, B is 11. So "F#4" is 4
    // * 12 + 5 + 1 = 54, three below the tuning note 57.
    constexpr std::string_view kOctave = "C D EF G A B";
    constexpr double kTuningHertz = 440;
    constexpr int kTuningNote = 4 * 12 + 9;
    const std::size_t letter = note.empty() ? std::string_view::npos : kOctave.find(note.front());
    const int accidental = note.size() != 3 ? 0 : note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    if (letter == std::string_view::npos || note.size() != (accidental == 0 ? 2 : 3) || !std::isdigit(note.back())) {
        throw PhraseError("\"" + note + "\" is not a note such as C5 or F#4");
    }
    const int number = (note.back() - '0') * 12 + static_cast<int>(letter) + accidental;
    return kTuningHertz * std::exp2((number - kTuningNote + transposition) / 12);
}

}  // namespace

Melody::Melody(Phrase options, double usualStep, double transposition)
    : voice_(options), gain_(takeNumber(options, "gain", 1)), pan_(takeNumber(options, "pan", 0)) {
    const double step = takeNumber(options, "step", static_cast<float>(usualStep));
    const int repeats = static_cast<int>(takeNumber(options, "repeat", 1));
    const double semitones = transposition + takeNumber(options, "up", 0);
    double time = takeNumber(options, "at", 0);
    // A bar line has no effect on the notes; it is taken only so that requireAllTaken does not
    // object to it.
    options.takeFlag("|");
    const std::vector<std::string> words = std::exchange(options.words, {});
    requireAllTaken(options, "a melody");

    for (int round = 0; round < repeats; ++round) {
        for (const std::string& word : words) {
            // With a step of 0.1, "C5 E5*2 . C6+E6" starts C5 at 0, E5 at 0.1 and both notes of
            // the chord at 0.4, as the rest only moves the time on.
            const std::vector<std::string> held = split(word, '*');
            const double length = step * (held.size() > 1 ? evaluate(held.back(), {}) : 1);
            if (time < 0 || length <= 0 || time + length > kLongestSound) throw PhraseError("a note is out of time");
            for (const std::string& note : split(held.front(), '+')) {
                if (note != ".") notes_.push_back({hertzOf(note, semitones), time, length});
            }
            time += length;
        }
    }
}

void Melody::playInto(Recording& recording) const {
    for (const Note& note : notes_) {
        // Derived from start and pitch alone, so a melody gets the same seeds in every build.
        const auto seed = static_cast<std::uint32_t>(sampleCount(note.start) + sampleCount(note.hertz));
        recording.mix(voice_.play(note.hertz, note.length, seed), note.start, gain_, pan_);
    }
}

}  // namespace pack
