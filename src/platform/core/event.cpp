/*
 * Keeps an event's subscribers in a shared list that is copied on write. Call holds on to the list
 * while handlers run, so Editable gives a change made meanwhile a fresh copy, and the raise goes
 * on over the old one. Entries whose owner has ended are skipped, and stay until Add sweeps them
 * out.
 */
#include "platform/core/event.h"

#include <algorithm>

#include "platform/core/guarded.h"

namespace duskar {

struct EventBase::Subscriber {
    Ref<const Tracked> owner;
    MemberKey key;
    Handler handler;

    bool IsNamed(const Tracked* byOwner, MemberKey byKey) const { return key == byKey && owner == byOwner; }
};

std::vector<EventBase::Subscriber>& EventBase::Editable() {
    if (!_subscribers) {
        _subscribers = std::make_shared<std::vector<Subscriber>>();
    } else if (_subscribers.use_count() > 1) {
        // A second holder may be a raise in progress, whose iteration an edit in place would
        // break.
        _subscribers = std::make_shared<std::vector<Subscriber>>(*_subscribers);
    }
    return *_subscribers;
}

void EventBase::Add(const Tracked* owner, MemberKey key, Handler handler) {
    std::vector<Subscriber>& subscribers = Editable();
    // Unnamed subscriptions are exempt, so one owner can have several of them.
    if (key != MemberKey() && std::ranges::any_of(subscribers, [&](auto& s) { return s.IsNamed(owner, key); })) return;

    // Sweeping only when the list is about to grow keeps subscribing cheap and the list bounded.
    if (subscribers.size() == subscribers.capacity()) std::erase_if(subscribers, [](auto& s) { return !s.owner; });
    subscribers.push_back({owner, key, std::move(handler)});
}

void EventBase::Remove(const Tracked* owner, MemberKey key) {
    if (_subscribers) std::erase_if(Editable(), [&](auto& s) { return s.IsNamed(owner, key); });
}

void EventBase::UnsubscribeAll(const Tracked* owner) {
    // Matches by owner alone, so it ends named and unnamed subscriptions alike.
    if (_subscribers) std::erase_if(Editable(), [&](auto& s) { return s.owner == owner; });
}

bool EventBase::HasSubscribers() const {
    // The list may still hold entries of ended owners, so its size alone would not tell.
    return _subscribers && std::ranges::any_of(*_subscribers, [](auto& s) { return static_cast<bool>(s.owner); });
}

void EventBase::Call(const void* const* arguments) const {
    // This copy keeps the list alive even if a handler calls Clear. A handler removed during the
    // raise is still called this time, and one added waits for the next.
    const auto subscribers = _subscribers;
    if (!subscribers) return;
    for (const Subscriber& subscriber : *subscribers) {
        // Asked at each turn, since an earlier handler may have ended this owner.
        if (!subscriber.owner) continue;
        try {
            subscriber.handler(arguments);
        } catch (const std::exception& exception) {
            // The owner is asked for only now, since its own handler may have ended it.
            ReportException(subscriber.owner.Get(), exception);
        }
    }
}

}  // namespace duskar
