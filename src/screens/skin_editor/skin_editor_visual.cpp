/*
 * Turns the pointer's path over a part of the skin into painted pixels of that part's live sprite.
 * The collider follows a press from frame to frame, finds the cells it passes and clicks them in
 * order on the visual. The visual applies the tool in hand with the picker's colour and gathers
 * the old colours of the cells that really changed, which go to the undo list as one step for each
 * click. LoadSkin has to come first, since painting works on the sprite it makes.
 */
#include "screens/skin_editor/skin_editor_visual.h"

#include <algorithm>

#include "framework/utils/extensions.h"
#include "platform/assets/fields.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui.h"
#include "progression/skins/skin_exporter.h"
#include "screens/skin_editor/color_picker.h"
#include "screens/skin_editor/skin_editor_manager.h"
#include "screens/skin_editor/undo_redo.h"

namespace duskar {
namespace {

/// How far, in screen pixels, the pointer has to move before a stroke paints again.
constexpr float STROKE_STEP_PIXELS = 1;

}  // namespace

void SkinEditorVisual::Describe(Fields<SkinEditorVisual>& fields) {
    fields.Required("spriteEditorCollider", &SkinEditorVisual::_spriteEditorCollider);
    fields.Required("suffix", &SkinEditorVisual::_suffix);
    fields.Required("defaultSkinToEdit", &SkinEditorVisual::_defaultSkinToEdit);
    fields.Required("skinRenderer", &SkinEditorVisual::_skinRenderer);
    fields.Optional("menus", &SkinEditorVisual::_menus);
}

Vec2Int SkinEditorVisual::GridSize() const { return Vec2Int(_loadSprite->Size()); }

std::optional<std::string> SkinEditorVisual::LoadSkin() {
    std::optional<std::string> name;
    SpritePtr source;
    if (skinDataToLoad) {
        source = SkinExporter::ConvertToSprite(
            *_defaultSkinToEdit, SkinExporter::TransformSerialColors(skinDataToLoad->pixels), skinDataToLoad->name);
        // "ROCK_1" gives "ROCK". A name without "_" is kept whole, as find then returns npos.
        name = skinDataToLoad->name.substr(0, skinDataToLoad->name.find('_'));
    } else {
        source = _defaultSkinToEdit->Detached();
    }
    // Painting writes into this sprite's texture, so it gets a copy and not the source.
    _loadSprite = Extensions::Copy(*source, true);
    _skinRenderer->SetSprite(_loadSprite);
    return name;
}

void SkinEditorVisual::PointerClick(Vec2Int cell) {
    if (IsMenuOpen()) return;
    const Mode mode = SkinEditorManager::Instance ? SkinEditorManager::Instance->GetMode() : Mode::Paint;
    PaintStep undo = DoAction(cell, ColorPicker::selectedColor(), mode);
    // A click that changes nothing, such as picking a colour or painting a cell in the colour it
    // has, adds no empty step to the undo list.
    if (!undo.cells.empty() && UndoRedo::instance) UndoRedo::instance->AddUndoAction(std::move(undo));
}

PaintStep SkinEditorVisual::DoAction(Vec2Int cell, Color color, Mode mode) {
    PaintStep undo{this, {}};
    const Color old = GetColor(cell);
    const auto paint = [&](Vec2Int at, Color newColor) {
        const Color before = GetColor(at);
        if (PaintCell(at, newColor)) undo.cells.emplace_back(at, before);
    };
    switch (mode) {
        case Mode::Paint: paint(cell, color); break;
        case Mode::Remove: paint(cell, SkinColors::TRANSPARENT); break;
        case Mode::Fill:
            if (SkinColors::Equal(old, color)) break;
            // The whole region is found before its first cell is painted, so the search meets only
            // the old colours.
            for (const Vec2Int at : FloodFill(cell, old)) paint(at, color);
            break;
        case Mode::PickColor:
            if (!SkinColors::Equal(old, SkinColors::TRANSPARENT) && ColorPicker::instance) {
                ColorPicker::instance->SelectColor(old);
            }
            break;
    }
    return undo;
}

// The step it returns puts back what this one changes, so undo and redo can both go through here:
// a red cell painted blue comes back as that cell with red. Cells that already have the wanted
// colour are left out.
PaintStep SkinEditorVisual::Repaint(const PaintStep& step) {
    PaintStep opposite{this, {}};
    for (const auto& [cell, color] : step.cells) {
        const Color before = GetColor(cell);
        if (PaintCell(cell, color)) opposite.cells.emplace_back(cell, before);
    }
    return opposite;
}

Color SkinEditorVisual::GetColor(Vec2Int cell) const {
    return SkinColors::Normalized(_loadSprite->texture->GetPixel(cell.x, cell.y));
}

// Only cells that share an edge are joined; one that touches the region just at a corner stays
// out.
std::vector<Vec2Int> SkinEditorVisual::FloodFill(Vec2Int cell, Color old) const {
    const Vec2Int size = GridSize();
    std::vector<Vec2Int> region;
    // One flag for each cell, row by row: in a part 8 wide, cell (3, 2) has index 19. A cell can
    // be pending more than once, and its flag keeps it from joining the region twice.
    std::vector<bool> joined(static_cast<size_t>(size.x) * size.y);
    std::vector<Vec2Int> pending{cell};
    while (!pending.empty()) {
        const Vec2Int at = pending.back();
        pending.pop_back();
        // Neighbours are pushed unchecked, so those off the grid are dropped here, before an index
        // is worked out from them.
        if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) continue;
        const size_t index = static_cast<size_t>(at.y) * size.x + at.x;
        if (joined[index] || !SkinColors::Equal(GetColor(at), old)) continue;
        joined[index] = true;
        region.push_back(at);
        // Pushed in reverse, so that right, left, up and down are searched in that order.
        for (const Vec2Int step : {Vec2Int(0, -1), Vec2Int(0, 1), Vec2Int(-1, 0), Vec2Int(1, 0)}) {
            pending.push_back(at + step);
        }
    }
    return region;
}

