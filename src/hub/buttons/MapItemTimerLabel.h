#pragma once

#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/time/TimerLabel.h"

namespace plumvale {

/// The countdown under a feature's button: brick numbers and words, and a clock in the button's own digits.
class MapItemTimerLabel : public TimerLabel {
public:
    static MapItemTimerLabel* create() { return make<MapItemTimerLabel>(); }
    MapItemTimerLabel();

protected:
    Node* createTimeLabel_1(const std::string& text) override;
    Node* createTimeLabel_2(const std::string& text) override;
    Node* createTimeLabel_3(const std::string& text) override;
    Node* createFinishedLabel() override;

private:
    ScopedSheet sheet_{kMergeCommonSheet};
};

}  // namespace plumvale
