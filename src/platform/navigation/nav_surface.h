#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/navigation/nav_mesh.h"
#include "platform/scene/component.h"

namespace duskar {

enum class NavArea { Walkable, NotWalkable };

/// The scene's navigation mesh. A build collects the active `NavModifier`s under the roots, and remembers them, so
/// that one can be taken out later at the cost of the ground around it only.
///
/// Fields: `roots` (without any, the whole scene), `agentRadius` (0.375), `defaultArea` (NotWalkable).
class NavSurface : public Component {
public:
    static void Describe(Fields<NavSurface>& fields);

    /// The surface that agents, obstacles and `SamplePosition` use.
    static inline Ref<NavSurface> Current;

    /// The walkable point nearest to `position`, if there is one within `maxDistance`.
    static std::optional<Vec2> SamplePosition(Vec2 position, float maxDistance);

    void SetRoots(std::vector<Ref<Object>> roots) { _roots = std::move(roots); }
    void Build();
    /// Spreads the work over the next frames. A query that comes sooner finishes it.
    void BuildAsync();
    /// Takes out what was collected from the object and those under it. False when there was nothing.
    bool RemoveSource(const Object& object);

    NavMesh& Mesh();

    void OnCreate() override;
    void Update() override;

private:
    struct Collected {
        Ref<Object> object;
        NavMesh::SourceId id;
    };

    std::vector<Ref<Object>> _roots;
    float _agentRadius = 0.375f;
    NavArea _defaultArea = NavArea::NotWalkable;

    std::unique_ptr<NavMesh> _mesh;
    std::vector<Collected> _collected;
};

}  // namespace duskar
