#include "platform/tween/tween_player.h"

#include <limits>

#include "platform/core/guarded.h"
#include "platform/core/time.h"

namespace duskar {
namespace {

/// Keeps rounding from costing a frame when a tween is a whole number of frames long.
constexpr double TIME_TOLERANCE = 1e-5;

/// Takes a copy, since a callback may replace itself.
void Call(const TweenState& tween, std::function<void()> callback) {
    if (callback) Guarded(tween.target.Get(), callback);
}

}  // namespace

double TweenState::Length() const {
    return loops == Tween::FOREVER ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void TweenState::AddPart(double start, std::shared_ptr<TweenState> tween) {
    tween->nested = true;
    duration = std::max(duration, start + tween->Length());
    parts.insert(std::ranges::upper_bound(parts, start, {}, &Part::start), {start, std::move(tween)});
}

void TweenState::Seek(double time) {
    const bool finished = time + TIME_TOLERANCE >= Length();
    if (!IsActive() || (!started && time < delay && !finished)) return;

    const double played = finished ? duration * loops : std::max(time - delay, 0.0);
    if (time < delay && !finished) {
        // A sequence has gone back to before this part.
        if (std::exchange(shownTime, -1) >= 0) ShowLoop(shownLoop = 0, -1);
        return;
    }
    if (std::exchange(shownTime, played) == played) return;

    if (!std::exchange(started, true)) {
        Call(*this, onStart);
        if (begin) begin();
    }

    const auto loop = finished ? loops - 1 : duration > 0 ? static_cast<int64_t>(played / duration) : 0;
    if (loop > shownLoop && !parts.empty()) {
        ShowLoop(shownLoop, duration);
        if (loopType == LoopType::Restart) ShowMoment(-1);
    }
    shownLoop = loop;
    ShowLoop(loop, finished ? duration : loop == 0 ? played : played - static_cast<double>(loop) * duration);
    if (!ended) Call(*this, onUpdate);

    if (!finished || ended) return;
    if (!nested) End();
    Call(*this, onComplete);
}

void TweenState::ShowLoop(int64_t loop, double timeInLoop) {
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    ShowMoment(backwards ? duration - timeInLoop : timeInLoop);
}

void TweenState::ShowMoment(double time) {
    if (apply && IsActive()) apply(Eased(ease, time < 0 ? 0 : duration > 0 ? static_cast<float>(time / duration) : 1));

    // Parts that lie ahead are undone last first, so that the earliest one's start value is what stays.
    const std::vector<Part> current = parts;  // a callback may add more
    for (auto part = current.rbegin(); part != current.rend() && part->start > time; ++part) part->tween->Seek(-1);
    for (const Part& part : current) {
        if (part.start <= time) part.tween->Seek(time - part.start);
    }
}

void TweenState::End() {
    ended = true;
    for (const Part& part : parts) part.tween->End();
}

void TweenPlayer::KillAll(const Tracked& target) {
    for (const auto& tween : _tweens) {
        if (tween->target == &target) tween->End();
    }
}

void TweenPlayer::Update() {
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (!tween.target) tween.End();
        if (tween.ended || tween.nested || tween.paused) continue;

        tween.elapsed += tween.realTime ? Time::RealDelta() : Time::Delta();
        try {
            tween.Seek(tween.elapsed);
        } catch (const std::exception& exception) {
            ReportException(tween.target.Get(), exception);
            tween.End();
        }
    }
    // A handle that is kept must not keep what the callbacks captured.
    for (const auto& tween : _tweens) {
        if (tween->ended) *tween = TweenState{.ended = true};
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->ended; });
}

}  // namespace duskar
