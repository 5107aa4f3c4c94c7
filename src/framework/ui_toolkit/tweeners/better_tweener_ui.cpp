/*
 * Builds the tweens for a list of presets and can start another tweener when a show ends. The
 * base's Show and Disable call Play and keep what it returns, and Play makes and starts a
 * TweenStep for each entry. The order of that result matters, since its last tween carries the
 * completion callback.
 */
#include "framework/ui_toolkit/tweeners/better_tweener_ui.h"

#include "framework/ui_toolkit/tweeners/tween_step.h"
#include "platform/assets/fields.h"

namespace duskar::Varnis {

void BetterTweenerUI::AnimationData::Describe(Fields<AnimationData>& fields) {
    fields.Optional("objectToAnimate", &AnimationData::objectToAnimate);
    fields.Required("presetTweener", &AnimationData::presetTweener);
}

void BetterTweenerUI::Describe(Fields<BetterTweenerUI>& fields) {
    TweenerUIBase::Describe(fields);
    fields.Optional("sequential", &BetterTweenerUI::_sequential);
    fields.Optional("overrideDuration", &BetterTweenerUI::_overrideDuration);
    fields.Optional("newOverrideDuration", &BetterTweenerUI::_newOverrideDuration);
    fields.Optional("animationDataList", &BetterTweenerUI::_animationDataList);
    fields.Optional("activateTweenerUIOnComplete", &BetterTweenerUI::_activateTweenerUIOnComplete);
    fields.Action("OnClick", &BetterTweenerUI::OnClick);
}

TweenerUIBase& BetterTweenerUI::SetPreset(const PresetTweenerSO* presetTweenerSO) {
    if (_animationDataList.empty()) _animationDataList.emplace_back();
    _animationDataList.front().presetTweener = presetTweenerSO;
    return *this;
}

TweenerUIBase& BetterTweenerUI::Show() {
    // The next tweener is read when the show ends, so one set during the play still counts. With
    // an empty list no tween carries the callback, and the next one is not shown.
    return TweenerUIBase::Show().OnComplete([this] {
        if (_activateTweenerUIOnComplete) _activateTweenerUIOnComplete->Show();
    });
}

std::vector<Tween> BetterTweenerUI::Play(bool hiding) {
    if (_animationDataList.empty()) return {};
    std::vector<Tween> tweens;
    Tween sequence;
    // Goes in front, so that the last step stays at the back. Three steps shown in turn give four
    // tweens, and hidden they give three.
    if (_sequential && !hiding) sequence = tweens.emplace_back(Tweens::Sequence(*this).SetRealTime());
    for (const AnimationData& data : _animationDataList) {
        TweenStep step = TweenStep::Of(ObjectOf(data), data.presetTweener, IsSwapped());
        // Changes the step's own copy, so the shared preset keeps its duration. A shake spends it
        // on each of its three moves: 0.1 makes 0.3 seconds, delays aside.
        if (_overrideDuration) step.preset.duration = _newOverrideDuration;
        // A jump to `from` happens here, as the whole play starts, even for a step that waits its
        // turn.
        tweens.push_back(step.Play().SetRealTime());
        // A shake never waits for its turn.
        if (step.preset.animationType != UIAnimationType::MoveUnits) sequence.Append(tweens.back());
    }
    return tweens;
}

Object& BetterTweenerUI::MainObject() const {
    return _animationDataList.empty() ? GetObject() : ObjectOf(_animationDataList.front());
}

Object& BetterTweenerUI::ObjectOf(const AnimationData& step) const {
    return step.objectToAnimate ? *step.objectToAnimate : GetObject();
}

}  // namespace duskar::Varnis
