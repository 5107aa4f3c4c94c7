#pragma once

// The game's helpers, all in `UtilsClass`, one topic to a header. For source files; a header includes just its topic.
#include "framework/ui_toolkit/utils/component_lookup.h"
#include "framework/ui_toolkit/utils/conversions.h"
#include "framework/ui_toolkit/utils/enum_manager.h"
#include "framework/utils/arithmetic.h"
#include "framework/utils/chance.h"
#include "framework/utils/colors.h"
#include "framework/utils/display_names.h"
#include "framework/utils/lists.h"
#include "framework/utils/parsing.h"
#include "framework/utils/rects.h"
#include "framework/utils/sound.h"
#include "framework/utils/world_effects.h"

namespace duskar::UtilsClass {

// Shared with the UI toolkit.
using Varnis::Utils::UtilsClass::EnumChangedEventArgs;
using Varnis::Utils::UtilsClass::EnumManager;
using Varnis::Utils::UtilsClass::ToBool;
using Varnis::Utils::UtilsClass::ToColor;
using Varnis::Utils::UtilsClass::ToInt;
using Varnis::Utils::UtilsClass::TryGetComponentInChildren;
using Varnis::Utils::UtilsClass::TryGetOrAddComponent;

}  // namespace duskar::UtilsClass
