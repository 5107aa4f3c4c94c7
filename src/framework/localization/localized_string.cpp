/*
 * Stores only the key and looks the text up at each `Value` call, so a change of language needs no
 * update here.
 */
#include "framework/localization/localized_string.h"

#include "framework/localization/localization_system.h"
#include "platform/assets/data_node.h"

namespace duskar {

std::string LocalizedString::Value() const { return LocalizationSystem::GetLocalizedText(key); }

void Decode(const DataNode& node, LocalizedString& out, const LoadContext&) { out.key = node.Text(); }

}  // namespace duskar
