#pragma once

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace duskar {

/// Tells the player on screen, once a launch, that progress cannot be saved: a write of a record or of the settings
/// has failed, for want of room or of permission. The writer goes on trying meanwhile, and what it saves at last is
/// all there is.
class SaveFailureNotice : public Component {
public:
    static inline Ref<SaveFailureNotice> instance;

    static void Describe(Fields<SaveFailureNotice>& fields);

    void OnCreate() override;
    void Update() override;

private:
    Routine IShow();

    Ref<Object> _notice;
    bool _shown = false;
};

}  // namespace duskar
