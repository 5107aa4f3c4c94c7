#pragma once

#include "platform/scene/component.h"

namespace duskar {

class NavSurface;

/// Owns the scene's navigation mesh, which is built by the `NavSurface` beside it.
class NavmeshManager : public Component {
public:
    static inline Ref<NavmeshManager> Instance;

    static void Describe(Fields<NavmeshManager>& fields);

    void OnCreate() override;
    void Start() override;

    /// Builds the mesh over the generated level.
    static void GenerateNavMesh();
    /// Frees the ground that the object blocked. Safe while a scene is being torn down.
    static void RemoveSource(const Ref<Object>& source);
    /// Blocks the ground under the object's collider.
    static void AddForceSource(const Ref<Object>& source);

    /// A mesh has been built in this scene.
    bool FinishGenerate() const { return _finishGenerate; }
    Event<> OnFinishGenerate;

private:
    void Finish();

    bool _generateAtStart = false;
    bool _finishGenerate = false;
    Ref<NavSurface> _surface2D;
};

}  // namespace duskar
