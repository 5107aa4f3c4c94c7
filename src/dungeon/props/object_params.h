#pragma once

#include <vector>

#include "framework/utils/visualizer_so.h"
#include "platform/scene/component.h"

namespace duskar {

class AudioClip;
class HealthSystem;
class LootTableSO;
class SpriteRenderer;

/// A kind of prop: its looks, and what it leaves when it breaks.
class ObjectParamsSO : public VisualizerSO {
public:
    static void Describe(Fields<ObjectParamsSO>& fields);

    SpritePtr VisualizeSprite() const override { return objectSkinList.empty() ? nullptr : objectSkinList.front(); }

    std::vector<SpritePtr> objectSkinList;
    /// Each frame is a piece of debris. A kind without any breaks silently and drops nothing.
    SpriteSetPtr objectParticles;
    const LootTableSO* lootTableSO = nullptr;
    const AudioClip* objectDestructionAudio = nullptr;
};

/// Gives a prop one of the current phase's kinds, and plays out that kind's end.
class ObjectParams : public Component {
public:
    static void Describe(Fields<ObjectParams>& fields);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    const ObjectParamsSO* GetObjectParamsSO() const { return _objectParamsSO; }
    /// Shows any one of the kind's looks.
    void SetSkin(const ObjectParamsSO& kind);

private:
    void DrawKind();
    void DestroyableObject_OnDead();

    Ref<SpriteRenderer> _spriteRenderer;
    const ObjectParamsSO* _objectParamsSO = nullptr;
    Ref<HealthSystem> _destroyableObject;
    /// Keeps the authored kind.
    bool _forceObjectParams = false;
};

}  // namespace duskar
