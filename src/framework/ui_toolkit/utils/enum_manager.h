#pragma once

#include "platform/core/event.h"

namespace duskar::Varnis::Utils::UtilsClass {

template <class T>
struct EnumChangedEventArgs {
    const T Value;
};

/// Holds a member of an enum and tells when it changes.
template <class T>
class EnumManager {
public:
    virtual ~EnumManager() = default;

    Event<const EnumChangedEventArgs<T>&> OnValueChanged;

    T Value() const { return _enumValue; }
    void SetValue(T value) {
        if (value == _enumValue) return;
        _enumValue = value;
        OnEnumChanged({value});
    }

protected:
    virtual void OnEnumChanged(const EnumChangedEventArgs<T>& e) { OnValueChanged.Raise(e); }

private:
    T _enumValue{};
};

}  // namespace duskar::Varnis::Utils::UtilsClass