bool SkinEditorVisual::PaintCell(Vec2Int cell, Color color) {
    const Vec2Int size = GridSize();
    if (cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y) return false;
    if (SkinColors::Equal(GetColor(cell), color)) return false;
    _loadSprite->texture->SetPixel(cell.x, cell.y, color);
    return true;
}

bool SkinEditorVisual::IsMenuOpen() const {
    return std::ranges::any_of(_menus, [](const Ref<Object>& menu) { return menu && menu->IsActive(); });
}

void SpriteEditorCollider::Describe(Fields<SpriteEditorCollider>& fields) {
    fields.Required("skinEditorVisual", &SpriteEditorCollider::_skinEditorVisual);
    fields.Required("leftDown", &SpriteEditorCollider::_leftDown);
    fields.Required("rightUp", &SpriteEditorCollider::_rightUp);
    fields.Required("col", &SpriteEditorCollider::_col);
}

void SpriteEditorCollider::Update() {
    const ButtonState pointer = Input::PointerButton();
    // Only the press is tested against the UI, so a stroke begun on the picture goes on when the
    // pointer passes over a button.
    if (!_isTouching) {
        // The press only starts the stroke, which paints from the next frame on.
        if (!pointer.pressed || UI::IsPointerOverUI()) return;
        _isTouching = true;
        _lastCell.reset();
        return;
    }
    if (!pointer.held) {
        _isTouching = false;
        return;
    }
    Stroke();
}

void SpriteEditorCollider::Stroke() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec2 screen = Input::PointerPosition();
    const Vec2 world = camera->ScreenToWorld(screen);
    const std::vector<Ref<Collider>> hits = Physics::OverlapPoint(world);
    if (std::ranges::find(hits, Ref<Collider>(_col)) == hits.end()) {
        // Back over the part, the stroke goes on from where it comes in, not across what lies outside.
        _lastCell.reset();
        return;
    }
    const Vec2Int cell = CellAt(world);
    if (!_lastCell || *_lastCell == cell) {
        // The first cell of a stroke too waits for the pointer to move from where the last stroke ended.
        if (Distance(screen, _touchPos) > STROKE_STEP_PIXELS) _skinEditorVisual->PointerClick(cell);
    } else {
        // A quick stroke crosses several cells between two frames: each of them is pressed, in order.
        for (const Vec2Int crossed : CellsBetween(*_lastCell, cell)) _skinEditorVisual->PointerClick(crossed);
    }
    _lastCell = cell;
    // Renewed in each frame over the part and kept after the stroke ends, so the distance above is
    // measured from the last such frame.
    _touchPos = screen;
}

// The first cell is left out, as the frame before dealt with it, and the last is included. From
// (0, 0) to (4, 2) takes 4 steps: (1, 1), (2, 1), (3, 2) and (4, 2), with halves rounded away from
// zero. Equal cells take no steps, so nothing is divided by 0.
std::vector<Vec2Int> SpriteEditorCollider::CellsBetween(Vec2Int from, Vec2Int to) {
    std::vector<Vec2Int> cells;
    const Vec2Int delta = to - from;
    const int steps = std::max(std::abs(delta.x), std::abs(delta.y));
    for (int step = 1; step <= steps; ++step) {
        const Vec2 along = Vec2(from) + Vec2(delta) * (static_cast<float>(step) / static_cast<float>(steps));
        cells.emplace_back(static_cast<int>(std::round(along.x)), static_cast<int>(std::round(along.y)));
    }
    return cells;
}

Vec2Int SpriteEditorCollider::CellAt(Vec2 worldPoint) const {
    const Vec2 from = _leftDown->Position();
    const Vec2 to = _rightUp->Position();
    const auto along = [](float point, float low, float high) {
        // Two corners on one line would mean a division by zero, so every point then counts as at
        // the start.
        return high == low ? 0.0f : std::clamp((point - low) / (high - low), 0.0f, 1.0f);
    };
    const float u = along(worldPoint.x, from.x, to.x);
    const float v = along(worldPoint.y, from.y, to.y);
    // On the far edge u is 1 and the product is GRID_WIDTH, one past the last column, so it is
    // held back by one.
    return {std::min(static_cast<int>(u * GRID_WIDTH), GRID_WIDTH - 1),
            std::min(static_cast<int>(v * GRID_HEIGHT), GRID_HEIGHT - 1)};
}

}  // namespace duskar
