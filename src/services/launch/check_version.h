#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace duskar {

/// Compares the installed build with the server's, once, a moment after its scene starts. Offline it gives up.
class DoSomethingWithVersion : public Component {
public:
    enum class VersionResult { LessThanInternet, EqualToInternet, GreaterThanInternet };
    using Callback = std::function<void(VersionResult result, int serverVersion)>;

    void Start() override;

    /// Does not call back unless both builds are known as whole numbers.
    Routine RequestVersion(Callback callback);

protected:
    virtual std::string GetBundleVersion() const = 0;
    virtual void OnVersionResult(VersionResult result, int serverVersion) = 0;
};

/// Sends the owner of a phone with an old build to the store.
class CheckVersion : public DoSomethingWithVersion {
public:
    static void Describe(Fields<CheckVersion>& fields);

    void ShowPopUp();
    static void GoToPlaystore();

protected:
    std::string GetBundleVersion() const override { return _bundleVer; }
    void OnVersionResult(VersionResult result, int serverVersion) override;

private:
    std::string _bundleVer;
};

}  // namespace duskar
