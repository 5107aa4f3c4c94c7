#pragma once

#include <vector>

#include "ai/entity_behaviour.h"
#include "platform/render/material.h"
#include "platform/scene/layer.h"

namespace duskar {

class AudioClip;
class EnemyAI;
class LineRenderer;
struct RayHit;

/// Abbadon raises his arms and one of the patterns of emitters round his arena marks its lines across the floor. The
/// marks pulse for two seconds, then turn into beams of fire that burn for four. In a room without "Patterns" it is
/// never ready.
class FirePatternsBehaviour : public EntityBehaviour {
public:
    void OnCreate() override;
    void TriggerBehaviour() override;

    /// The beams that burn or warn now.
    const std::vector<Ref<LineRenderer>>& Beams() const { return _laserRenderers; }

protected:
    void OnDead(HealthSystem& healthSystem) override;
    void GameManager_OnGameLogicRestart() override;

private:
    /// Nests his limbs, so that hands follow arms, and gives him his wings.
    void RearrangeRig();
    Routine IPattern();
    Routine IWidthPulse();
    /// Hits along an emitter's line, through everything.
    std::vector<RayHit> Cast(const Object& emitter) const;
    void BurnAlong(const Object& emitter) const;
    void RemoveAllLasers();

    Ref<EnemyAI> _enemyAI;
    std::vector<Ref<Object>> _patterns;
    /// The emitters of the present pattern.
    std::vector<Ref<Object>> _emitters;
    std::vector<Ref<LineRenderer>> _laserRenderers;
    MaterialPtr _killMat;
    MaterialPtr _warningMat;
    const AudioClip* _laserClip = nullptr;
    LayerMask _laserMask;
    RoutineHandle _widthPulse;
    bool _isAnimatingStartPattern = false;
    bool _isSounding = false;
};

}  // namespace duskar
