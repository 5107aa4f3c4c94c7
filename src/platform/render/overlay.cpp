/*
 * Keeps an overlay in the render system's list for as long as it is enabled.
 */
#include "platform/render/overlay.h"

#include "platform/render/render_system.h"

namespace duskar {

void Overlay::OnEnable() { System::Get<RenderSystem>().Add(*this); }
void Overlay::OnDisable() { System::Get<RenderSystem>().Remove(*this); }

}  // namespace duskar
