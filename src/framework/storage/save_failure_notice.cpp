#include "framework/storage/save_failure_notice.h"

#include "framework/long_lived.h"
#include "platform/assets/fields.h"
#include "platform/storage/file_writer.h"

namespace duskar {
namespace {

/// Long enough to read twice, and then out of the way.
constexpr float SHOWN_SECONDS = 8;

}  // namespace

void SaveFailureNotice::Describe(Fields<SaveFailureNotice>& fields) {
    fields.Required("notice", &SaveFailureNotice::_notice);
}

void SaveFailureNotice::OnCreate() {
    if (!KeepFirstInstance(instance, this)) return;
    _notice->SetActive(false);
}

void SaveFailureNotice::Update() {
    if (_shown || !System::Get<FileWriter>().HasFailed()) return;
    _shown = true;
    StartRoutine(IShow());
}

Routine SaveFailureNotice::IShow() {
    _notice->SetActive(true);
    // On the wall clock, since the game may be paused meanwhile.
    co_await RealSeconds(SHOWN_SECONDS);
    _notice->SetActive(false);
}

}  // namespace duskar
