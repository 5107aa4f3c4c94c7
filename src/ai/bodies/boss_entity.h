#pragma once

#include "ai/bodies/bot.h"

namespace duskar {

/// A boss's body. It cannot be hurt until its introduction is over, and takes its health bar along when it goes.
class BossEntity : public Bot {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace duskar
