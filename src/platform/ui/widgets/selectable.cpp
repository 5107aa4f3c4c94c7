/*
 * Keeps four flags, for hovered, pressed, held down and selected, and has `RefreshLook` derive the
 * image's look from them whenever one changes through a handler or setter. `UI` owns the
 * selection: `Select` and `OnMove` ask it for a change, and `_isSelected` follows in `OnSelect`
 * and `OnDeselect`. Enabling and disabling bring that flag back in line with what is shown.
 */
#include "platform/ui/widgets/selectable.h"

#include "platform/assets/fields.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui.h"

namespace duskar {
namespace {

struct Look {
    const char* suffix;
    /// For an image that has no sprite with the suffix.
    Color fallbackTint;
    Color tint{};
};

constexpr Look NORMAL{"", Color::White()};
constexpr Look HOVER{"_hover", {1, 0.96f, 0.8f, 1}};
constexpr Look SELECTED{"_selected", {1, 0.88f, 0.5f, 1}};
constexpr Look PRESSED{"_pressed", {0.75f, 0.75f, 0.75f, 1}};
constexpr Look DISABLED{"_disabled", {0.6f, 0.6f, 0.65f, 1}};
// Keeps the selected sprite, so that the player still sees where the selection is, and adds the
// disabled colour as a tint.
constexpr Look SELECTED_DISABLED{SELECTED.suffix, SELECTED.fallbackTint, DISABLED.fallbackTint};

/// Bounds the walk past hidden neighbours, which may form a ring.
constexpr int MAX_SKIPPED_NEIGHBOURS = 64;

}  // namespace

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Optional("interactable", &Selectable::_interactable);
    fields.Optional("showsState", &Selectable::_showsState);
    fields.Optional("targetImage", &Selectable::_targetImage);
    fields.Optional("navigation", &Selectable::_navigation);
    fields.Optional("left", &Selectable::AuthorNeighbour<MoveDirection::Left>);
    fields.Optional("right", &Selectable::AuthorNeighbour<MoveDirection::Right>);
    fields.Optional("up", &Selectable::AuthorNeighbour<MoveDirection::Up>);
    fields.Optional("down", &Selectable::AuthorNeighbour<MoveDirection::Down>);
    fields.Action("Select", &Selectable::Select);
    fields.Action("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::OnEnable() {
    // The object may have been selected while this was disabled, when `OnDisable` had cleared the
    // flag.
    if (UI::Selected() == &GetObject()) OnSelect();
    RefreshLook();
}

void Selectable::OnDisable() {
    _isHovered = _isPressed = false;
    if (_isSelected) OnDeselect();
}

bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    for (const Object* object = &GetObject(); object; object = object->RawParent()) {
        const auto group = object->GetComponent<CanvasGroup>();
        // One group that is switched off is enough, at any height, starting with the control's own
        // object. A group component that is itself disabled has no say.
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return true;
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    RefreshLook();
}

void Selectable::SetHeldDown(bool held) {
    _isHeldDown = held;
    RefreshLook();
}

void Selectable::Select() { UI::Select(&GetObject()); }

void Selectable::SetNeighbour(MoveDirection direction, Ref<Selectable> neighbour) {
    _neighbours[static_cast<int>(direction)] = std::move(neighbour);
}

Ref<Image> Selectable::TargetImage() const { return _targetImage ? _targetImage : GetComponent<Image>(); }

void Selectable::SetDefaultTargetImage(Ref<Image> image) {
    if (!_targetImage) _targetImage = std::move(image);
}

void Selectable::RefreshLook() {
    const Ref<Image> image = TargetImage();
    if (!image || !_showsState) return;
    // Later tests override earlier ones. A control that is hovered, selected and pressed looks
    // pressed, but if the pointer slides off it looks selected again. Being held down comes last
    // and beats even the disabled look.
    Look look = NORMAL;
    if (_isHovered) look = HOVER;
    if (_isSelected) look = SELECTED;
    if (_isPressed && _isHovered) look = PRESSED;
    if (!IsInteractable()) look = _isSelected ? SELECTED_DISABLED : DISABLED;
    if (_isHeldDown) look = PRESSED;
    image->SetVariant(look.suffix, look.fallbackTint, look.tint);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _isHovered = true;
    RefreshLook();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _isHovered = false;
    RefreshLook();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    _isPressed = true;
    // A touch shows the press but leaves the selection where it is.
    if (event.IsMouse() && IsNavigable()) Select();
    RefreshLook();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _isPressed = false;
    RefreshLook();
}

void Selectable::OnSelect() {
    _isSelected = true;
    RefreshLook();
}

void Selectable::OnDeselect() {
    _isSelected = false;
    RefreshLook();
}

void Selectable::OnMove(MoveDirection direction) {
    if (_navigation == NavigationMode::None) return;
    Ref<Selectable> next = Neighbour(direction);
    for (int skipped = 0; next && !next->IsActiveAndEnabled(); ++skipped) {
        // Keeps going the same way: if B is hidden between A and C, a move from A lands on C.
        // After 64 such steps it gives up with null, which ends the loop even in a ring.
        next = skipped < MAX_SKIPPED_NEIGHBOURS ? next->Neighbour(direction) : nullptr;
    }
    // Reached with null when no neighbour was given or none of them is enabled. In `Explicit` mode
    // the selection then stays put.
    if (!next && _navigation == NavigationMode::Automatic) next = FindNeighbour(*this, direction);
    if (next) next->Select();
}

}  // namespace duskar
