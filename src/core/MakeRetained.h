#pragma once

#include "core/Prelude.h"

namespace vantor2d {

/// A new object that no release pool holds: it goes as soon as its last keeper lets go, on whichever thread that is.
template <class T, class... Args>
Retained<T> makeRetained(Args&&... args) {
    ReleasePool pool;
    return make<T>(std::forward<Args>(args)...);
}

}  // namespace vantor2d
