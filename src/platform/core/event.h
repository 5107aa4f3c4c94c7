#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/member_key.h"
#include "platform/core/ref.h"

namespace duskar {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Takes the addresses of the event's arguments.
    using Handler = std::function<void(const void* const* arguments)>;

    template <class Method, class Class>
    void Unsubscribe(const Tracked* owner, Method Class::*method) {
        Remove(owner, method);
    }
    void UnsubscribeAll(const Tracked* owner);
    void Clear() { _subscribers.reset(); }
    bool HasSubscribers() const;

    /// An empty key makes a subscription without a name.
    void Add(const Tracked* owner, MemberKey key, Handler handler);

protected:
    void Call(const void* const* arguments) const;

private:
    struct Subscriber;
    void Remove(const Tracked* owner, MemberKey key);
    std::vector<Subscriber>& Editable();

    std::shared_ptr<std::vector<Subscriber>> _subscribers;  // copied on write while a raise holds it
};

/// A multicast notification. Raising it calls the subscribers it had at that moment, in order, skipping only those
/// whose owner is gone. A handler takes either the event's arguments or none.
///
///     health->OnDead.Subscribe(this, &Room::HealthSystem_OnDead);
///     OnDead.Raise(*this);
template <class... Args>
class Event : public EventBase {
public:
    /// Owner and member function name the subscription, so subscribing twice counts once.
    template <class Owner, class Method, class Class>
    void Subscribe(Owner* owner, Method Class::*method) {
        Add(owner, method, [owner, method](const void* const* arguments) {
            if constexpr (std::is_invocable_v<Method Class::*, Owner*, const Args&...>) {
                Spread(arguments, std::index_sequence_for<Args...>(), method, owner);
            } else {
                (owner->*method)();
            }
        });
    }

    /// A subscription without a name: it ends with its owner, or by `UnsubscribeAll`.
    template <class Function>
    requires(!std::is_member_pointer_v<Function>) void Subscribe(const Tracked* owner, Function function) {
        Add(owner, {}, [function](const void* const* arguments) {
            if constexpr (std::is_invocable_v<const Function&, const Args&...>) {
                Spread(arguments, std::index_sequence_for<Args...>(), function);
            } else {
                function();
            }
        });
    }

    void Raise(Args... args) const {
        const void* arguments[] = {std::addressof(args)..., nullptr};
        Call(arguments);
    }

private:
    template <size_t... I, class... Leading>
    static void Spread([[maybe_unused]] const void* const* arguments, std::index_sequence<I...>,
                       const Leading&... leading) {
        std::invoke(leading..., *static_cast<std::remove_reference_t<Args>*>(const_cast<void*>(arguments[I]))...);
    }
};

}  // namespace duskar
