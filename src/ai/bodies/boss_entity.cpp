#include "ai/bodies/boss_entity.h"

#include "dungeon/rooms/dungeon_handler.h"
#include "entities/health/health_system.h"
#include "screens/boss/boss_manager_ui.h"

namespace duskar {
namespace {

void HideBars() {
    if (BossManagerUI::Instance) BossManagerUI::Instance->DisableEntity();
}

}  // namespace

void BossEntity::OnEnable() {
    // In a dungeon, its room introduces it when the player walks in.
    if (!DungeonHandler::Instance) BossManagerUI::Instance->SetEntity(*this);
    GetHealthSystem()->SetInvulnerable(true);
}

void BossEntity::OnDisable() {
    Bot::OnDisable();
    HideBars();
}

void BossEntity::OnDestroy() { HideBars(); }

}  // namespace duskar
