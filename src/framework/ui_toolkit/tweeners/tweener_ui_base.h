#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace duskar::Varnis {

struct PresetTweenerSO;

using Action = std::function<void()>;

/// Base of the components that show and hide UI by playing presets; a hide is the show with its ends swapped. The
/// operations chain. A new play replaces the one still running, whose callback is dropped; a hide cut short like this
/// gives its swap back.
///
///     tweener->Show().OnComplete([this] { Deal(); });
///     tweener->Disable([this] { _banner->SetActive(false); }).SwapDirection();
///
/// Fields: `showOnEnable`, and `workOnDisable`, which plays `Disable()` when the component is disabled.
class TweenerUIBase : public Component {
public:
    static void Describe(Fields<TweenerUIBase>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }

    virtual TweenerUIBase& SetPreset(const PresetTweenerSO* presetTweenerSO) = 0;

    virtual TweenerUIBase& Show();
    /// Hides, then swaps back and deactivates the tweener's main object.
    TweenerUIBase& Disable();
    /// Hides, then swaps back and deactivates that object.
    TweenerUIBase& Disable(Object& object);
    /// Hides, then calls `action`. Swapping back is up to the caller.
    TweenerUIBase& Disable(Action action);
    TweenerUIBase& SwapDirection();
    /// Replaces what happens when the play started last ends. An endless one never does.
    TweenerUIBase& OnComplete(Action action);

    /// Ends the running play where it stands, without its callback.
    TweenerUIBase& Stop();
    bool IsPlaying() const;

protected:
    /// Starts the tweens of one play. The last one returned carries the callback.
    virtual std::vector<Tween> Play(bool hiding) = 0;
    virtual Object& MainObject() const = 0;

    bool IsSwapped() const { return _swapped; }

private:
    bool _showOnEnable = false;
    bool _workOnDisable = false;

    std::vector<Tween> _tweens;
    bool _swapped = false;
    /// A hide is running whose swap nobody has undone yet.
    bool _owesSwap = false;
};

}  // namespace duskar::Varnis
