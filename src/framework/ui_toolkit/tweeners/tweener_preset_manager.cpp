/*
 * Looks up tween presets by asset name in an authored list.
 */
#include "framework/ui_toolkit/tweeners/tweener_preset_manager.h"

#include "framework/ui_toolkit/tweeners/preset_tweener_so.h"
#include "platform/assets/fields.h"

namespace duskar::Varnis {

void TweenerPresetManager::Describe(Fields<TweenerPresetManager>& fields) {
    fields.Required("presetTweenerSOList", &TweenerPresetManager::_presetTweenerSOList);
}

const PresetTweenerSO* TweenerPresetManager::GetPresetTweenerSOByName(std::string_view preset) {
    // Goes through `Instance`, so the manager has to be created before the first call. Empty
    // entries are skipped.
    for (const PresetTweenerSO* listed : Instance->_presetTweenerSOList) {
        if (listed && listed->AssetName() == preset) return listed;
    }
    return nullptr;
}

}  // namespace duskar::Varnis
