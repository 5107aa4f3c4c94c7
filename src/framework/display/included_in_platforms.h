#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// Switches its object off on the platforms that it does not name.
///
///     IncludedInPlatforms: {pc: true}
class IncludedInPlatforms : public Component {
public:
    static void Describe(Fields<IncludedInPlatforms>& fields);

    void OnEnable() override;

private:
    bool _pc = false;
    /// The flag that the phone platform goes by.
    bool _android = false;
    /// For a build for the other phones, which the game does not make: the phone platform goes by `_android`.
    bool _ios = false;
};

}  // namespace duskar
