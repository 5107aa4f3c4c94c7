#include "services/cross_promotion/skip_button.h"

#include "platform/assets/fields.h"
#include "platform/device/device.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"

namespace duskar {
namespace {

const Color RUNNING_COLOR{0, 0, 0, 1};
const Color RUN_OUT_COLOR{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void SkipButton::Describe(Fields<SkipButton>& fields) {
    fields.Required("bg", &SkipButton::_bg);
    fields.Required("clock", &SkipButton::_clock);
    fields.Required("skipButton", &SkipButton::_skipButton);
}

void SkipButton::SetSkipButton(int time, std::function<void()> callback) {
    GetObject().SetActive(true);
    StopAllRoutines();
    _bg->SetColor(RUNNING_COLOR);
    _skipButton->GetObject().SetActive(false);
    _skipButton->OnClick.Clear();
    _skipButton->OnClick.Subscribe(this, [this, callback = std::move(callback)] {
        callback();
        GetObject().SetActive(false);
    });
    StartRoutine(IRunDown(static_cast<float>(time)));
}

Routine SkipButton::IRunDown(float time) {
    for (float left = time; left >= 0; left -= Time::RealDelta()) {
        _clock->SetFillAmount(left / time);
        co_await NextFrame();
    }
    _clock->SetFillAmount(0);
    _bg->SetColor(RUN_OUT_COLOR);
    _skipButton->GetObject().SetActive(true);
    if (!Device::IsPhone()) _skipButton->Select();
}

}  // namespace duskar
