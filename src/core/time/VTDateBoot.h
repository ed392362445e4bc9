#pragma once

#include "core/Prelude.h"

namespace vantor2d {

/// One reading of the device's up-time counter, which no change of the wall clock moves.
class VTDateBoot : public Object {
public:
    VTDateBoot();
    static VTDateBoot* now() { return make<VTDateBoot>(); }

    /// Negative when the device has no reading.
    double getSeconds() const { return seconds_; }

private:
    double seconds_;
};

}  // namespace vantor2d
