#pragma once

#include "platform/core/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace duskar {

class SpriteRenderer;

/// A pooled piece of debris. It hops to the floor and fades away.
class DestroyableParticle : public Component {
public:
    static void Describe(Fields<DestroyableParticle>& fields);

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void OnSetItem(Vec2 endPosition, SpritePtr sprite);
    void Release();

private:
    Routine IMoveToFloor(Vec2 endPosition);

    /// Hops a second.
    float _speedToFloor = 2.69f;
    Ref<SpriteRenderer> _particleSpriteRenderer;

    Color _initialColor;
    float _currentTimer = 0;
    /// It has landed.
    bool _isReleasing = false;
};

}  // namespace duskar
