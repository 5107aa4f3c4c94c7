#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/ui/events/pointer_event.h"

namespace duskar {

class Image;
class RectTransform;

/// The palette: 8 columns of shades, 11 rows of ramps.
namespace AtlasReader {

inline constexpr int ATLAS_WIDTH = 8;
inline constexpr int ATLAS_HEIGHT = 11;

/// The first cell of that colour, from the bottom row up and left to right; (-1, -1) when there is none.
Vec2Int GetColorIndexFromAtlas(const Texture& atlas, Color color);
Color GetColorFromAtlas(const Texture& atlas, int x, int y);

}  // namespace AtlasReader

/// The editor's colours: equal when they differ by almost nothing, and every transparent colour is one.
namespace SkinColors {

inline constexpr Color TRANSPARENT{0, 0, 0, 0};

bool Equal(Color a, Color b);
Color Normalized(Color color);

}  // namespace SkinColors

/// Chooses the colour to paint with, on the palette or from the picture.
class ColorPicker : public Component {
public:
    static inline Ref<ColorPicker> instance;

    static void Describe(Fields<ColorPicker>& fields);

    void Start() override;

    /// White when there is no palette.
    static Color selectedColor();
    Color Selected() const { return _selected; }

    /// Shows or hides the palette.
    void PalleteSwitch();
    void OnClickColor(const PointerEvent& event);
    /// The cell under a point of the screen; a point beyond the palette counts as on its nearest edge, and one on the
    /// right or top edge as in the last cell.
    void SelectPoint(Vec2 screenPoint);
    /// A cell of the palette, from (0, 0) at the bottom left. The palette starts on the top left one.
    void SelectCell(Vec2Int cell);
    /// A colour of the picture, which need not be on the palette.
    void SelectColor(Color color);
    Vec2Int SelectedCell() const { return _cell; }
    const Texture& PaletteTexture() const { return *_palette->texture; }

private:
    void PlaceSelector(Vec2Int cell);

    Ref<Image> _palleteImg;
    Ref<RectTransform> _palleteRect;
    Ref<RectTransform> _selector;
    /// The palette's own pixels, one a cell.
    SpritePtr _palette;
    Color _selected{1, 1, 1, 1};
    Vec2Int _cell{0};
};

}  // namespace duskar
