/*
 * Finds the pairs of colliders that touch, at least one of them a trigger, and tells both objects
 * when a contact begins or ends. Each update sweeps the bounds along the last step's travel, sorts
 * them by left edge in each layer, and tests pairs that overlap. Known contacts stay sorted by
 * their pair of serials. Hooks may switch colliders off and so come back into `EndAll`, which is
 * why contacts are taken off the list before their exits are told.
 */
#include "platform/physics/trigger_contacts.h"

#include "platform/core/guarded.h"
#include "platform/physics/rigidbody.h"

namespace duskar {
namespace {

using TriggerHook = void (Component::*)(Collider&);

// An object that is being destroyed hears nothing, but the other side is still told. Components
// that a hook adds miss the current event, because the count is taken first.
void Tell(Collider& own, TriggerHook hook, Collider& other) {
    const Object& object = own.GetObject();
    if (object.IsBeingDestroyed()) return;
    // By index, since a hook may add components.
    for (size_t i = 0, count = object.Components().size(); i < count; ++i) {
        Component& component = *object.Components()[i];
        Guarded(&component, [&] { (component.*hook)(other); });
    }
}

void TellBoth(Collider& first, Collider& second, TriggerHook hook) {
    Tell(first, hook, second);
    Tell(second, hook, first);
}

}  // namespace

void TriggerContacts::Update(const CollidersByLayer& colliders) {
    for (int layer = 0; layer < MAX_LAYERS; ++layer) Gather(colliders[layer], _layers[layer]);
    // `Test` sets the flag again for pairs that still touch, and those left without it have ended.
    for (Contact& contact : _contacts) contact.touching = false;
    _begun.clear();
    FindContacts();
    ReportExits();
    ReportEnters();
}

void TriggerContacts::EndAll(Collider& collider) {
    const auto involves = [&](const Contact& contact) {
        return contact.first == &collider || contact.second == &collider;
    };
    std::vector<Contact> ended;
    std::ranges::copy_if(_contacts, std::back_inserter(ended), involves);
    if (ended.empty()) return;
    // A hook may switch off the other collider too. Its own `EndAll` then no longer finds these
    // contacts, so no exit is told twice.
    std::erase_if(_contacts, involves);
    for (const Contact& contact : ended) TellBoth(*contact.first, *contact.second, &Component::OnTriggerExit);
}

Vec2 TriggerContacts::TravelOf(const Collider& collider) {
    const Rigidbody* body = collider._body.Get();
    return body ? body->_travel : Vec2(0);
}

bool TriggerContacts::IsCurrent(const Contact& contact) {
    // Switching a collider off zeroes its serial and switching it on gives a new one, so either
    // makes the key differ.
    return contact.key == std::pair(contact.first->_serial, contact.second->_serial);
}

void TriggerContacts::Gather(const std::vector<Collider*>& colliders, LayerSweeps& layer) {
    layer.sweeps.clear();
    layer.filter = {};
    layer.hasTriggers = false;
    for (Collider* collider : colliders) {
        const Rect& now = collider->Bounds();
        const Vec2 travel = TravelOf(*collider);
        // The bounds are stretched back to where the step began: 10 to 11 on x, after a travel of
        // 4, becomes 6 to 11.
        const Rect swept{glm::min(now.min, now.min - travel), glm::max(now.max, now.max - travel)};
        layer.sweeps.push_back({swept, collider, collider->_trigger});
        // The union of what the members meet lets whole pairs of layers be skipped. Exclusions of
        // single colliders are checked later, in `Test`.
        layer.filter = {collider->_filter.layer, layer.filter.meets | collider->_filter.meets};
        layer.hasTriggers |= collider->_trigger;
    }
    std::ranges::sort(layer.sweeps, {}, [](const Sweep& sweep) { return sweep.bounds.min.x; });
}

// Layer against layer, so that a cloud of bullets is never compared with itself.
void TriggerContacts::FindContacts() {
    for (int i = 0; i < MAX_LAYERS; ++i) {
        for (int j = i; j < MAX_LAYERS; ++j) {
            if (!_layers[i].filter.Meets(_layers[j].filter)) continue;
            if (!_layers[i].hasTriggers && !_layers[j].hasTriggers) continue;
            std::span<const Sweep> a = _layers[i].sweeps;
            std::span<const Sweep> b = _layers[j].sweeps;
            if (i == j) {
                // Each sweep meets only those after it, so a pair comes up once. This leaves `a`
                // empty, and the loop below does not run.
                for (; !a.empty(); a = a.subspan(1)) TestAgainst(a.front(), a.subspan(1));
            }
            while (!a.empty() && !b.empty()) {
                // The leftmost sweep of both lists is tested against the other list and then
                // dropped, so each pair is looked at no more than once.
                if (b.front().bounds.min.x < a.front().bounds.min.x) std::swap(a, b);
                TestAgainst(a.front(), b);
                a = a.subspan(1);
            }
        }
    }
}

void TriggerContacts::TestAgainst(const Sweep& sweep, std::span<const Sweep> toItsRight) {
    for (const Sweep& other : toItsRight) {
        // The list is sorted by left edge, so everything after this one starts too far right as
        // well.
        if (other.bounds.min.x > sweep.bounds.max.x) return;
        const bool sameRows = other.bounds.min.y <= sweep.bounds.max.y && sweep.bounds.min.y <= other.bounds.max.y;
        if (sameRows && (sweep.trigger || other.trigger)) Test(*sweep.collider, *other.collider);
    }
}

void TriggerContacts::Test(Collider& a, Collider& b) {
    // The lower serial comes first, which gives a pair the same key whichever way round the sweep
    // found it.
    if (a._serial > b._serial) return Test(b, a);
    if (!a._filter.Meets(b._filter) || &a.GetObject() == &b.GetObject() || (a._body && a._body == b._body)) return;

    Contact contact{{a._serial, b._serial}, &a, &b};
    if (const auto known = PlaceOf(contact); known != _contacts.end() && known->key == contact.key) {
        // A known contact is judged by where the shapes are now. A new one is judged by the whole
        // path, so a bullet that crosses a thin trigger within one step still enters, and its exit
        // follows in the next update.
        known->touching = Touches(a._shape, b._shape);
    } else if (const Vec2 travel = TravelOf(a) - TravelOf(b); Touches(a._shape, b._shape, travel)) {
        contact.fraction = FractionToFirstTouch(a._shape, b._shape, travel);
        _begun.push_back(contact);
    }
}

void TriggerContacts::ReportExits() {
    std::vector<Contact> ended;
    std::ranges::remove_copy_if(_contacts, std::back_inserter(ended), &Contact::touching);
    std::erase_if(_contacts, [](const Contact& contact) { return !contact.touching; });
    for (const Contact& contact : ended) TellBoth(*contact.first, *contact.second, &Component::OnTriggerExit);
}

void TriggerContacts::ReportEnters() {
    // Enters are told in the order in which they happened during the step, and equal fractions go
    // by serials.
    std::ranges::sort(_begun, {}, [](const Contact& contact) { return std::pair(contact.fraction, contact.key); });
    for (const Contact& contact : _begun) {
        // The hook of an earlier enter may have switched one of the two off.
        if (!IsCurrent(contact)) continue;
        // Both sides hear of the enter before either hears of the exit, even if a hook switches a collider off.
        TellBoth(*contact.first, *contact.second, &Component::OnTriggerEnter);
        if (IsCurrent(contact)) {
            // The place is looked up only now, because the hooks may have changed the list.
            _contacts.insert(PlaceOf(contact), contact);
        } else {
            // `EndAll` could not tell this exit, since the contact was not on the list yet.
            TellBoth(*contact.first, *contact.second, &Component::OnTriggerExit);
        }
    }
}

// Gives the first contact whose key is not lower, which may be another pair or the end, so a
// caller looking for a match must compare keys. Inserting here keeps the list sorted.
std::vector<TriggerContacts::Contact>::iterator TriggerContacts::PlaceOf(const Contact& contact) {
    return std::ranges::lower_bound(_contacts, contact.key, {}, &Contact::key);
}

}  // namespace duskar
