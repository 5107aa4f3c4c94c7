#pragma once

#include <functional>
#include <utility>

namespace duskar {

void RegisterAppStatic(std::function<void()> reset);
void ResetAppStatics();

/// A static variable that goes back to its first value whenever an engine is built, so that a test can relaunch the
/// game in-process. (A static `Ref` or `Event` needs none of this: what it held is gone by then.)
///
///     static inline AppStatic<bool> HardModeActive{false};
template <class T>
class AppStatic {
public:
    AppStatic() : AppStatic(T{}) {}
    explicit AppStatic(T first) : _value(first) {
        RegisterAppStatic([this, first] { _value = first; });
    }
    AppStatic(const AppStatic&) = delete;

    AppStatic& operator=(T value) {
        _value = std::move(value);
        return *this;
    }
    operator const T&() const { return _value; }
    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    T _value;
};

}  // namespace duskar
