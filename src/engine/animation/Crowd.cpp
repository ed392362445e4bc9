/*
 * Hands out running places and counts members anew each step.
 */
#include "engine/animation/Crowd.h"

namespace engine {

unsigned Crowd::join(std::uint64_t step) {
    count(step);
    return nextPlace_++;
}

void Crowd::count(std::uint64_t step) {
    if (step != step_) {
        step_ = step;
        members_ = 0;
    }
    ++members_;
}

bool Crowd::shows(unsigned place) const {
    // Rounds up: 8 members give 1, 9 give 2, 17 give 3.
    const int share = (members_ + kShownInFull - 1) / kShownInFull;
    return share <= 1 || place % static_cast<unsigned>(share) == 0;
}

}  // namespace engine
