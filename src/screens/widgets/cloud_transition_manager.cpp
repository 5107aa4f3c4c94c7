/*
 * Moves the curtain's rectangle with a tween and shows it through the canvas. ShowClouds enables
 * the canvas, replaces any running movement, and leaves the hiding and the callback to the tween's
 * end. ForceHideClouds sets the end state of the opening movement without a tween.
 */
#include "screens/widgets/cloud_transition_manager.h"

#include "framework/utils/rects.h"
#include "platform/assets/fields.h"
#include "platform/ui/canvas.h"

namespace duskar {

void CloudTransitionManager::CloudTransition::Describe(Fields<CloudTransition>& fields) {
    fields.Required("cloudHeight", &CloudTransition::cloudHeight);
    fields.Required("cloudYPosition", &CloudTransition::cloudYPosition);
    fields.Required("transitionDuration", &CloudTransition::transitionDuration);
}

void CloudTransitionManager::Describe(Fields<CloudTransitionManager>& fields) {
    fields.Required("showCloudTransition", &CloudTransitionManager::_showCloudTransition);
    fields.Required("hideCloudTransition", &CloudTransitionManager::_hideCloudTransition);
    fields.Optional("startCloudsDown", &CloudTransitionManager::_startCloudsDown);
}

void CloudTransitionManager::Start() {
    // A movement begun before Start is left alone; hiding here would take it out of sight.
    if (_startCloudsDown && !_movement.IsActive()) ForceHideClouds();
}

void CloudTransitionManager::ShowClouds(bool showClouds, bool disableOnComplete, std::function<void()> endCallback) {
    SetVisible(true);
    GetObject().SetActive(true);
    OnShowClouds.Raise(showClouds);

    // Two tweens would otherwise pull the same rectangle to different ends.
    _movement.Kill();
    _movement = CreateCloudTransition(showClouds ? _showCloudTransition : _hideCloudTransition);
    _movement.OnComplete([this, showClouds, disableOnComplete, endCallback = std::move(endCallback)] {
        // Hidden before the callback runs, so that a callback which closes the curtain again is
        // not undone. Without a callback, `disableOnComplete` has no effect.
        if (!showClouds) SetVisible(false);
        if (!endCallback) return;
        endCallback();
        // A movement that the callback has started stays in sight.
        if (disableOnComplete && !_movement.IsActive()) SetVisible(false);
    });
}

void CloudTransitionManager::ForceHideClouds() {
    RectTransform& clouds = RectTransform::Of(GetObject());
    clouds.SetSizeDelta({0, _hideCloudTransition.cloudHeight});
    clouds.SetAnchoredPosition({0, _hideCloudTransition.cloudYPosition});
    SetVisible(false);
}

// Stays true during the opening movement too, until its end disables the canvas.
bool CloudTransitionManager::IsShowingClouds() const { return GetComponent<Canvas>()->IsEnabled(); }

void CloudTransitionManager::SetVisible(bool visible) { GetComponent<Canvas>()->SetEnabled(visible); }

Tween CloudTransitionManager::CreateCloudTransition(const CloudTransition& transition) {
    RectTransform& clouds = RectTransform::Of(GetObject());
    const float seconds = transition.transitionDuration;
    // The joined move runs alongside the resize, so the whole takes one `transitionDuration`, not
    // two. Real time keeps it going while game time is stopped.
    return Tweens::Sequence(*this)
        .Append(Tweens::Property(clouds, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta,
                                 Vec2(0, transition.cloudHeight), seconds))
        .Join(UtilsClass::DOMoveRect(clouds, Vec2(0, transition.cloudYPosition), seconds))
        .SetRealTime();
}

}  // namespace duskar
