#pragma once

#include "app/save/FileRecord.h"
#include "liveops/common/TimeWindow.h"

namespace plumvale {

/// An offer that ends with its time or with one purchase. It saves itself at every change.
class TimedOffer : public Coded<FileRecord> {
public:
    bool isActive();
    int getRemainSeconds() { return isActive() ? window_.remainSeconds() : 0; }

protected:
    TimedOffer(SaveFile file, int length) : Coded(std::move(file)), window_(ClockBack::Restart, length) {}

    /// Whether an offer has ever been opened.
    virtual bool hasOffer() const = 0;

    void open();
    void markPurchased();
    void didChange();

    TimeWindow window_;
    bool didPurchased_ = false;
};

}  // namespace plumvale
