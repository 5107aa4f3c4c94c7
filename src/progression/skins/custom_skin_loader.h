#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "progression/skins/entity_skin_data.h"

namespace duskar {

/// Keeps the skins that the player has painted: those of the skin files, read once when it first runs, and those saved
/// since. They stay in name order, so that the stored index of the skin worn keeps pointing at it.
class CustomSkinLoader : public Component {
public:
    static inline Ref<CustomSkinLoader> Instance;

    static void Describe(Fields<CustomSkinLoader>& fields);

    void OnCreate() override;
    void Start() override;

    /// Empty until the files have been read.
    const std::vector<std::shared_ptr<EntitySkinData>>& CustomSkins() const { return _customSkins; }
    /// Lists a skin in its place by name, in place of one of the same name. Does nothing when that very skin is listed
    /// already. When the skin worn moves down the list, the stored index follows it.
    void Add(const std::shared_ptr<EntitySkinData>& entitySkinData);

    /// What a skin shows of a part it lacks, and what gives each part its size.
    const SpritePtr& DefaultBodySprite() const { return _defaultBodySprite; }
    const SpritePtr& DefaultFootSprite() const { return _defaultFootSprite; }

private:
    std::vector<std::shared_ptr<EntitySkinData>> _customSkins;
    SpritePtr _defaultBodySprite;
    SpritePtr _defaultFootSprite;
};

}  // namespace duskar
