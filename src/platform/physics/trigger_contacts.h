#pragma once

#include <array>
#include <vector>

#include "platform/physics/collider.h"

namespace duskar {

constexpr int MAX_LAYERS = 32;
using CollidersByLayer = std::array<std::vector<Collider*>, MAX_LAYERS>;

/// Keeps track of what each trigger touches, and calls the trigger hooks when that changes.
///
/// A new contact is also found along the way that the bodies took in the step, so nothing fast skips a thin trigger.
/// Exits are reported before enters, and enters in the order in which they happened.
class TriggerContacts {
public:
    void Update(const CollidersByLayer& colliders);
    /// Ends the contacts of a collider that has just been switched off.
    void EndAll(Collider& collider);

private:
    /// A collider's bounds over the whole step.
    struct Sweep {
        Rect bounds;
        Collider* collider;
        bool trigger;
    };

    struct LayerSweeps {
        /// From left to right.
        std::vector<Sweep> sweeps;
        CollisionFilter filter;
        bool hasTriggers = false;
    };

    struct Contact {
        /// The serials of the two colliders, the lower first.
        std::pair<uint64_t, uint64_t> key;
        Collider* first;
        Collider* second;
        /// When in the step it began, 0..1.
        float fraction = 0;
        bool touching = true;
    };

    static Vec2 TravelOf(const Collider& collider);
    static bool IsCurrent(const Contact& contact);
    static void Gather(const std::vector<Collider*>& colliders, LayerSweeps& layer);
    void FindContacts();
    void TestAgainst(const Sweep& sweep, std::span<const Sweep> toItsRight);
    void Test(Collider& a, Collider& b);
    void ReportExits();
    void ReportEnters();
    std::vector<Contact>::iterator PlaceOf(const Contact& contact);

    std::array<LayerSweeps, MAX_LAYERS> _layers;
    /// By key.
    std::vector<Contact> _contacts;
    std::vector<Contact> _begun;
};

}  // namespace duskar
