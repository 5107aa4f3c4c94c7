#pragma once

#include <optional>
#include <string>
#include <utility>

#include "entities/targeting/selectable.h"
#include "platform/render/sorting.h"

namespace duskar {

class GenericObject;
class SpriteRenderer;
class Text;

/// Base of whatever the player uses by walking up to it. `PlayerInteraction` highlights the nearest, which then shows
/// its name and the input that uses it.
class InteractableObject : public Component, public ISelectable {
public:
    static void Describe(Fields<InteractableObject>& fields);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    Vec2 GetPosition() const override { return Position(); }
    bool CanBeSelected(Entity& selector) const override;
    void OnHighlighted() override;
    void OnStopHiglighted() override;
    /// Uses it.
    virtual void OnSelected(Entity& /*entity*/) {}
    /// Uses it, once, if it is of a kind that needs no button. True when it did.
    bool UseIfNearby(Entity& entity);

    /// Draws it in front of the chest or pedestal that it came from.
    void IncreaseSpriteSortOrder();

protected:
    /// The rich text of the prompt.
    virtual std::string ExtraGlyphText() const;
    virtual void DisplayManager_OnTouchInputChanged(bool touch);
    virtual void LoadingManager_OnGenerate() {}

    /// Writes the name, and the prompt beside it.
    void SetLabel(std::string name);
    /// Back to its pool.
    void Release();

    Ref<SpriteRenderer> _objectSpriteRenderer;
    bool _useWhenNearby = false;
    /// Shown while highlighted. This and the two texts may be empty.
    Ref<Object> _alertContainer;
    Ref<Text> _objectTextMesh;
    Ref<Text> _interactGlyphTextMesh;

private:
    Ref<GenericObject> _genericObject;
    /// The picture's own place in the drawing order, while it is raised.
    std::optional<std::pair<SortingLayer, int>> _ownSorting;
};

}  // namespace duskar
