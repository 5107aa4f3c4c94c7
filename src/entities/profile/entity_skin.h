#pragma once

#include "framework/utils/visualizer_so.h"
#include "platform/scene/component.h"

namespace duskar {

class SpriteRenderer;
struct EntitySkinData;

/// A look: a body, and a foot that is drawn twice.
class EntitySkinSO : public VisualizerSO {
public:
    static void Describe(Fields<EntitySkinSO>& fields);

    SpritePtr VisualizeSprite() const override { return entityBodySprite; }

    SpritePtr entityBodySprite;
    SpritePtr entityFootSprite;
};

/// Puts a look on an entity's renderers.
class EntitySkin : public Component {
public:
    static void Describe(Fields<EntitySkin>& fields);

    const EntitySkinSO* GetEntitySkinSO() const { return _entitySkinSO; }
    void SetEntitySkinSO(const EntitySkinSO* record);
    bool SameSkin(const EntitySkinSO* record) const { return _entitySkinSO == record; }
    /// Shows a skin that the player painted over the record, which stays the one worn.
    void SetSkin(const EntitySkinData& skinData);

private:
    void Show(const SpritePtr& body, const SpritePtr& foot);

    const EntitySkinSO* _entitySkinSO = nullptr;
    Ref<SpriteRenderer> _bodySpriteRenderer;
    std::vector<Ref<SpriteRenderer>> _footSpriteRenderers;
};

}  // namespace duskar
