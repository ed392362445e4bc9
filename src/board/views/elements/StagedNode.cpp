/*
 * Plays the clips of elements that lose stages, driven by one table row for each kind.
 * `initWithData` finds the row, loads its skeleton and starts the idle of the present stage.
 * `takeHit` then picks a hit from the same row, lowers the value in the record at once and plays
 * the clips after the delay. `kind_` points into the constant table and is set by `initWithData`,
 * which must succeed before a hit is taken.
 */
#include "board/views/elements/StagedNode.h"

#include <vector>

#include "core/text/Format.h"

namespace plumvale {

/// In the name of a clip "{0}" is the stage and "{1}" the one below it.
struct StagedKind {
    struct Idle {
        const char* clip = "";
        bool loops = false;
    };
    struct Hit {
        const char* clip = "";
        float seconds = kElementBaseActionTime;
        // Left out, nothing is queued after the hit: HoneyJar's Explode_2 is not followed by an
        // idle.
        Idle then = {};
    };
    struct Stage {
        Idle idle;
        Hit hit = {};
        // A row that leaves this out, as Firecracker does, plays nothing when all stages go and
        // takes `kElementBaseActionTime`.
        Hit clearAll = {};
    };
    enum Flag {
        kColored = 1 << 0,    ///< It has a skin for each colour.
        kOpenEnded = 1 << 1,  ///< Its last entry also serves all stages above it.
    };

    ElementType type;
    SkeletonFile file;
    /// From stage 1 up.
    std::vector<Stage> stages;
    /// What a hit takes on any other value, for which nothing plays.
    float straySeconds = kElementBaseActionTime;
    // Comes after `straySeconds` in the aggregate, so a row with flags must write both, as
    // ChickKnight does with `kBase, kOpenEnded`.
    int flags = 0;

    // Entry 0 is stage 1. Values below 1 have no entry, and neither have values past the last one
    // unless the row is open-ended. ChickKnight has two entries, so value 5 gives min(5, 2) - 1 =
    // 1, its second; Pinata has three, so value 4 gives null.
    const Stage* find(ElementValue value) const {
        const int count = static_cast<int>(stages.size());
        if (value < 1 || (value > count && !(flags & kOpenEnded))) return nullptr;
        return &stages[std::min(value, count) - 1];
    }

