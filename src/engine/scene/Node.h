#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/ActionList.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class KeyListener;
class Listener;
class Node;
class Renderer;
class TouchListener;

using NodeList = std::vector<Retained<Node>>;

/// What removal does to a subtree's actions and timers: stop them, or pause them until it is added again.
enum class Cleanup { Yes, No };

/// A member of the scene graph. It is placed from its parent's lower left corner, and turns and scales around its
/// anchor.
class Node : public Object {
public:
    static Node* create(Size size = {});

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    bool init() { return true; }

    // Place and size

    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 getPosition() const { return position_; }

    virtual void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }
    void setScaleX(float x) { setScale({x, scale_.y}); }
    void setScaleY(float y) { setScale({scale_.x, y}); }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }

    /// Clockwise degrees, read back as set.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    /// Shares of the content size; see `anchor::`.
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    /// When set, the position is that of the lower left corner, and the anchor is only the pivot.
    void setIgnoreAnchorForPosition(bool ignore);

    virtual void setContentSize(Size size);
    virtual Size getContentSize() const { return contentSize_; }
    float width() const { return getContentSize().width; }
    float height() const { return getContentSize().height; }
    /// The middle of the node in its own space: where a centred child goes.
    Vec2 center() const { return getContentSize().center(); }

    /// The upright box around the content, in the parent's space.
    virtual Rect getBoundingBox() const;
    Rect getWorldBox() const;

    const Transform& toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 localPoint) const { return toWorldTransform().apply(localPoint); }
    Vec2 toLocal(Vec2 worldPoint) const { return toWorldTransform().inverse().apply(worldPoint); }
    /// Whether the point lies on the content rectangle, edges included.
    bool containsWorldPoint(Vec2 worldPoint) const;

    // Looks

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;

    /// The tint; its alpha is ignored.
    virtual void setColor(Color color);
    Color getColor() const { return color_.withAlpha(kOpaque); }
    virtual void setOpacity(int opacity);
    int getOpacity() const { return color_.a; }
    /// Whether the children are multiplied by this node's displayed tint or opacity.
    void setCascadeColor(bool cascade);
    void setCascadeOpacity(bool cascade);
    /// What is drawn: the tint, with the opacity in alpha, after cascading.
    Color displayedColor() const { return displayedColor_; }

    // Children. Scroll layers redirect the virtual operations to an inner container.

    /// Keeps the child's z-order unless one is given. A null child is ignored; one with a parent is moved here.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    virtual void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Yes);
    /// The node stays alive until the end of the step, so it can be added elsewhere.
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);

    /// The first child with that tag, or null.
    virtual Node* getChildByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    /// A copy in drawing order, so children may come and go while it is walked.
    virtual NodeList getChildren() const { return children_; }
    /// The real list in drawing order, whatever a subclass redirects.
    const NodeList& ownChildren() const { return children_; }
    Node* getParent() const { return parent_; }

    /// Negative values draw behind the parent. A change moves the node last among its equals.
    void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }
    /// Like `setZOrder`, but moves the child last among its equals even when the value stays.
    void reorderChild(Node* child, int zOrder);

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    /// What the code that built the node calls it; empty unless given.
    void setName(std::string_view name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Actions and timers. They wait while the node is off stage or paused.

    /// Starts the action on the next step and returns it. A null action is ignored.
    Action* run(Action* action);
    Action* run(Action* action, int tag);
    /// Stops the first action with that tag.
    void stopActionByTag(int tag) { actions_.stop(actions_.find(tag)); }
    void stopAllActions() { actions_.stopAll(); }
    Action* getActionByTag(int tag) const { return actions_.find(tag); }
    int runningActionCount() const { return actions_.count(); }

    /// Ticks after every `interval` seconds (0: every step). Scheduling a key again restarts it.
    void schedule(std::string_view key, float interval, std::function<void()> tick);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> tick);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;
    /// Calls `update` on every step.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// Holds this node's actions and timers, not its children's, until `resume` or its next entry.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Input. Listeners hear nothing off stage and die with their node.

    /// A new listener; set its handlers.
    TouchListener* addTouchListener();
    KeyListener* addBackKeyListener(std::function<void()> onBack);
    void removeListener(Listener* listener);
    const std::vector<Retained<Listener>>& listeners() const { return listeners_; }

    // Life on stage. Overrides call the base.

    bool isOnStage() const { return onStage_; }
    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExit();
    /// Stops the subtree's actions and timers.
    virtual void cleanup();

    // Drawing

    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

    /// A label's text or a sprite's frame name: what tools call this node, beside its class.
    virtual std::string caption() const { return {}; }

protected:
    /// Every `addChild` ends here, with the child's z-order and tag already set.
    virtual void attachChild(Node* child);
    /// Draws the children behind, the node itself and the children in front.
    void visitContents(Renderer& renderer, const Transform& toWorld);

private:
    void insertInOrder(Node* child);
    void detachChild(Node* child, Cleanup cleanup);
    void refreshDisplayedColor();

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    mutable Transform toParent_;
    Color color_;
    Color displayedColor_;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    std::string name_;

    Node* parent_ = nullptr;
    NodeList children_;
    ActionList actions_;
    std::vector<Retained<Listener>> listeners_;

    mutable bool transformIsStale_ = false;
    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool onStage_ = false;
    bool transitionFinished_ = false;
    bool paused_ = false;
    bool hasHadTimers_ = false;
};

/// Calls `function` for the node and everything below it, parents first.
void forEachInTree(Node& root, const std::function<void(Node&)>& function);

}  // namespace engine
