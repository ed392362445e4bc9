#pragma once

#include <string>

#include "board/views/HitState.h"
#include "board/views/TileNode.h"
#include "level/overlays/PopsicleData.h"

namespace engine {
class Armature;
}

namespace plumvale {

/// The prize under the ice. It holds the first pose of its reveal until it is collected.
class PopsicleNode : public TileNode, public CollectedFlag {
public:
    static PopsicleNode* createWithData(PopsicleData* data);
    bool initWithData(PopsicleData* data);

    PopsicleData* getPopsicleData() const { return data_; }
    int getRow() const override { return data_->getRow(); }
    int getCol() const override { return data_->getCol(); }
    int getRowCount() const override { return data_->getRowCount(); }
    int getColCount() const override { return data_->getColCount(); }

    float getDelayDisappear() const { return delayDisappear_; }
    void setDelayDisappear(float seconds) { delayDisappear_ = seconds; }

    std::string getAnimationName() const;
    void runShowAction();
    /// Only the seconds that collecting it takes: the level scene plays the flight.
    float runCollectPopsicleAction() const;

private:
    Retained<PopsicleData> data_;
    Retained<Armature> armature_;
    float delayDisappear_ = 0;
};

}  // namespace plumvale
