/*
 * Turns a point on the palette, or a colour taken from the picture, into the colour to paint with.
 * A point becomes a cell, the cell's pixel becomes the colour, and the marker moves to the middle
 * of the cell; a colour given directly goes the other way, from colour to cell. The static getter
 * reads the instance that Start sets, and gives white before that.
 */
#include "screens/skin_editor/color_picker.h"

#include <algorithm>

#include "platform/assets/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace duskar {
namespace {

/// Below this, the sum of the squared differences of the channels is no difference at all.
constexpr float SAME_COLOR = 1e-10f;

}  // namespace

namespace AtlasReader {

Vec2Int GetColorIndexFromAtlas(const Texture& atlas, Color color) {
    for (int y = 0; y < ATLAS_HEIGHT; ++y) {
        for (int x = 0; x < ATLAS_WIDTH; ++x) {
            if (SkinColors::Equal(GetColorFromAtlas(atlas, x, y), color)) return {x, y};
        }
    }
    return {-1, -1};
}

Color GetColorFromAtlas(const Texture& atlas, int x, int y) { return atlas.GetPixel(x, y); }

}  // namespace AtlasReader

namespace SkinColors {

Color Normalized(Color color) { return color.a == 0 ? TRANSPARENT : color; }

bool Equal(Color a, Color b) {
    const Color d = Normalized(a) - Normalized(b);
    // One channel off by 1/255 already gives about 0.000015, far above the limit, so neighbouring
    // 8-bit shades stay different colours.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < SAME_COLOR;
}

}  // namespace SkinColors

void ColorPicker::Describe(Fields<ColorPicker>& fields) {
    fields.Required("palleteImg", &ColorPicker::_palleteImg);
    fields.Required("selector", &ColorPicker::_selector);
    fields.Action("PalleteSwitch", &ColorPicker::PalleteSwitch);
    fields.Action("OnClickColor", &ColorPicker::OnClickColor);
}

void ColorPicker::Start() {
    instance = this;
    _palleteRect = &RectTransform::Of(_palleteImg->GetObject());
    _palette = _palleteImg->GetSprite()->Detached();
    SelectCell({0, AtlasReader::ATLAS_HEIGHT - 1});
}

Color ColorPicker::selectedColor() { return instance ? instance->_selected : Color{1, 1, 1, 1}; }

void ColorPicker::PalleteSwitch() {
    Object& palette = _palleteImg->GetObject();
    palette.SetActive(!palette.IsSwitchedOn());
}

void ColorPicker::OnClickColor(const PointerEvent& event) { SelectPoint(event.position); }

void ColorPicker::SelectPoint(Vec2 screenPoint) {
    const Rect area = _palleteRect->ScreenRect();
    const Vec2 span = area.Size();
    const float u = span.x > 0 ? std::clamp((screenPoint.x - area.min.x) / span.x, 0.0f, 1.0f) : 0;
    const float v = span.y > 0 ? std::clamp((screenPoint.y - area.min.y) / span.y, 0.0f, 1.0f) : 0;
    // A point on the right edge has u = 1, which gives column 8, so it is held to 7; u = 0.5 gives
    // column 4.
    const Vec2Int cell{std::min(static_cast<int>(u * AtlasReader::ATLAS_WIDTH), AtlasReader::ATLAS_WIDTH - 1),
                       std::min(static_cast<int>(v * AtlasReader::ATLAS_HEIGHT), AtlasReader::ATLAS_HEIGHT - 1)};
    SelectCell(cell);
}

void ColorPicker::SelectCell(Vec2Int cell) {
    _selected = AtlasReader::GetColorFromAtlas(*_palette->texture, cell.x, cell.y);
    PlaceSelector(cell);
}

void ColorPicker::SelectColor(Color color) {
    _selected = color;
    const Vec2Int found = AtlasReader::GetColorIndexFromAtlas(*_palette->texture, color);
    // A colour that is not on the palette is found at (-1, -1), so the marker goes to the bottom
    // left cell while the colour itself is kept as given.
    PlaceSelector({std::max(found.x, 0), std::max(found.y, 0)});
}

void ColorPicker::PlaceSelector(Vec2Int cell) {
    _cell = cell;
    const Vec2 cellSize = _palleteRect->Size() / Vec2(AtlasReader::ATLAS_WIDTH, AtlasReader::ATLAS_HEIGHT);
    // Half a cell is added to reach the middle: column 3 of cells 10 units wide lies at 35.
    _selector->SetAnchoredPosition((Vec2(cell) + Vec2(0.5f)) * cellSize);
}

}  // namespace duskar
