/*
 * Plans one job for each sound or piece of music that the JSON files describe. Planning parses the
 * keys and melodies, so mistakes are reported against their source before any sound is made. The
 * job's function then does the slow part on its own copies: play, add the room, settle the length,
 * set the level and encode.
 */
#include "pack/frame/Options.h"
#include "pack/sound/Melody.h"

namespace pack {
namespace {

// These are the names that soundJob takes out of a key, so the two must change together.
const std::vector<std::string_view> kSettings = {"step", "up", "room", "level", "loop"};
constexpr float kUsualStep = 0.08f;
constexpr float kUsualRoom = 0.15f;
constexpr float kUsualDecibels = -18;

/// A melody is one text, or a list of texts that run on.
std::string joined(const Json& melody) {
    if (melody.isText()) return melody.text();
    std::string text;
    // The space keeps the last word of one line apart from the first of the next.
    for (const Json& line : melody.items()) text += line.text() + " ";
    return text;
}

Job soundJob(const Json& source, RowKey key, const NamedSources& voices) {
    // Read before the settings are taken, since taking them empties `key.rest`.
    std::string inputs = key.name + textOf(key.rest);
    const double step = takeNumber(key.rest, "step", kUsualStep);
    const double transposition = takeNumber(key.rest, "up", 0);
    const double room = takeNumber(key.rest, "room", kUsualRoom);
    const double decibels = takeNumber(key.rest, "level", kUsualDecibels);
    const double loopSeconds = takeNumber(key.rest, "loop", 0);
    requireAllTaken(key.rest, "a sound's key");

    std::vector<Melody> melodies;
    for (const Json& melody : source.isText() ? Json::Array{source} : source.items()) {
        blame(melody, [&] {
            const Phrase phrase = withPreset(substitute(joined(melody), key.variables), voices);
            // Records the phrase with its variables and preset filled in, so a changed voice
            // changes the inputs of the sounds that use it.
            inputs += "\n" + textOf(phrase);
            melodies.emplace_back(phrase, step, transposition);
        });
    }
    return {source, inputs, [=, path = key.name] {
                Recording recording;
                for (const Melody& melody : melodies) melody.playInto(recording);
                recording.addRoom(room);
                // A loop must keep its exact length and is therefore not trimmed. Negative values
                // are raised to 0 before the unsigned count, and a length that rounds to no
                // samples means no loop.
                sampleCount(std::max(loopSeconds, 0.0)) > 0 ? recording.closeLoop(loopSeconds) : recording.trimEnd();
                recording.setLevel(decibels);
                return Outputs{{path, recording.encode(path)}};
            }};
}

}  // namespace

void planSounds(Plan& plan) {
    NamedSources voices;
    Json::Members rows;
    // Music first: its jobs are the longest of all.
    for (const char* folder : {"music", "sounds"}) {
        for (const std::string& path : plan.sources.list(folder, ".json")) {
            const Json file = plan.sources.readJson(path);
            file.allowOnly({"voices", "sounds"});
            addNamed(file["voices"], voices);
            const Json sounds = file["sounds"];
            rows.insert(rows.end(), sounds.members().begin(), sounds.members().end());
        }
    }
    // Starts only when all files are read, so a sound can use a voice from any file of either
    // folder.
    for (const auto& row : rows) {
        const std::string& text = row.first;
        const Json& source = row.second;
        blame(source, [&] {
            for (const RowKey& key : RowKey::expand(text, {}, kSettings))
                plan.jobs.push_back(soundJob(source, key, voices));
        });
    }
}

}  // namespace pack
