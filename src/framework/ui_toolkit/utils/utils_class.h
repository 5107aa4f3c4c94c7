#pragma once

// The toolkit's helpers, all in `Varnis::Utils::UtilsClass`, one topic to a header.
#include "framework/ui_toolkit/utils/collections.h"
#include "framework/ui_toolkit/utils/component_lookup.h"
#include "framework/ui_toolkit/utils/conversions.h"
#include "framework/ui_toolkit/utils/enum_manager.h"
#include "framework/ui_toolkit/utils/mouse_position.h"
#include "framework/ui_toolkit/utils/shortcuts.h"
#include "framework/ui_toolkit/utils/text_effects.h"