    Hit hitOn(ElementValue value, bool clearAll) const {
        const Stage* stage = find(value);
        // For a value without an entry the last entry answers, so `straySeconds` counts only for
        // ordinary hits. This needs at least one stage in each row.
        if (clearAll) return (stage ? *stage : stages.back()).clearAll;
        return stage ? stage->hit : Hit{.seconds = straySeconds};
    }
};

namespace {

using Type = ElementType;
using File = UISpineFileID;
using Effect = SpineAnimationType;
using enum StagedKind::Flag;

constexpr bool kLoop = true;
constexpr float kBase = kElementBaseActionTime;
// In the order of the colour values from Red on, because `wearColor` turns the colour into an
// index. Its length must equal the number of piece colours, or that call does not compile.
constexpr std::array kColorSkins = {"Red", "Blue", "Yellow", "Green", "Purple", "Orange"};

// clang-format off
const StagedKind kKinds[] = {
    //  at rest              a hit, and what follows it                a hit that takes all stages
    {Type::HoneyJar, File::HoneyJar, {
        {{"Idle_1"},         {"Explode_1", 0.4f},                      {"Explode_1", 0.4f}},
        {{"Idle_2"},         {"Explode_2", 0.45f},                     {"Explode_1", 0.4f}},
        {{"Idle_3"},         {"Explode_3", 0.45f},                     {"Explode_1", 0.4f}}}, 0},
    {Type::Paint, File::Paint, {
        {{"Idle_1"},         {"Explode_1", 0.6f},                      {"Explode_1", 0.6f}},
        {{"Idle_2"},         {"Explode_2", 0.4f, {"Idle_1"}},          {"Explode_1", 0.6f}},
        {{"Idle_3"},         {"Explode_3", 0.4f, {"Idle_2"}},          {"Explode_1", 0.6f}}}, kBase, kColored},
    {Type::Firecracker, Effect::Firecracker, {
        {{"Idle_1", kLoop},  {"Explode_1", kBase, {"Ready", kLoop}}},
        {{"Idle_2", kLoop},  {"Explode_2", kBase, {"Idle_1", kLoop}}}}},
    {Type::ChickKnight, File::Chick, {
        {{"Idle_1", kLoop},  {"Explode_1"},                            {"Explode_1"}},
        {{"Idle_{0}", kLoop}, {"Explode_{0}", kBase, {"Idle_{1}", kLoop}}, {"ExplodeAll_{0}"}}}, kBase, kOpenEnded},
    {Type::ChemicalBeaker, File::ChemicalBeaker, {
        {{"Idle_2", kLoop}},
        {{"Idle_1", kLoop},  {"Explode", kBase, {"Idle_2", kLoop}}}}},
    {Type::ColoredBox, File::ColoredBox, {
        {{"Idle_1"},         {"Explode_1", 0.4f},                      {"Explode_1", 0.4f}},
        {{"Idle_2"},         {"Explode_2", 0.4f},                      {"Explode_1", 0.4f}},
        {{"Idle_3"},         {"Explode_3", 0.4f},                      {"Explode_1", 0.4f}}}, 0.4f, kColored},
    {Type::Pinata, Effect::Pinata, {
        {{"Idle_1", kLoop},  {"Explode_1", 0.4f},                      {"Explode_1", 0.4f}},
        {{"Idle_2", kLoop},  {"Explode_2", 0.4f, {"Idle_1", kLoop}},   {"Explode_1", 0.4f}},
        {{"Idle_3", kLoop},  {"Explode_3", 0.4f, {"Idle_2", kLoop}},   {"Explode_1", 0.4f}}}, 0.4f},
    {Type::Mirror, File::Mirror, {
        {{"Idle_1", kLoop},  {"Explode_1", 0.6f},                      {"Explode_1", 0.6f}},
        {{"Idle_2"},         {"Explode_2", 0.45f, {"Idle_1", kLoop}},  {"ExplodeAll_2", 0.6f}},
        {{"Idle_3"},         {"Explode_3", 0.45f, {"Idle_2"}},         {"ExplodeAll_3", 0.6f}}}, 0.6f},
    {Type::FireworkBox, File::FireworkBox, {
        {{"Idle_1"},         {"Explode_1", 0.6f},                      {"Explode_1", 0.6f}},
        {{"Idle_{0}"},       {"Explode_{0}", 0.4f},                    {"ExplodeAll_{0}", 0.6f}}}, 0.6f, kOpenEnded},
    {Type::Key, File::Key, {
        {{"Idle_2"},         {"Explode_2", 0.4f},                      {"Explode_2", 0.4f}},
        {{"Idle_1"},         {"Explode_1", 0.4f, {"Idle_2"}},          {"Explode_2", 0.4f}}}, 0.4f},
    {Type::Popcorn, File::Popcorn, {
        {{"Idle_1"},         {"", 0.5f}},
        {{"Idle_2"},         {"Explode_2", 0.5f, {"Idle_1"}}}}, 0.5f},
    {Type::SmallFishBox, File::SmallFishBox, {
        {{"IdleFish", kLoop}, {"Collect", 0.4f}},
        {{"Idle", kLoop}}}},
    {Type::CrackerBox, File::CrackerBox, {
        {{"Opened_1"},       {"Collect_1", 0.75f},                     {"Collect_1", 0.75f}},
        {{"Opened_2"},       {"Collect_2", 0.66f},                     {"Collect_1", 0.75f}},
        {{"Opened_3"},       {"Collect_3", 0.66f},                     {"Collect_1", 0.75f}}}, 0},
    {Type::Rabbit, Effect::Rabbit, {
        {{"Idle_1", kLoop},  {"Explode_1", 0.55f},                     {"Explode_1", 0.55f}},
        {{"Idle_2", kLoop},  {"Explode_2", 0.4f, {"Idle_1", kLoop}},   {"Explode_3", 0.55f}}}, 0},
    {Type::Bucket, Effect::Bucket, {
        {{"Idle_1"},         {"Explode_1"},                            {"Explode_1"}},
        {{"Idle_2"},         {"Explode_2"},                            {"Explode_5"}},
        {{"Idle_3"},         {"Explode_3"},                            {"Explode_4"}}}},
};
// clang-format on

std::string clipOf(const char* pattern, ElementValue stage) {
    // At stage 3 the ChickKnight patterns "Explode_{0}" and "Idle_{1}" give Explode_3 and Idle_2.
    // A name without placeholders comes out as it is.
    return util::Format(pattern, stage, stage - 1);
}

}  // namespace

bool StagedNode::initWithData(ElementData* data) {
    if (!data) return false;
    kind_ = std::ranges::find(kKinds, data->getElementType(), &StagedKind::type);
    if (kind_ == std::end(kKinds) || !initWithSkeleton(data, kind_->file)) return false;
    if (kind_->flags & kColored) wearColor(kColorSkins);
    // A value that the row does not cover starts no clip, yet the view is still made.
    if (const StagedKind::Stage* stage = kind_->find(stagesLeft())) {
        play(clipOf(stage->idle.clip, stagesLeft()), stage->idle.loops);
    }
    return true;
}

float StagedNode::takeHit(bool clearAll, float delay) {
    // Read before the record changes, because the clips are named after the stage being lost.
    // Paint at 3 plays Explode_3, then Idle_2, and returns 0.4; with `clearAll` it plays Explode_1
    // alone and returns 0.6.
    const ElementValue stage = stagesLeft();
    const StagedKind::Hit hit = kind_->hitOn(stage, clearAll);
    // The record falls before the picture does, so a second hit within the delay starts from the
    // lower stage.
    getElementData()->setElementValue(clearAll ? 0 : wornDown(stage));
    nowOrAfter(*this, delay, [this, hit, stage] {
        play(clipOf(hit.clip, stage));
        queue(clipOf(hit.then.clip, stage), hit.then.loops);
    });
    // The delay is not included: a caller that waits for the end must add it.
    return hit.seconds;
}

}  // namespace plumvale
