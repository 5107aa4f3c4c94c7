#pragma once

#include <string>
#include <vector>

#include "framework/localization/localized_string.h"
#include "platform/scene/component.h"

namespace duskar {

/// Shows the translation of a key in the text on its object, and again whenever the player changes the language.
class LocalizedText : public Component {
public:
    /// All that have started and are not destroyed, the hidden ones too.
    static inline std::vector<Ref<LocalizedText>> txts;

    static void Describe(Fields<LocalizedText>& fields);

    void Start() override;
    void OnDestroy() override;

    const std::string& Key() const { return _localizedString.key; }
    void ChangeKeyOnRuntime(std::string newKey);
    void Translate();

private:
    LocalizedString _localizedString;
};

}  // namespace duskar
