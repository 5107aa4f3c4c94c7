#include "platform/navigation/nav_surface.h"

#include "platform/assets/fields.h"
#include "platform/navigation/nav_modifier.h"
#include "platform/scene/scenes.h"

namespace duskar {
namespace {

constexpr size_t TILES_PER_FRAME = 4;

}  // namespace

void NavSurface::Describe(Fields<NavSurface>& fields) {
    fields.Optional("roots", &NavSurface::_roots);
    fields.Optional("agentRadius", &NavSurface::_agentRadius);
    fields.Optional("defaultArea", &NavSurface::_defaultArea);
}

std::optional<Vec2> NavSurface::SamplePosition(Vec2 position, float maxDistance) {
    const std::optional<NavPoint> nearest = Current ? Current->Mesh().Nearest(position, maxDistance) : std::nullopt;
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

void NavSurface::Build() {
    BuildAsync();
    Mesh().Update();
}

void NavSurface::BuildAsync() {
    for (const Collected& source : std::exchange(_collected, {})) Mesh().RemoveSource(source.id);
    for (const Ref<Object>& root : _roots.empty() ? Scenes::Roots() : _roots) {
        if (!root || !root->IsActive()) continue;
        for (const Ref<NavModifier>& modifier : root->GetComponentsInChildren<NavModifier>()) {
            if (!modifier->IsEnabled() || modifier->GetObject().IsBeingDestroyed()) continue;
            const bool walkable = modifier->Area().value_or(_defaultArea) == NavArea::Walkable;
            _collected.push_back({&modifier->GetObject(), Mesh().AddSource({modifier->Rectangles(), walkable})});
        }
    }
}

bool NavSurface::RemoveSource(const Object& object) {
    const auto isUnderObject = [&](const Collected& source) { return source.object && source.object->IsUnder(object); };
    for (const Collected& source : _collected) {
        if (isUnderObject(source)) Mesh().RemoveSource(source.id);
    }
    return std::erase_if(_collected, isUnderObject) > 0;
}

NavMesh& NavSurface::Mesh() {
    if (!_mesh) _mesh = std::make_unique<NavMesh>(_agentRadius);
    return *_mesh;
}

void NavSurface::OnCreate() { Current = this; }

void NavSurface::Update() { Mesh().Update(TILES_PER_FRAME); }

}  // namespace duskar
