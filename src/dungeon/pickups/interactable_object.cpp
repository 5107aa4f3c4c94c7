/*
 * Holds what pick-ups and pedestals share: the subscriptions, the highlight, the label with its
 * prompt, and a temporary raise in the drawing order. An object is used through OnSelected, which
 * is reached either from UseIfNearby, when _useWhenNearby is set, or from a selector that has
 * highlighted it. Objects are pooled, so OnDisable undoes what OnEnable subscribed and puts a
 * raised picture back.
 */
#include "dungeon/pickups/interactable_object.h"

#include "dungeon/generation/loading_manager.h"
#include "framework/display/game_platform.h"
#include "framework/pools/generic_object.h"
#include "platform/assets/fields.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text/text.h"
#include "screens/hud/display_manager.h"

namespace duskar {
namespace {

constexpr const char* RAISED_SORTING_LAYER = "Player";
constexpr int RAISED_SORTING_ORDER = 1;

}  // namespace

void InteractableObject::Describe(Fields<InteractableObject>& fields) {
    fields.Optional("objectSpriteRenderer", &InteractableObject::_objectSpriteRenderer);
    fields.Optional("useWhenNearby", &InteractableObject::_useWhenNearby);
    fields.Optional("alertContainer", &InteractableObject::_alertContainer);
    fields.Optional("objectTextMesh", &InteractableObject::_objectTextMesh);
    fields.Optional("interactGlyphTextMesh", &InteractableObject::_interactGlyphTextMesh);
}

void InteractableObject::OnEnable() {
    if (const auto& loading = LoadingManager::Instance) {
        loading->OnGenerate.Subscribe(this, &InteractableObject::LoadingManager_OnGenerate);
    }
    if (!_genericObject) _genericObject = GetComponent<GenericObject>();
    // The handler below uses the prompt's text without a test, so without that text it is neither
    // called nor subscribed.
    if (!_interactGlyphTextMesh) return;

    DisplayManager_OnTouchInputChanged(GamePlatform::IsMobile());
    if (const auto& display = DisplayManager::Instance) {
        display->OnTouchInputChanged.Subscribe(this, &InteractableObject::DisplayManager_OnTouchInputChanged);
    }
}

// The qualified name bypasses overrides, so a weapon that starts up hides its own container and
// leaves the comparator alone.
void InteractableObject::Start() { InteractableObject::OnStopHiglighted(); }

void InteractableObject::OnDisable() {
    if (LoadingManager::Instance) LoadingManager::Instance->OnGenerate.UnsubscribeAll(this);
    if (DisplayManager::Instance) DisplayManager::Instance->OnTouchInputChanged.UnsubscribeAll(this);

    // The next drop to take this object from its pool may be one that lies among the fighters' feet.
    if (const auto sorting = std::exchange(_ownSorting, {}); sorting && _objectSpriteRenderer) {
        _objectSpriteRenderer->SetSortingLayer(sorting->first);
        _objectSpriteRenderer->SetSortingOrder(sorting->second);
    }
}

bool InteractableObject::CanBeSelected(Entity& /*selector*/) const { return GetObject().IsActive() && !_useWhenNearby; }

bool InteractableObject::UseIfNearby(Entity& entity) {
    // The flag is cleared before OnSelected runs, so a second call, for example while an orb is
    // still in flight, returns false. An inactive object returns before the exchange and keeps its
    // flag. Once the flag is gone, the CanBeSelected of this class would accept an object that is
    // still active, so a kind that outlives its use has to override it.
    if (!GetObject().IsActive() || !std::exchange(_useWhenNearby, false)) return false;
    OnSelected(entity);
    return true;
}

void InteractableObject::OnHighlighted() {
    if (_alertContainer) _alertContainer->SetActive(true);
}

void InteractableObject::OnStopHiglighted() {
    if (_alertContainer) _alertContainer->SetActive(false);
}

void InteractableObject::IncreaseSpriteSortOrder() {
    SpriteRenderer& picture = *_objectSpriteRenderer;
    // Recorded at the first raise alone. A second call would otherwise store the raised place as
    // the picture's own, and OnDisable would restore that.
    if (!_ownSorting) _ownSorting.emplace(picture.GetSortingLayer(), picture.SortingOrder());
    picture.SetSortingLayer(SortingLayer::Named(RAISED_SORTING_LAYER));
    picture.SetSortingOrder(RAISED_SORTING_ORDER);
}

std::string InteractableObject::ExtraGlyphText() const { return R"(<size=250><glyph "Interact"></size>)"; }

void InteractableObject::DisplayManager_OnTouchInputChanged(bool touch) {
    _interactGlyphTextMesh->GetObject().SetActive(!touch);
}

void InteractableObject::SetLabel(std::string name) {
    if (_objectTextMesh) _objectTextMesh->SetText(std::move(name));
    if (_interactGlyphTextMesh) _interactGlyphTextMesh->SetText(ExtraGlyphText());
}

void InteractableObject::Release() { _genericObject->Release(); }

}  // namespace duskar
