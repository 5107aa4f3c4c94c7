#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "progression/skins/entity_skin_data.h"

namespace duskar {

/// Keeps the skins that the player has painted.
class CustomSkinLoader : public Component {
public:
    static inline Ref<CustomSkinLoader> Instance;

    void OnCreate() override;

    const std::vector<std::shared_ptr<EntitySkinData>>& CustomSkins() const { return _customSkins; }
    /// Does nothing when that very skin is listed already.
    void Add(const std::shared_ptr<EntitySkinData>& entitySkinData);

private:
    std::vector<std::shared_ptr<EntitySkinData>> _customSkins;
};

}  // namespace duskar
