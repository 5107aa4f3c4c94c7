/*
 * Starts or stops sounds and runs delayed callbacks. The delay lives in a coroutine that the host
 * component runs, so the caller gets a handle back at once.
 */
#include "framework/ui_toolkit/utils/shortcuts.h"

#include "platform/audio/audio_source.h"

namespace duskar::Varnis::Utils::UtilsClass {
namespace {

// The parameters are taken by value because the coroutine outlives the call that made it. An empty
// action is waited for and then skipped.
Routine IDelayedAction(float delay, std::function<void()> action, bool realtime) {
    if (realtime) {
        co_await RealSeconds(delay);
    } else {
        co_await Seconds(delay);
    }
    if (action) action();
}

}  // namespace

void PlaySound(AudioSource& source, bool isActive) { PlaySound(source, source.Clip(), isActive); }

void PlaySound(AudioSource& source, const AudioClip* clip, bool isActive) {
    if (!isActive) return source.Stop();
    // Makes repeated calls harmless, for instance one per frame: the sound is not restarted. A
    // different clip is ignored too until the source falls silent.
    if (source.IsPlaying()) return;
    source.SetClip(clip);
    source.Play();
}

RoutineHandle DelayedAction(Component& host, float delay, std::function<void()> action, bool realtime) {
    return host.StartRoutine(IDelayedAction(delay, std::move(action), realtime));
}

}  // namespace duskar::Varnis::Utils::UtilsClass
