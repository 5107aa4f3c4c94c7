#pragma once

#include "platform/scene/component.h"

namespace duskar {

class AudioClip;
class Entity;
class EntityBehaviour;
class LineRenderer;

/// One turning beam, which belongs to an attack and can be fired again and again. It grows harmlessly along the aim,
/// then sweeps ever faster, and takes half the player's health from whatever it touches.
class LaserBase {
public:
    /// `lineRenderer` is that of a pooled laser, which the owner gives back with `Release` when it is disabled.
    LaserBase(EntityBehaviour& owner, const Ref<LineRenderer>& lineRenderer, const Ref<Object>& laserTip,
              const AudioClip* laserClip);

    void SetLaserTip(const Ref<Object>& tip) { _laserTip = tip; }
    /// From now on it starts turning toward the player instead of away.
    void InvertClockwise() { _invertClowise = false; }

    /// One firing, to be run on the owner.
    Routine ILaser();
    /// Puts out the beam and its sound at once. The owner stops the routines.
    void ForceDisable();
    /// Ends a firing wherever it stands, as its own end does: the figure leaves its laser pose, the boss aims again,
    /// and the beam goes out. The owner stops the routines.
    void CutShort();
    /// Also returns the line to its pool, after which the laser cannot be fired.
    void Release();
    void DrawLaser(Vec2 from, Vec2 to);

private:
    Routine IWidthLaser(bool increase);
    void CastBeam(Vec2 direction);

    EntityBehaviour& _entityBehaviour;
    Ref<Entity> _entity;
    Ref<LineRenderer> _lineRenderer;
    Ref<Object> _laserTip;
    Ref<Object> _playerTransform;
    const AudioClip* _laserClip;
    int _laserDamage;

    LayerMask _laserMask;
    /// At full width, and turning.
    bool _laserEnable = false;
    bool _isClockwise = false;
    bool _invertClowise = true;
    bool _isSounding = false;
};

}  // namespace duskar
