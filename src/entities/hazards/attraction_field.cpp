#include "entities/hazards/attraction_field.h"

#include "dungeon/flow/game_manager.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "platform/assets/fields.h"
#include "platform/physics/physics.h"

namespace duskar {
namespace {

/// Nearer than this, the entity is left where it is rather than shaken about the middle.
constexpr float DEAD_CENTRE = 0.3f;

}  // namespace

void AttractionField::Describe(Fields<AttractionField>& fields) {
    fields.Required("layers", &AttractionField::_layers);
    fields.Optional("radius", &AttractionField::_radius);
    fields.Optional("edgeSpeed", &AttractionField::_edgeSpeed);
    fields.Optional("centreSpeed", &AttractionField::_centreSpeed);
}

void AttractionField::OnEnable() { StartRoutine(IPull()); }

// Not while the game stands still, nor on the dead. After each step, so that the entity's own walking for that step has
// been done, and whatever the order of components.
Routine AttractionField::IPull() {
    for (;;) {
        co_await PhysicsStep();
        if (GameManager::Instance && GameManager::Instance->GameLogicStopped()) continue;
        const Vec2 centre = Position();
        for (const Ref<Entity>& entity : Caught()) {
            const Vec2 offset = centre - entity->Position();
            const float distance = Length(offset);
            if (distance < DEAD_CENTRE) continue;
            const float speed = Lerp(_centreSpeed, _edgeSpeed, std::min(distance / _radius, 1.0f));
            const float step = std::min(speed * Time::Delta(), distance - DEAD_CENTRE);
            entity->GetObject().SetPosition(entity->Position() + offset / distance * step);
        }
    }
}

std::vector<Ref<Entity>> AttractionField::Caught() const {
    std::vector<Ref<Entity>> entities;
    for (const Ref<Collider>& collider : Physics::OverlapCircle(Position(), _radius, _layers)) {
        const Ref<Entity> entity = collider->GetObject().GetComponentInParent<Entity>();
        if (!entity || entity->IsDashed() || entity->GetHealthSystem()->IsDead()) continue;
        if (std::ranges::find(entities, entity) == entities.end()) entities.push_back(entity);
    }
    return entities;
}

}  // namespace duskar
