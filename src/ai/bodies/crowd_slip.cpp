#include "ai/bodies/crowd_slip.h"

#include "entities/entity.h"
#include "entities/entity_input.h"
#include "platform/assets/fields.h"
#include "platform/physics/collider.h"

namespace duskar {
namespace {

/// A walker is held up when it has not come this far in this long.
constexpr float HEADWAY = 0.25f;
constexpr float PATIENCE_SECONDS = 0.4f;
/// Enough for the slowest to get more than halfway through another, after which the two are pushed apart the right way.
constexpr float SLIP_SECONDS = 0.45f;

}  // namespace

void CrowdSlip::Describe(Fields<CrowdSlip>& fields) { fields.Required("footing", &CrowdSlip::_footing); }

void CrowdSlip::OnCreate() { _entity = GetComponent<Entity>(); }

void CrowdSlip::FixedUpdate() {
    const bool isWalking = _entity->GetEntityInput()->IsMoving() && !_entity->IsStopped();
    if (!isWalking || Distance(Position(), _heldAt) > HEADWAY) {
        _heldAt = Position();
        _heldSeconds = 0;
    }
    _heldSeconds += Time::Delta();
    if (_heldSeconds > PATIENCE_SECONDS) StartSlip();
}

void CrowdSlip::OnDisable() {
    CancelInvoke(&CrowdSlip::EndSlip);
    EndSlip();
}

void CrowdSlip::StartSlip() {
    const Layer fellows = _footing->GetObject().GetLayer();
    if (_footing->ExcludeLayers().Contains(fellows)) return;
    _isSlipping = true;
    _footing->SetExcludeLayers(_footing->ExcludeLayers() | LayerMask::Of(fellows));
    Invoke(&CrowdSlip::EndSlip, SLIP_SECONDS);
}

void CrowdSlip::EndSlip() {
    if (!std::exchange(_isSlipping, false) || !_footing) return;
    _footing->SetExcludeLayers(_footing->ExcludeLayers() & ~LayerMask::Of(_footing->GetObject().GetLayer()));
}

}  // namespace duskar
