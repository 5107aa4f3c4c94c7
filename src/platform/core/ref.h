#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace duskar {

/// Base of whatever a `Ref` can point at, or own a subscription or a tween. Main thread only.
class Tracked {
public:
    /// Shared by the target and its handles, and freed by the last of them.
    struct Life {
        int holders = 1;
        bool alive = true;
    };

    Tracked() : _life(new Life) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// How the log names this.
    virtual std::string DebugName() const;

protected:
    /// Empties every handle ahead of the destructor.
    void Expire() { _life->alive = false; }

private:
    template <class>
    friend class Ref;

    static void Drop(Life* life);

    Life* _life;
};

/// The name of a class as it is written in the code, without namespaces.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak handle to an object, a component or one of its interfaces. It reads as empty once its target is gone, and
/// throws when used empty. `T` may be incomplete where the handle is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, LifeOf(target)) {}
    Ref(const Ref& other) : Ref(other._target, other._life) {}
    Ref(Ref&& other) noexcept : _target(other._target), _life(std::exchange(other._life, nullptr)) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get(), other._life) {}

    ~Ref() {
        if (_life) Tracked::Drop(_life);
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(_target, other._target);
        std::swap(_life, other._life);
        return *this;
    }

    /// The target, or null.
    T* Get() const { return _life && _life->alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        if (!_life || !_life->alive) ThrowEmptyRef(typeid(T*));
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()), _life);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    Ref(T* target, Tracked::Life* life) : _target(target), _life(target ? life : nullptr) {
        if (_life) ++_life->holders;
    }

    static Tracked::Life* LifeOf(T* target) {
        if (!target) return nullptr;
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return static_cast<const Tracked*>(target)->_life;
        } else {
            return dynamic_cast<const Tracked&>(*target)._life;
        }
    }

    T* _target = nullptr;
    Tracked::Life* _life = nullptr;
};

}  // namespace duskar
