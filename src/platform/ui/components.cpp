#include "platform/assets/registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/grid_layout.h"
#include "platform/ui/layout/linear_layout.h"
#include "platform/ui/text/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/debug_console.h"
#include "platform/ui/widgets/on_screen_joystick.h"
#include "platform/ui/widgets/pointer_trigger.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/selection_trap.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/text_input.h"
#include "platform/ui/world_canvas.h"

namespace duskar {

void RegisterUI(Registry& registry) {
    registry.Add<Canvas>();
    registry.Add<CanvasScaler>();
    registry.Add<SafeArea>();
    registry.Add<WorldCanvas>();
    registry.Add<RectTransform>();
    registry.Add<CanvasGroup>();
    registry.Add<RectMask>();
    registry.Add<Image>();
    registry.Add<Text>();
    registry.Add<HorizontalLayout>();
    registry.Add<VerticalLayout>();
    registry.Add<GridLayout>();
    registry.Add<LayoutElement>();
    registry.Add<ContentSizeFitter>();
    registry.Add<Button>();
    registry.Add<Slider>();
    registry.Add<Scrollbar>();
    registry.Add<ScrollView>();
    registry.Add<TextInput>();
    registry.Add<OnScreenJoystick>();
    registry.Add<PointerTrigger>();
    registry.Add<SelectionTrap>();
    registry.Add<DebugConsole>();
}

}  // namespace duskar
