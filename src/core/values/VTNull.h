#pragma once

#include "core/Prelude.h"

namespace vantor2d {

/// Stands for a JSON null in a container. Test for the class, never for one instance.
class VTNull final : public Object {
public:
    static VTNull* create() { return make<VTNull>(); }
};

}  // namespace vantor2d
