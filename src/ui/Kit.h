#pragma once

// What nearly every screen and dialog is written with; see docs/ui.md. For .cpp files: a header includes only its base.

#include "app/TextTables.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/Menu.h"
#include "engine/scene/View.h"
#include "platform/sound/SoundManager.h"
#include "ui/layout/NodeUtil.h"
#include "ui/layout/Place.h"
#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/SpriteExt.h"
#include "ui/text/CommonUtil.h"
#include "ui/text/LabelExt.h"
#include "ui/text/LabelStyle.h"
