#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/input/Listener.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

constexpr std::string_view kUpdateKey = "update";

}  // namespace

Node* Node::create(Size size) {
    Node* node = make<Node>();
    node->setContentSize(size);
    return node;
}

Node::Node() : actions_(*this) {}

Node::~Node() {
    unscheduleAll();
    for (const auto& child : children_) child->parent_ = nullptr;
    for (const auto& listener : listeners_) listener->node_ = nullptr;
}

// Place and size

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformIsStale_ = true;
}

void Node::setScale(Vec2 scale) {
    scale_ = scale;
    transformIsStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformIsStale_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    transformIsStale_ = true;
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    ignoresAnchor_ = ignore;
    transformIsStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformIsStale_ = true;
}

Rect Node::getBoundingBox() const {
    return toParentTransform().applyToRect({{}, getContentSize()});
}

Rect Node::getWorldBox() const {
    const Rect box = getBoundingBox();
    return parent_ ? parent_->toWorldTransform().applyToRect(box) : box;
}

const Transform& Node::toParentTransform() const {
    if (transformIsStale_) {
        const Vec2 pivot = contentSize_.at(anchor_);
        toParent_ = Transform::compose(ignoresAnchor_ ? position_ + pivot : position_, rotation_, scale_);
        toParent_.origin -= toParent_.applyToDirection(pivot);
        transformIsStale_ = false;
    }
    return toParent_;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::containsWorldPoint(Vec2 worldPoint) const {
    return Rect({}, getContentSize()).contains(toLocal(worldPoint));
}

// Looks

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setColor(Color color) {
    color_ = color.withAlpha(color_.a);
    refreshDisplayedColor();
}

void Node::setOpacity(int opacity) {
    color_ = color_.withAlpha(std::clamp(opacity, 0, kOpaque));
    refreshDisplayedColor();
}

void Node::setCascadeColor(bool cascade) {
    cascadesColor_ = cascade;
    for (const auto& child : children_) child->refreshDisplayedColor();
}

void Node::setCascadeOpacity(bool cascade) {
    cascadesOpacity_ = cascade;
    for (const auto& child : children_) child->refreshDisplayedColor();
}

void Node::refreshDisplayedColor() {
    Color inherited = parent_ && parent_->cascadesColor_ ? parent_->displayedColor_ : color::kWhite;
    inherited.a = parent_ && parent_->cascadesOpacity_ ? parent_->displayedColor_.a : kOpaque;
    const Color displayed = color_ * inherited;
    if (displayed == displayedColor_) return;

    displayedColor_ = displayed;
    if (cascadesColor_ || cascadesOpacity_) {
        for (const auto& child : children_) child->refreshDisplayedColor();
    }
}

// Children

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    child->removeFromParent(Cleanup::No);
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    attachChild(child);
}

void Node::attachChild(Node* child) {
    const Retained<Node> alive = child;
    insertInOrder(child);
    child->parent_ = this;
    child->refreshDisplayedColor();
    if (!onStage_) return;

    child->onEnter();
    if (transitionFinished_ && child->onStage_ && !child->transitionFinished_) child->onEnterTransitionFinished();
}

void Node::insertInOrder(Node* child) {
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                        [](int zOrder, const Node* other) { return zOrder < other->zOrder_; });
    children_.emplace(place, child);
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (child && child->parent_ == this) detachChild(child, cleanup);
}

void Node::removeAllChildren(Cleanup cleanup) {
    for (const auto& child : NodeList(children_)) Node::removeChild(child, cleanup);
}

void Node::removeChildByTag(int tag, Cleanup cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::detachChild(Node* child, Cleanup cleanup) {
    // One of the child's own callbacks may be what is removing it.
    ReleasePool::hold(child);
    if (child->onStage_) child->onExit();
    if (cleanup == Cleanup::Yes) child->cleanup();
    if (child->parent_ != this) return;

    child->parent_ = nullptr;
    children_.erase(std::find(children_.begin(), children_.end(), child));
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::setZOrder(int zOrder) {
    if (zOrder == zOrder_) return;
    if (parent_) {
        parent_->reorderChild(this, zOrder);
    } else {
        zOrder_ = zOrder;
    }
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || !child->parent_) return;
    Node& parent = *child->parent_;
    const Retained<Node> alive = child;
    parent.children_.erase(std::find(parent.children_.begin(), parent.children_.end(), child));
    child->zOrder_ = zOrder;
    parent.insertInOrder(child);
}

// Actions and timers

Action* Node::run(Action* action) {
    if (action) actions_.start(*action);
    return action;
}

Action* Node::run(Action* action, int tag) {
    if (action) action->setTag(tag);
    return run(action);
}

void Node::schedule(std::string_view key, float interval, std::function<void()> tick) {
    hasHadTimers_ = true;
    Scheduler::schedule(this, key, interval, Scheduler::Repeat::Forever, std::move(tick), this);
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> tick) {
    hasHadTimers_ = true;
    Scheduler::schedule(this, key, delay, Scheduler::Repeat::Once, std::move(tick), this);
}

void Node::unschedule(std::string_view key) {
    if (hasHadTimers_) Scheduler::unschedule(this, key);
}

void Node::unscheduleAll() {
    if (std::exchange(hasHadTimers_, false)) Scheduler::unscheduleAll(this);
}

bool Node::isScheduled(std::string_view key) const {
    return hasHadTimers_ && Scheduler::isScheduled(this, key);
}

void Node::scheduleUpdate() {
    if (!isScheduled(kUpdateKey)) schedule(kUpdateKey, 0, [this] { update(Stage::kStepSeconds); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

// Input

TouchListener* Node::addTouchListener() {
    auto* listener = make<TouchListener>();
    listeners_.emplace_back(listener)->node_ = this;
    return listener;
}

KeyListener* Node::addBackKeyListener(std::function<void()> onBack) {
    auto* listener = make<KeyListener>();
    listener->onBack = std::move(onBack);
    listeners_.emplace_back(listener)->node_ = this;
    return listener;
}

void Node::removeListener(Listener* listener) {
    if (!listener || listener->node_ != this) return;
    listener->node_ = nullptr;
    listeners_.erase(std::find(listeners_.begin(), listeners_.end(), listener));
}

// Life on stage. The handlers may add and remove children, so each walks a copy and looks again at every child.

void Node::onEnter() {
    onStage_ = true;
    paused_ = false;
    for (const auto& child : NodeList(children_)) {
        if (onStage_ && child->parent_ == this && !child->onStage_) child->onEnter();
    }
}

void Node::onEnterTransitionFinished() {
    transitionFinished_ = true;
    for (const auto& child : NodeList(children_)) {
        if (child->onStage_ && !child->transitionFinished_) child->onEnterTransitionFinished();
    }
}

void Node::onExit() {
    onStage_ = false;
    transitionFinished_ = false;
    for (const auto& child : NodeList(children_)) {
        if (child->parent_ == this && child->onStage_) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : NodeList(children_)) child->cleanup();
}

// Drawing

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (visible_) visitContents(renderer, parentToWorld * toParentTransform());
}

void Node::visitContents(Renderer& renderer, const Transform& toWorld) {
    std::size_t next = 0;
    while (next < children_.size() && children_[next]->zOrder_ < 0) children_[next++]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    while (next < children_.size()) children_[next++]->visit(renderer, toWorld);
}

void forEachInTree(Node& root, const std::function<void(Node&)>& function) {
    function(root);
    for (const auto& child : NodeList(root.ownChildren())) forEachInTree(*child, function);
}

}  // namespace engine
