#pragma once

#include <array>

#include "platform/ui/events/pointer_event.h"
#include "platform/ui/events/selection.h"
#include "platform/ui/rect_transform.h"

namespace duskar {

class Image;

/// How the keyboard and the gamepad get to and from a control.
enum class NavigationMode {
    /// To the neighbour given for a direction, or else to the nearest control that way.
    Automatic,
    /// Only to the neighbours given.
    Explicit,
    /// Never selected by the player: for buttons on the HUD.
    None,
};

/// Base of the controls. It shows its state on an image, `targetImage` or else its object's own, by the sprites named
/// like that image's with `_hover`, `_selected`, `_pressed` and `_disabled` added, or where there are none by a tint.
///
/// Other fields: `interactable`, `showsState` (false leaves the image alone), `navigation`, and the neighbours `left`,
/// `right`, `up` and `down`.
class Selectable : public UIComponent, public IPointerHandler {
public:
    static void Describe(Fields<Selectable>& fields);

    void OnEnable() override;
    void OnDisable() override;

    /// Its own switch is on, as are those of the canvas groups round it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    /// Shows it pressed whatever its state, as while the animation of a click plays.
    void SetHeldDown(bool held);

    bool IsSelected() const { return _isSelected; }
    void Select();

    void SetNavigation(NavigationMode mode) { _navigation = mode; }
    bool IsNavigable() const { return _navigation != NavigationMode::None && IsActiveAndEnabled() && IsInteractable(); }
    Ref<Selectable> Neighbour(MoveDirection direction) const { return _neighbours[static_cast<int>(direction)]; }
    void SetNeighbour(MoveDirection direction, Ref<Selectable> neighbour);

    Ref<Image> TargetImage() const;
    void RefreshLook();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Also when the selected control appears.
    virtual void OnSelect();
    /// Also when the selected control is hidden.
    virtual void OnDeselect();
    virtual void OnMove(MoveDirection direction);
    virtual void OnSubmit() {}

protected:
    void SetDefaultTargetImage(Ref<Image> image);

private:
    template <MoveDirection Direction>
    void AuthorNeighbour(Ref<Selectable> neighbour) {
        SetNeighbour(Direction, std::move(neighbour));
    }

    bool _interactable = true;
    bool _showsState = true;
    Ref<Image> _targetImage;
    NavigationMode _navigation = NavigationMode::Automatic;
    std::array<Ref<Selectable>, 4> _neighbours;

    bool _isHovered = false;
    bool _isPressed = false;
    bool _isHeldDown = false;
    bool _isSelected = false;
};

}  // namespace duskar
