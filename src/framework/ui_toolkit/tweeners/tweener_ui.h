#pragma once

#include "framework/ui_toolkit/tweeners/tweener_ui_base.h"

namespace duskar::Varnis {

/// Plays one preset on scaled time. It scales both ways for `ScaleX` and `ScaleY`, turns by the shortest way, and does
/// not play `MoveUnits`. A move that has no jump to its start is put there at creation.
///
///     TweenerUI: {presetTweener: records/tweens/WindowPop, objectToAnimate: ./Icon, showOnEnable: true}
class TweenerUI : public TweenerUIBase {
public:
    static void Describe(Fields<TweenerUI>& fields);

    void OnCreate() override;

    TweenerUIBase& SetPreset(const PresetTweenerSO* presetTweenerSO) override;
    /// From now on a play sets its end value at once, and calls back in the next update.
    TweenerUI& Instant(bool value = true);
    TweenerUI& ForceReset();

protected:
    std::vector<Tween> Play(bool hiding) override;
    Object& MainObject() const override { return GetObject(); }

private:
    Object& ObjectToAnimate() const { return _objectToAnimate ? *_objectToAnimate : GetObject(); }

    Ref<Object> _objectToAnimate;
    const PresetTweenerSO* _presetTweener = nullptr;
    bool _instant = false;
};

}  // namespace duskar::Varnis
