#pragma once

#include "platform/scene/component.h"

namespace duskar {

class BossProfileSO;
class Image;
class Text;

/// The card that introduces a boss. Its animation calls the two actions, of which the second ends the introduction.
class BossPresentation : public Component {
public:
    static inline Ref<BossPresentation> Instance;

    static void Describe(Fields<BossPresentation>& fields);

    void OnCreate() override;

    /// Fills the card, and plays it from the beginning.
    void SetProperties(const BossProfileSO& profile);
    /// The white flash turns to the boss's colour.
    void ShowOverBGColor();
    void HideOverBG();

private:
    Ref<Text> _bossNameTxt;
    Ref<Text> _bossSubTxt;
    Ref<Image> _bgImage;
    Ref<Image> _overBGImage;
    Ref<Image> _characterImage;
    float _toColorDuration = 0.4f;
    float _fadeDuration = 0.4f;

    const BossProfileSO* _bossProfileSO = nullptr;
};

}  // namespace duskar
