/*
 * Builds actions out of other actions: in a row, side by side, repeated, or with their time bent
 * by a curve. Each wrapper is driven like a plain action and passes start, seek and stop on to its
 * members with times converted to their own scale. A member's target doubles as its running flag:
 * it is set by start and cleared by stop, and the wrappers read it to decide whether to start or
 * skip a member. The public functions at the end only assemble these classes.
 */
#include <algorithm>

#include "engine/action/ActionList.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"

namespace engine::act {
namespace {

bool hasReached(double seconds, double mark) {
    return seconds >= mark - Action::kTolerance;
}

// The seek comes first so that the member shows its exact final state, whatever time the last step
// landed on. The stop then clears its target, which lets Repeat start the same action again.
void complete(Action& action) {
    action.seek(action.duration());
    action.stop();
}

/// Only ever moves on: an easing that swings back stretches the current member, and never repeats an earlier one.
class Sequence : public Action {
public:
    explicit Sequence(List members) : members_(std::move(members)) {
        double total = 0;
        for (const auto& member : members_) total += member->duration();
        setDuration(total);
    }

private:
    void onStart() override {
        index_ = 0;
        memberStart_ = 0;
    }

    // One seek can finish several members. With a delay of 0.5, a call and a move of 1 second, a
    // seek to 0.6 completes the delay, fires the call, then starts the move and seeks it to 0.1.
    void onSeek(double seconds) override {
        for (; index_ < members_.size(); ++index_) {
            Action& member = *members_[index_];
            const bool takesTime = member.duration() > 0;
            // Calls that are due still fire after a callback has stopped us, but nothing new starts to move.
            if (takesTime && ActionList::currentWasStopped()) return;
            if (!member.target()) member.start(*target());

            const double local = seconds - memberStart_;
            if (takesTime && !hasReached(local, member.duration())) return member.seek(local);
            // The last member follows an overshoot out and back, so it stays open until the sequence stops.
            if (takesTime && index_ + 1 == members_.size()) {
                // At the exact end the member gets its own duration, because local may be slightly
                // off after the subtraction of memberStart_.
                return member.seek(seconds == duration() ? member.duration() : local);
            }
            complete(member);
            memberStart_ += member.duration();
        }
    }

    void onStop() override {
        // Only the member at index_ can be running: earlier ones are complete and later ones have
        // not started.
        if (index_ < members_.size()) members_[index_]->stop();
    }

    List members_;
    std::size_t index_ = 0;
    double memberStart_ = 0;
};

class Group : public Action {
public:
    explicit Group(List members) : members_(std::move(members)) {
        for (const auto& member : members_) setDuration(std::max(duration(), member->duration()));
    }

private:
    void onStart() override {
        for (const auto& member : members_) member->start(*target());
    }

    void onSeek(double seconds) override {
        for (const auto& member : members_) {
            if (!member->target()) continue;
            // Shorter members are completed as soon as their time is up, and the target check
            // above skips them from then on. Members as long as the group stay open until onStop,
            // so they can follow an easing that overshoots and returns. In a group of duration 0
            // each member is completed at once, so a further seek does not run it again.
            const bool endsEarly = member->duration() < duration() || duration() == 0;
            if (endsEarly && hasReached(seconds, member->duration())) {
                complete(*member);
            } else {
                member->seek(seconds);
            }
        }
    }

    void onStop() override {
        for (const auto& member : members_) member->stop();
    }

    List members_;
};

class Repeat : public Action {
public:
    // Endless is handled apart because infinity times a duration of 0 is not a number.
    Repeat(double times, Action* action)
        : Action(times == kEndless ? kEndless : times * action->duration()), action_(action), times_(times) {}

private:
    void onStart() override { done_ = 0; }

    void onSeek(double seconds) override {
        const double round = action_->duration();
        while (done_ < times_ && !ActionList::currentWasStopped()) {
            if (!action_->target()) action_->start(*target());
            // The first round uses the time as it is, since 0 times an endless round would not be
            // a number. Later, with rounds of 0.5 and a seek to 1.2, two rounds complete and the
            // third is sought to 0.2.
            const double local = done_ == 0 ? seconds : seconds - done_ * round;
            if (!hasReached(local, round)) return action_->seek(local);
            complete(*action_);
            ++done_;
            // Endless rounds that take no time come once a step.
            if (round == 0 && times_ == kEndless) return;
        }
    }

    void onStop() override { action_->stop(); }

    Retained<Action> action_;
    double times_;
    // Kept as a double so that it compares directly with an infinite times_.
    double done_ = 0;
};

class Eased : public Action {
public:
    Eased(std::function<float(float)> curve, Action* action)
        : Action(action->duration()), curve_(std::move(curve)), action_(action) {}

private:
    void onStart() override { action_->start(*target()); }
    // The end is passed on as exactly 1, even if the curve is a rounding error away from it.
    // Before that, a curve may return values below 0 or above 1, and the inner action is then
    // sought outside its duration.
    void onUpdate(float progress) override { action_->seek((progress == 1 ? 1 : curve_(progress)) * duration()); }
    void onStop() override { action_->stop(); }

    std::function<float(float)> curve_;
    Retained<Action> action_;
};

List withoutNulls(List members) {
    std::erase_if(members, [](const Action* member) { return !member; });
    return members;
}

// Turns a curve with a parameter into a curve of time alone by capturing the parameter by value.
Action* easedWith(float (*curve)(float, float), float parameter, Action* action) {
    return eased([curve, parameter](float t) { return curve(t, parameter); }, action);
}

}  // namespace

Action* sequence(List members) {
    return make<Sequence>(withoutNulls(std::move(members)));
}

Action* group(List members) {
    return make<Group>(withoutNulls(std::move(members)));
}

Action* repeat(int times, Action* action) {
    return action ? make<Repeat>(times, action) : nullptr;
}

Action* forever(Action* action) {
    return action ? make<Repeat>(Action::kEndless, action) : nullptr;
}

// Null in gives null out, so an optional step can be eased and still be left out by sequence or
// group.
Action* eased(std::function<float(float)> curve, Action* action) {
    return action ? make<Eased>(std::move(curve), action) : nullptr;
}

Action* sineIn(Action* action) {
    return eased(easing::sineIn, action);
}

Action* sineOut(Action* action) {
    return eased(easing::sineOut, action);
}

Action* sineInOut(Action* action) {
    return eased(easing::sineInOut, action);
}

Action* exponentialIn(Action* action) {
    return eased(easing::exponentialIn, action);
}

Action* exponentialOut(Action* action) {
    return eased(easing::exponentialOut, action);
}

Action* exponentialInOut(Action* action) {
    return eased(easing::exponentialInOut, action);
}

Action* backIn(Action* action) {
    return eased(easing::backIn, action);
}

Action* backOut(Action* action) {
    return eased(easing::backOut, action);
}

Action* backInOut(Action* action) {
    return eased(easing::backInOut, action);
}

Action* bounceOut(Action* action) {
    return eased(easing::bounceOut, action);
}

Action* easeIn(Action* action, float rate) {
    // With a rate of 2, half of the time covers 0.5 * 0.5 = a quarter of the way.
    return easedWith(easing::powerIn, rate, action);
}

Action* easeOut(Action* action, float rate) {
    // The inverse of easeIn at the same rate: with a rate of 2, a quarter of the time covers half
    // of the way.
    return easedWith(easing::powerOut, rate, action);
}

Action* easeInOut(Action* action, float rate) {
    return easedWith(easing::powerInOut, rate, action);
}

Action* elasticOut(Action* action, float period) {
    return easedWith(easing::elasticOut, period, action);
}

}  // namespace engine::act
