#pragma once

#include "core/Prelude.h"

namespace engine {
class Menu;
}

namespace plumvale {

/// Stacks a menu's items about its centre, first on top, as many to a row as asked.
void alignInColumns(Menu& menu, int columns);

}  // namespace plumvale
