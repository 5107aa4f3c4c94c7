#pragma once

#include "framework/ui_toolkit/tweeners/tweener_ui_base.h"

namespace duskar::Varnis {

/// Plays a list of presets on real time, and so also while the game is paused. A show plays them in turn unless
/// `sequential` is off; a hide plays them all at once. The last step's end is the end of the play.
///
///     BetterTweenerUI:
///       sequential: false
///       animationDataList:
///         - {presetTweener: records/tweens/FadeIn}                          # on the tweener's own object
///         - {presetTweener: records/tweens/WindowPop, objectToAnimate: Frame}
///
/// Other fields: `overrideDuration` with `newOverrideDuration`, and `activateTweenerUIOnComplete`.
class BetterTweenerUI : public TweenerUIBase {
public:
    struct AnimationData {
        static void Describe(Fields<AnimationData>& fields);

        Ref<Object> objectToAnimate;
        const PresetTweenerSO* presetTweener = nullptr;
    };

    static void Describe(Fields<BetterTweenerUI>& fields);

    /// Of the first step, which is added if there is none.
    TweenerUIBase& SetPreset(const PresetTweenerSO* presetTweenerSO) override;
    TweenerUIBase& Show() override;
    void OnClick() { Show(); }

    /// Shown when a show of this one ends, unless `OnComplete` has replaced that.
    const Ref<BetterTweenerUI>& ActivateTweenerUIOnComplete() const { return _activateTweenerUIOnComplete; }
    void SetActivateTweenerUIOnComplete(Ref<BetterTweenerUI> next) { _activateTweenerUIOnComplete = std::move(next); }

protected:
    std::vector<Tween> Play(bool hiding) override;
    Object& MainObject() const override;

private:
    Object& ObjectOf(const AnimationData& step) const;

    bool _sequential = true;
    bool _overrideDuration = false;
    float _newOverrideDuration = 0;
    std::vector<AnimationData> _animationDataList;
    Ref<BetterTweenerUI> _activateTweenerUIOnComplete;
};

}  // namespace duskar::Varnis
