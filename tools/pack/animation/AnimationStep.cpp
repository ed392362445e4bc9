#include "pack/animation/AnimationRow.h"
#include "pack/animation/MotionSteps.h"

namespace pack {

void planAnimations(Plan& plan) {
    MotionLibrary library(plan);
    library.addArt(plan);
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

    std::vector<Job> jobs(rows.size());
    parallelFor(rows.size(), [&](std::size_t index) {
        const Json& source = rows[index].first;
        const RowKey& key = rows[index].second;
        const auto row = blame(source, [&] { return std::make_shared<AnimationRow>(plan, library, source, key); });
        jobs[index] = {source, row->fingerprint(), [row] { return row->write(); }};
    });
    plan.jobs.insert(plan.jobs.end(), jobs.begin(), jobs.end());
}

}  // namespace pack
