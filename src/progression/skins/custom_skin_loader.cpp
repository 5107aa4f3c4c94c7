#include "progression/skins/custom_skin_loader.h"

#include <algorithm>

#include "framework/long_lived.h"

namespace duskar {

void CustomSkinLoader::OnCreate() { KeepFirstInstance(Instance, this); }

void CustomSkinLoader::Add(const std::shared_ptr<EntitySkinData>& entitySkinData) {
    if (std::ranges::find(_customSkins, entitySkinData) == _customSkins.end()) _customSkins.push_back(entitySkinData);
}

}  // namespace duskar
