#pragma once

#include <cstdint>

#include "core/Prelude.h"

namespace vantor2d {

/// A point on the steady clock. Only differences mean anything, and no change of the wall clock affects them.
/// Wherever another point is passed, a null one means the present moment.
class VTDateTimer : public Object {
public:
    VTDateTimer();
    explicit VTDateTimer(const VTDateTimer* other) : VTDateTimer(other ? *other : VTDateTimer()) {}

    static VTDateTimer* now() { return make<VTDateTimer>(); }
    static VTDateTimer* create() { return now(); }
    static VTDateTimer* createWithSecondsSinceNow(double seconds) { return createWithSinceDate(nullptr, seconds); }
    static VTDateTimer* createWithSinceDate(const VTDateTimer* other, double seconds) {
        return make<VTDateTimer>(VTDateTimer(other) + seconds);
    }

    void addSeconds(double seconds) { offset_ += seconds; }
    VTDateTimer& operator+=(double seconds);
    VTDateTimer operator+(double seconds) const { return VTDateTimer(*this) += seconds; }

    /// In seconds, to the microsecond.
    double timeIntervalSinceDate(const VTDateTimer& other) const;
    double timeIntervalSinceDate(const VTDateTimer* other) const { return timeIntervalSinceDate(VTDateTimer(other)); }
    double operator-(const VTDateTimer& other) const { return timeIntervalSinceDate(other); }
    double operator-(const VTDateTimer* other) const { return timeIntervalSinceDate(other); }

private:
    std::int64_t nanoseconds_;
    double offset_ = 0;
};

}  // namespace vantor2d
