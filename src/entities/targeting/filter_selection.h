#pragma once

#include <algorithm>
#include <vector>

#include "entities/entity.h"
#include "entities/entity_input.h"
#include "platform/assets/fields.h"
#include "platform/physics/physics.h"

namespace duskar {

/// Picks the one thing that an entity attends to. A few times a second it looks for `T`s around its object, and
/// highlights the one nearest to a point a little ahead of the entity's walk. `T` is a component and an `ISelectable`.
template <class T>
class FilterSelection : public Component {
public:
    static void Describe(Fields<FilterSelection>& fields) {
        fields.Required("entity", &FilterSelection::_entity);
        fields.Required("filterLayerMask", &FilterSelection::_filterLayerMask);
        fields.Optional("filterRadius", &FilterSelection::_filterRadius);
        fields.Optional("selectionDistanceMultiplier", &FilterSelection::_selectionDistanceMultiplier);
    }

    void Update() override {
        _curCheckTime += Time::Delta();
        if (_curCheckTime < TimeToCheckSurroundings()) return;
        _curCheckTime = 0;
        CheckSurroundings();
        UpdateSelectable();
    }

    bool HasSelection() const { return static_cast<bool>(_selectable); }
    const Ref<T>& Selectable() const { return _selectable; }
    /// Drops the selection until the next look round.
    void StopHighlighted() { HighlightSelectable({}); }
    /// Off, the selection stays until it leaves the radius.
    void SetCanChangeSelection(bool canChange) { _canChangeSelection = canChange; }

    float FilterRadius() const { return _filterRadius; }
    void SetFilterRadius(float radius) { _filterRadius = radius; }

protected:
    virtual float TimeToCheckSurroundings() const { return CHECK_SECONDS; }
    virtual void OnRemovedInteractable(const Ref<T>& candidate) { std::erase(_selectablesInArea, candidate); }
    virtual void OnHighlighted() { _selectable->OnHighlighted(); }
    /// Also called for a selection that has been destroyed, which is empty by then.
    virtual void OnStopHiglighted() {
        if (_selectable) _selectable->OnStopHiglighted();
    }
    /// Every candidate in range passes through here at each look round. False leaves it out.
    virtual bool Consider(T& candidate) { return candidate.CanBeSelected(*_entity); }
    virtual bool CanSelectTarget(T& /*candidate*/) { return true; }

    /// The owner.
    Entity& GetEntity() const { return *_entity; }

    LayerMask _filterLayerMask;

private:
    static constexpr float CHECK_SECONDS = 0.19f;

    template <class Item>
    static bool Lists(const std::vector<Ref<Item>>& list, const Ref<Item>& item) {
        return std::ranges::find(list, item) != list.end();
    }

    void CheckSurroundings() {
        std::vector<Ref<Collider>> found = Physics::OverlapCircle(Position(), _filterRadius, _filterLayerMask);
        std::erase_if(_selectablesInArea, [](const Ref<T>& candidate) { return !candidate; });
        for (const Ref<Collider>& collider : _currentColliders) {
            if (collider && !Lists(found, collider)) OnRemoveCollider(*collider);
        }
        for (const Ref<Collider>& collider : found) {
            if (!Lists(_currentColliders, collider)) OnAddCollider(*collider);
        }
        _currentColliders = std::move(found);
    }

    void OnAddCollider(const Collider& collider) {
        const Ref<T> candidate = collider.GetComponent<T>();
        if (candidate && !Lists(_selectablesInArea, candidate)) _selectablesInArea.push_back(candidate);
    }

    void OnRemoveCollider(const Collider& collider) {
        const Ref<T> candidate = collider.GetComponent<T>();
        if (!candidate || !Lists(_selectablesInArea, candidate)) return;
        if (candidate == _selectable) _canChangeSelection = true;
        OnRemovedInteractable(candidate);
    }

    void UpdateSelectable() {
        if (_isHighlighting && !_selectable) _canChangeSelection = true;
        if (_canChangeSelection) HighlightSelectable(ChooseSelectable());
    }

    /// Of equally near candidates, the one found first.
    Ref<T> ChooseSelectable() {
        const Ref<EntityInput>& input = _entity->GetEntityInput();
        const Vec2 ahead = _entity->Position() + (input ? input->MoveDir() : Vec2(0)) * _selectionDistanceMultiplier;
        Ref<T> best;
        float bestDistance = INFINITY;
        for (auto each = _selectablesInArea.rbegin(); each != _selectablesInArea.rend(); ++each) {
            const Ref<T>& candidate = *each;
            if (!candidate || !Consider(*candidate)) continue;
            const float distance = SquaredLength(candidate->GetPosition() - ahead);
            if (distance > bestDistance || !CanSelectTarget(*candidate)) continue;
            best = candidate;
            bestDistance = distance;
        }
        return best;
    }

    void HighlightSelectable(const Ref<T>& candidate) {
        if (candidate ? candidate == _selectable : !_isHighlighting) return;
        if (_isHighlighting) OnStopHiglighted();
        _selectable = candidate;
        _isHighlighting = static_cast<bool>(candidate);
        if (_isHighlighting) OnHighlighted();
    }

    Ref<Entity> _entity;
    float _filterRadius = 8;
    /// How far ahead of the walking entity it likes its candidates best.
    float _selectionDistanceMultiplier = 0.69f;

    float _curCheckTime = 0;
    std::vector<Ref<Collider>> _currentColliders;
    std::vector<Ref<T>> _selectablesInArea;
    Ref<T> _selectable;
    bool _isHighlighting = false;  // outlasts a selection that is destroyed, so that its highlight is still ended
    bool _canChangeSelection = true;
};

}  // namespace duskar
