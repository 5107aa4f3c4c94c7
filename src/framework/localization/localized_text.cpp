/*
 * Writes the translation of its key into the `Text` on the same object. `Start` adds it to `txts`,
 * the list that `SetNewLanguage` walks to translate again, and `OnDestroy` takes it out.
 */
#include "framework/localization/localized_text.h"

#include "platform/assets/fields.h"
#include "platform/core/log.h"
#include "platform/ui/text/text.h"

namespace duskar {

void LocalizedText::Describe(Fields<LocalizedText>& fields) {
    fields.Required("key", &LocalizedText::_localizedString);
}

void LocalizedText::Start() {
    txts.emplace_back(this);
    Translate();
}

void LocalizedText::OnDestroy() { std::erase(txts, this); }

void LocalizedText::ChangeKeyOnRuntime(std::string newKey) {
    _localizedString.key = std::move(newKey);
    Translate();
    Log::Info("Key changed");
}

void LocalizedText::Translate() { GetComponent<Text>()->SetText(_localizedString.Value()); }

}  // namespace duskar
