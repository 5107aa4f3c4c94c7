/*
 * Builds the navigation mesh either at scene start, if the flag is set, or on request over a
 * generated level. Both ways end in Finish.
 */
#include "dungeon/generation/navmesh_manager.h"

#include "platform/assets/fields.h"
#include "platform/layout_generator/level_generator.h"
#include "platform/navigation/nav_modifier.h"
#include "platform/scene/scenes.h"

namespace duskar {

void NavmeshManager::Describe(Fields<NavmeshManager>& fields) {
    fields.Optional("generateAtStart", &NavmeshManager::_generateAtStart);
}

void NavmeshManager::OnCreate() {
    Instance = this;
    _surface2D = GetComponent<NavSurface>();
}

void NavmeshManager::Start() {
    if (!_generateAtStart) return;
    _surface2D->BuildAsync();
    Finish();
}

void NavmeshManager::GenerateNavMesh() {
    // The level is looked up by name, so it has to be in the scene before this call.
    Instance->_surface2D->SetRoots({Scenes::FindNamed(LevelGenerator::LEVEL_OBJECT)});
    Instance->_surface2D->Build();
    Instance->Finish();
}

void NavmeshManager::Finish() {
    // Listeners run before the flag is set, so during the first build's event FinishGenerate still
    // answers false.
    OnFinishGenerate.Raise();
    _finishGenerate = true;
}

void NavmeshManager::RemoveSource(const Ref<Object>& source) {
    if (Instance && Instance->_surface2D && source) Instance->_surface2D->RemoveSource(*source);
}

void NavmeshManager::AddForceSource(const Ref<Object>& source) { source->GetOrAddComponent<NavObstacle>(); }

}  // namespace duskar
