#pragma once

// The kit with the widgets that most dialogs use; see docs/ui.md. For .cpp files.
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/buttons/Buttons.h"
#include "ui/rewards/RewardRow.h"
#include "ui/text/AlertInfoLabel.h"
#include "ui/time/Countdown.h"
#include "ui/tips/FloatingTip.h"
