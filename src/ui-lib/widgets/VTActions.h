#pragma once

#include <functional>
#include <tuple>

#include "core/Prelude.h"
#include "engine/action/Action.h"
#include "ui-lib/scroll/Axis.h"

namespace vantor2d {

/// Moves a node along one axis and leaves the other free. Other moves on the same axis add to it.
class AxisMove : public Action {
public:
    AxisMove(float seconds, Axis axis, float goal) : Action(seconds), axis_(axis), goal_(goal) {}

private:
    void onStart() override;
    void onUpdate(float progress) override;

    Axis axis_;
    float goal_;
    float from_ = 0;
    float last_ = 0;
    float drift_ = 0;
};

struct VTMoveX {
    static Action* create(float seconds, float x) { return make<AxisMove>(seconds, Axis::X, x); }
};

struct VTMoveY {
    static Action* create(float seconds, float y) { return make<AxisMove>(seconds, Axis::Y, y); }
};

/// A move that can be given new ends while it runs. It overwrites whatever else moves the node.
class VTMoveTo : public Action {
public:
    static VTMoveTo* create(float seconds, Vec2 end) { return make<VTMoveTo>(seconds, end); }
    VTMoveTo(float seconds, Vec2 end) : Action(seconds), end_(end) {}

    Vec2 getStartPosition() const { return start_; }
    Vec2 getEndPosition() const { return end_; }
    void set(Vec2 start, Vec2 end);

private:
    void onStart() override;
    void onUpdate(float progress) override;

    Vec2 start_;
    Vec2 end_;
};

/// A call that hands objects to its callback, and keeps them alive for as long as it exists. They may be null.
template <class... Objects>
class CallWithObjects : public Action {
public:
    using Callback = std::function<void(Objects*...)>;

    static CallWithObjects* create(Callback callback, Objects*... objects) {
        auto* action = make<CallWithObjects>();
        action->initWithFunction(std::move(callback), objects...);
        return action;
    }

    bool initWithFunction(Callback callback, Objects*... objects) {
        callback_ = std::move(callback);
        objects_ = {objects...};
        return true;
    }

private:
    void onUpdate(float) override {
        if (callback_) std::apply(callback_, objects_);
    }

    Callback callback_;
    std::tuple<Retained<Objects>...> objects_;
};

using VTCallFuncO = CallWithObjects<Object>;
using VTCallFuncO2 = CallWithObjects<Object, Object>;
using VTCallFuncO3 = CallWithObjects<Object, Object, Object>;

struct VTActionCommon {
    /// Swells a tenth past `scale` and settles, in 0.4 s.
    static Action* scaleUp(float scale);
    /// Squeezes and stretches a button that waits to be pressed, in 2.7 s, forever.
    static Action* buttonStandby();
    /// Bounces past `scale` and back under it before it settles there, in 0.5 s.
    static Action* popUp(float scale);
};

}  // namespace vantor2d
