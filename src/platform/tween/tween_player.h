#pragma once

#include <vector>

#include "platform/core/system.h"
#include "platform/tween/tween.h"

namespace duskar {

/// A tween, or a sequence of them. It can be put at any moment of its length, which is how a sequence drives its parts.
struct TweenState {
    struct Part {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    Ref<const Tracked> target;
    double duration = 0;  // of one loop
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;

    std::function<void()> begin;
    std::function<void(float)> apply;
    std::vector<Part> parts;  // in order of start
    double lastAppendStart = 0;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    double elapsed = 0;
    double shownTime = -1;  // where `Seek` last put it, after the delay
    int64_t shownLoop = 0;
    bool started = false;
    bool nested = false;
    bool paused = false;
    bool ended = false;

    /// With delay and loops; infinite for an endless tween.
    double Length() const;
    bool IsActive() const { return !ended && target; }
    void AddPart(double start, std::shared_ptr<TweenState> tween);
    void Seek(double time);
    void End();

private:
    void ShowLoop(int64_t loop, double timeInLoop);
    void ShowMoment(double time);
};

/// Advances the tweens, once a frame.
class TweenPlayer : public System {
public:
    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
    void KillAll(const Tracked& target);
    void Update() override;

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;  // those inside sequences too
};

}  // namespace duskar
