#pragma once

#include "engine/scene/Node.h"
#include "level/grid/Directions.h"
#include "ui/screen/Listening.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

namespace plumvale {

/// The buttons along one edge of a screen, which slide off and back together. Its owner anchors it at that edge.
/// The bottom one makes room for the banner advert.
class UIPanel : public Listening<Node> {
public:
    enum class Status { Shown = 1, Hidden = 2 };

    /// In points. After scaling by `fitScale` it spans the given length along its edge.
    static UIPanel* create(DirectionType edge, float width, float height, float fitScale) {
        return build<UIPanel>(edge, width, height, fitScale);
    }
    bool init(DirectionType edge, float width, float height, float fitScale);

    void addMenuItem(MenuItem* item);
    /// It has the panel's size, for `place`.
    Menu* getMenu() const { return menu_; }
    virtual void setEnabled(bool enabled);
    virtual void showAction();
    virtual void hiddenAction();

    /// Above the banner or the safe edge; zero for the other panels.
    float getBottomUIPanelPositionY() const;
    Status getUIStatus() const { return status_; }
    DirectionType getDirection() const { return edge_; }
    float getFitScale() const { return fitScale_; }
    void setFitScale(float scale) { fitScale_ = scale; }

protected:
    Menu* menu_ = nullptr;

private:
    float shownPlace() const;
    float hiddenPlace() const;
    void slideTo(float place);
    void followBanner();

    Status status_ = Status::Shown;
    DirectionType edge_ = DirectionType::None;
    float fitScale_ = 1;
};

}  // namespace plumvale
