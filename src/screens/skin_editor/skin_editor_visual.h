#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "progression/skins/skin_data.h"

namespace duskar {

class BoxCollider;
class SkinEditorVisual;
class SpriteEditorCollider;
class SpriteRenderer;
enum class Mode;

/// The colours that one step of the history puts back, cell by cell, on one part.
struct PaintStep {
    Ref<SkinEditorVisual> part;
    std::vector<std::pair<Vec2Int, Color>> cells;
};

/// One part of the skin being painted, body or foot: the picture, painted on a texture of its own.
class SkinEditorVisual : public Component {
public:
    static void Describe(Fields<SkinEditorVisual>& fields);

    void OnCreate() override { skinDataToLoad.reset(); }

    /// Builds the part from the record to load, or else from the default part. Gives the record's name, up to its
    /// first "_", when there was one.
    std::optional<std::string> LoadSkin();
    /// The picture being painted, over its own texture of the part's size.
    const SpritePtr& LoadSprite() const { return _loadSprite; }
    const std::string& Suffix() const { return _suffix; }
    const SpritePtr& DefaultSkinToEdit() const { return _defaultSkinToEdit; }
    Vec2Int GridSize() const;

    /// A press of the pointer on a cell, as a new edit with the tool and colour chosen. Ignored while a menu is open.
    void PointerClick(Vec2Int cell);
    /// What the tool does at the cell, and the step that undoes it. The step is empty when nothing changed.
    PaintStep DoAction(Vec2Int cell, Color color, Mode mode);
    /// Puts the step's colours on, and gives the step that takes them off again.
    PaintStep Repaint(const PaintStep& step);

    /// Transparent reads as (0, 0, 0, 0) whatever its channels hold.
    Color GetColor(Vec2Int cell) const;
    /// The cells of the colour `old` that join the cell by their sides, in the order in which they are found.
    std::vector<Vec2Int> FloodFill(Vec2Int cell, Color old) const;

    std::optional<SkinData> skinDataToLoad;

private:
    /// Whether the cell changed.
    bool PaintCell(Vec2Int cell, Color color);
    bool IsMenuOpen() const;

    Ref<SpriteEditorCollider> _spriteEditorCollider;
    std::string _suffix;
    SpritePtr _defaultSkinToEdit;
    Ref<SpriteRenderer> _skinRenderer;
    std::vector<Ref<Object>> _menus;
    SpritePtr _loadSprite;
};

/// Turns the pointer's strokes over one part into presses on its cells: one cell at the press, then, in each frame in
/// which the pointer has moved by more than a screen pixel, every cell that it crossed since the frame before.
class SpriteEditorCollider : public Component {
public:
    static constexpr int GRID_WIDTH = 36;
    static constexpr int GRID_HEIGHT = 48;

    static void Describe(Fields<SpriteEditorCollider>& fields);

    void Update() override;

    /// The cell under a point of the world; on the right or top edge, the last one.
    Vec2Int CellAt(Vec2 worldPoint) const;
    /// The cells of a line from one cell to another, each touching the one before by a side or a corner; without the
    /// first, with the last.
    static std::vector<Vec2Int> CellsBetween(Vec2Int from, Vec2Int to);

private:
    /// Presses the cell under the pointer when it is over this part and has moved more than a pixel, in each frame
    /// after the press while the button is held.
    void Stroke();

    Ref<SkinEditorVisual> _skinEditorVisual;
    Ref<Object> _leftDown;
    Ref<Object> _rightUp;
    Ref<BoxCollider> _col;
    Vec2 _touchPos{0};
    /// The cell that the stroke last pressed on this part, while it goes on over it.
    std::optional<Vec2Int> _lastCell;
    bool _isTouching = false;
};

}  // namespace duskar
