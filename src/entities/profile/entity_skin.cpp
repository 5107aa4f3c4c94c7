/*
 * Both ways of dressing an entity, from a shared record or from painted skin data, end in Show,
 * which writes the sprites. Only the record is remembered.
 */
#include "entities/profile/entity_skin.h"

#include "platform/assets/fields.h"
#include "platform/render/sprite_renderer.h"
#include "progression/skins/entity_skin_data.h"

namespace duskar {

void EntitySkinSO::Describe(Fields<EntitySkinSO>& fields) {
    fields.Optional("entityBodySprite", &EntitySkinSO::entityBodySprite);
    fields.Optional("entityFootSprite", &EntitySkinSO::entityFootSprite);
}

void EntitySkin::Describe(Fields<EntitySkin>& fields) {
    fields.Optional("bodySpriteRenderer", &EntitySkin::_bodySpriteRenderer);
    fields.Optional("footSpriteRenderers", &EntitySkin::_footSpriteRenderers);
}

// Null forgets the record but leaves the last sprites showing. Wearing the same record again
// redraws it, which replaces a painted skin.
void EntitySkin::SetEntitySkinSO(const EntitySkinSO* record) {
    _entitySkinSO = record;
    if (record) Show(record->entityBodySprite, record->entityFootSprite);
}

void EntitySkin::SetSkin(const EntitySkinData& skinData) { Show(skinData.entityBodySprite, skinData.entityFootSprite); }

void EntitySkin::Show(const SpritePtr& body, const SpritePtr& foot) {
    // Without a body renderer the feet stay untouched too.
    if (!_bodySpriteRenderer) return;
    _bodySpriteRenderer->SetSprite(body);
    for (const Ref<SpriteRenderer>& renderer : _footSpriteRenderers) renderer->SetSprite(foot);
}

}  // namespace duskar
