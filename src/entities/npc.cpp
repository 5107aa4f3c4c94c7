/*
 * Hands its invulnerability flag, true by default, to the entity's health system when it starts.
 */
#include "entities/npc.h"

#include "entities/health/health_system.h"
#include "platform/assets/fields.h"

namespace duskar {

void NPC::Describe(Fields<NPC>& fields) {
    Entity::Describe(fields);
    fields.Optional("invulnerable", &NPC::_invulnerable);
}

void NPC::Start() { GetHealthSystem()->SetInvulnerable(_invulnerable); }

}  // namespace duskar
