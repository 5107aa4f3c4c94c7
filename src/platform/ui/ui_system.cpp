/*
 * Updates the pointers and then the selection, lays out the canvases, and finds what lies under a
 * point of the screen. The canvases in `_canvases` are put in draw order when a search needs it,
 * and searched from the last drawn back to the first; those in `_worldCanvases` are laid out but
 * not searched. The font, its material and its glyphs are each made when first asked for.
 */
#include "platform/ui/ui_system.h"

#include "platform/assets/assets.h"
#include "platform/core/guarded.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/font_material.h"
#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/world_canvas.h"

namespace duskar {
namespace {

constexpr std::string_view FONT_FILE = "fonts/Quicksand-Bold.ttf";

}  // namespace

UISystem::UISystem() = default;
UISystem::~UISystem() = default;

void UISystem::EarlyUpdate() {
    _pointers.Update();
    _selection.Update();
}

void UISystem::UpdateLayout() {
    for (Canvas* canvas : _canvases) Guarded(canvas, [canvas] { canvas->UpdateLayout(); });
    for (WorldCanvas* canvas : _worldCanvases) Guarded(canvas, [canvas] { canvas->UpdateLayout(); });
}

// The sort is stable, so that canvases of equal order do not swap places between searches.
void UISystem::SortCanvases() {
    if (!std::ranges::is_sorted(_canvases, {}, &Canvas::DrawOrder)) {
        std::ranges::stable_sort(_canvases, {}, &Canvas::DrawOrder);
    }
}

Object* UISystem::HitTest(Vec2 screenPoint) {
    SortCanvases();
    for (auto canvas = _canvases.rbegin(); canvas != _canvases.rend(); ++canvas) {
        if (Object* hit = (*canvas)->IsShown() ? (*canvas)->Tree().HitTest(screenPoint) : nullptr) return hit;
    }
    return nullptr;
}

// Judges by a single point, the control's middle: whatever blocks it, in a canvas drawn later or
// in the control's own, makes the control unreachable.
bool UISystem::IsReachable(Object& control) {
    const auto own = control.GetComponentInParent<Canvas>();
    if (!control.IsActive() || !own || !own->IsShown()) return false;

    Vec2 middle = RectTransform::Of(control).ScreenRect().Center();
    // A row that is scrolled out of sight is judged where it will come into view.
    if (const auto mask = control.GetComponentInParent<RectMask>()) {
        const Rect view = mask->GetRectTransform().ScreenRect();
        // With a view from 0 to 300, a row centred at -50 is judged at 0.
        middle = glm::clamp(middle, view.min, view.max);
    }
    SortCanvases();
    for (auto canvas = _canvases.rbegin(); canvas != _canvases.rend() && *canvas != own; ++canvas) {
        if ((*canvas)->IsShown() && (*canvas)->Tree().IsBlockedAt(middle, nullptr)) return false;
    }
    return !own->Tree().IsBlockedAt(middle, &control);
}

Font& UISystem::GetFont() {
    if (!_font) _font = std::make_unique<Font>(Assets::BakedFile(FONT_FILE));
    return *_font;
}

FontMaterial& UISystem::GetFontMaterial() {
    if (!_fontMaterial) _fontMaterial = std::make_unique<FontMaterial>();
    return *_fontMaterial;
}

// Making the atlas asks for the font, which is thereby loaded if nothing has needed it yet.
GlyphAtlas& UISystem::Glyphs() {
    if (!_glyphs) _glyphs = std::make_unique<GlyphAtlas>(GetFont());
    return *_glyphs;
}

}  // namespace duskar
