/*
 * Turns each row of the "animations" JSON files into one job on the plan. The keys are expanded
 * first, then the rows are read in parallel and handed on as jobs, each with its fingerprint and a
 * function that draws.
 */
#include "pack/animation/AnimationRow.h"
#include "pack/animation/MotionSteps.h"

namespace pack {

std::vector<ReadAnimation> readAnimations(const Plan& plan, const MotionLibrary& library) {
    std::vector<std::pair<Json, RowKey>> rows;
    for (const std::string& path : plan.sources.list("animations", ".json")) {
        const Json file = plan.sources.readJson(path);
        for (const auto& row : file.members()) {
            const std::string& text = row.first;
            const Json& source = row.second;
            for (RowKey& key : blame(source, [&] { return RowKey::expand(text, {}, AnimationRow::kSettings); })) {
                rows.emplace_back(source, std::move(key));
            }
        }
    }

    // Sized up front, so that each parallel task fills only its own slot and the rows keep their
    // order whichever finishes first.
    std::vector<ReadAnimation> read(rows.size());
    parallelFor(rows.size(), [&](std::size_t index) {
        const Json& source = rows[index].first;
        const RowKey& key = rows[index].second;
        read[index] = {source,
                       blame(source, [&] { return std::make_shared<AnimationRow>(plan, library, source, key); })};
    });
    return read;
}

void planAnimations(Plan& plan) {
    // Ends with this call while the jobs keep their rows, so a job's function must not reach for
    // it.
    MotionLibrary library(plan);
    library.addArt(plan);
    const std::vector<ReadAnimation> rows = readAnimations(plan, library);
    std::vector<Job> jobs(rows.size());
    parallelFor(rows.size(), [&](std::size_t index) {
        const auto row = rows[index].row;
        jobs[index] = {rows[index].source, row->fingerprint(), [row] { return row->write(); }};
    });
    plan.jobs.insert(plan.jobs.end(), jobs.begin(), jobs.end());
}

}  // namespace pack
