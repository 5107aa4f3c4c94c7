#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace duskar {

class Text;

/// A pooled number or short text that pops up in the world, rises and fades.
class DamageVisual : public Component {
public:
    static void Describe(Fields<DamageVisual>& fields);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateDamageVisual(int damage, Color damageColor, bool isAdding);
    /// Shows the translation of `keyText`, which starts to fade after `delay` seconds.
    void UpdateTextVisual(std::string_view keyText, Color damageColor, float duration, float offsetYMultiplier,
                          float delay, int sizePercentage);
    static std::string GetDamageText(int damage, bool isAdding);
    void ReleaseDamageVisual();

private:
    void Show(std::string text, Color color, float fadeSeconds, float fadeDelay);
    void Rise(float height, float seconds);

    Ref<Text> _damageText;
    Vec2 _actualPosition{0};
};

}  // namespace duskar
