#pragma once

#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

class PinataPartyClock;

/// Says that the pinata party has begun, that every pinata is broken, or that its time is over. The opener reads
/// `isDidClickPlay` once it has gone.
class PinataPartyStateAlert : public AlertBoard {
public:
    enum class Status { Start = 1, Finish = 2, Timeout = 3 };

    static PinataPartyStateAlert* create(Status status) { return buildAlert<PinataPartyStateAlert>(status); }
    explicit PinataPartyStateAlert(Status status);

    bool createView() override;
    /// Only the start's button, not its close button.
    virtual bool isDidClickPlay() const { return didClickPlay_; }
    Status getStatus() const { return status_; }
    PinataPartyClock* getClock() const { return clock_; }

private:
    void menuItemAction();

    ScopedSheet sheet_{"MergeLayer/Alert/PinataParty"};
    ScopedPictures pictures_;
    bool didClickPlay_ = false;
    Status status_;
    PinataPartyClock* clock_ = nullptr;
};

}  // namespace plumvale
