#include "ai/bodies/boss_entity.h"

#include "entities/health/health_system.h"

namespace duskar {

void BossEntity::OnEnable() { GetHealthSystem()->SetInvulnerable(true); }

void BossEntity::OnDisable() { Bot::OnDisable(); }

void BossEntity::OnDestroy() {}

}  // namespace duskar
