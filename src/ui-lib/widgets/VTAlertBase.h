#pragma once

#include <functional>
#include <optional>

#include "core/Prelude.h"
#include "engine/input/Menu.h"

namespace vantor2d {

/// A modal pop-up: a shadow that swallows every touch, under a centred container with a background and a menu.
/// Requests that arrive while it is animating are dropped.
class VTAlertBase : public TouchLayer {
public:
    enum Animation : int { AnimationNone, AnimationScale, AnimationTop, AnimationLeft, AnimationRight };
    using Callback = std::function<void(VTAlertBase*)>;

    Callback willShowCallback;
    Callback didShowCallback;
    Callback willDismissCallback;
    Callback didDismissCallback;
    /// For subclasses, to report which button was pressed.
    std::function<void(VTAlertBase*, int)> alertCallback;

    bool init();

    void setAnimation(Animation animation) { animation_ = animation; }
    void showInNode(Node* node) { showInNode(node, animation_); }
    void showInNode(Node* node, Animation animation);
    void dismiss() { dismiss(animation_); }
    void dismiss(Animation animation);

    /// Slides out to make room for another alert, which brings this one back when it pops.
    void pushAlert(VTAlertBase* alert);
    void popAlert();
    VTAlertBase* getParentAlert() const { return parentAlert_; }
    void setParentAlert(VTAlertBase* alert) { parentAlert_ = alert; }

protected:
    /// Asked once; the container takes its size.
    virtual Node* getBGNode() { return nullptr; }
    virtual int alertZorder() const { return 2000; }
    virtual float alertShadowOpacity() const { return 0.7f; }
    virtual float alertContainerScale() const { return 1; }
    virtual Vec2 containerOffset() const { return {}; }
    virtual void didShow();
    virtual void didDismiss();

    Retained<Node> shadowLayer_;
    Retained<Node> container_;
    Retained<Node> bgNode_;
    Retained<Menu> menu_;

private:
    /// An animation: what the container does, how long the shadow fades, and when it is over.
    struct Motion {
        Action* container;
        float shadowSeconds;
        float seconds;
    };

    void beginAnimating(const Callback& callback);
    Vec2 restingPlace() const;
    Vec2 abovePlace() const;
    std::optional<Motion> prepareEntrance(Animation animation);
    std::optional<Motion> exitMotion(Animation animation) const;
    void play(const Motion& motion, int shadowOpacity, std::function<void()> done);

    Animation animation_ = AnimationNone;
    Retained<VTAlertBase> parentAlert_;
    bool isAnimating_ = false;
    bool isPushed_ = false;
    bool menuWasEnabled_ = true;
};

}  // namespace vantor2d
