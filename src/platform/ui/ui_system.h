#pragma once

#include <memory>
#include <vector>

#include "platform/core/system.h"
#include "platform/ui/events/pointer_router.h"
#include "platform/ui/events/selection.h"

namespace duskar {

class Canvas;
class Font;
class FontMaterial;
class GlyphAtlas;
class WorldCanvas;

/// Hands input to the canvases before the frame's `Update`s, and lays them out after its `LateUpdate`s.
class UISystem : public System {
public:
    UISystem();
    ~UISystem() override;

    void EarlyUpdate() override;
    void LateUpdate() override { UpdateLayout(); }

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
    void Add(WorldCanvas& canvas) { _worldCanvases.push_back(&canvas); }
    void Remove(WorldCanvas& canvas) { std::erase(_worldCanvases, &canvas); }

    void UpdateLayout();
    Object* HitTest(Vec2 screenPoint);
    /// Whether a control is on a canvas that is shown, with nothing that blocks the pointer over its middle.
    bool IsReachable(Object& control);

    Selection& GetSelection() { return _selection; }
    Font& GetFont();
    GlyphAtlas& Glyphs();
    /// What every label draws its letters with.
    FontMaterial& GetFontMaterial();

private:
    void SortCanvases();

    std::vector<Canvas*> _canvases;
    std::vector<WorldCanvas*> _worldCanvases;
    PointerRouter _pointers;
    Selection _selection;
    std::unique_ptr<Font> _font;
    std::unique_ptr<GlyphAtlas> _glyphs;
    std::unique_ptr<FontMaterial> _fontMaterial;
};

}  // namespace duskar
