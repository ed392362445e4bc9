#include "app/startup/Screens.h"

namespace plumvale {

void connectScreens() {}

}  // namespace plumvale
