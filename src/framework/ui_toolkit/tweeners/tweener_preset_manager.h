#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace duskar::Varnis {

struct PresetTweenerSO;

/// The presets that code may ask for by name.
class TweenerPresetManager : public Component {
public:
    static inline Ref<TweenerPresetManager> Instance;

    static void Describe(Fields<TweenerPresetManager>& fields);

    void OnCreate() override { Instance = this; }

    /// The first of exactly that name, or null.
    static const PresetTweenerSO* GetPresetTweenerSOByName(std::string_view preset);

private:
    std::vector<const PresetTweenerSO*> _presetTweenerSOList;
};

}  // namespace duskar::Varnis
