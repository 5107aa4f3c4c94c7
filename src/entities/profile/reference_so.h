#pragma once

#include <variant>
#include <vector>

#include "entities/profile/entity_profile.h"
#include "platform/render/material.h"

namespace duskar {

/// An asset of any kind. In data: `{material: ...}`, `{sound: ...}`, `{sprite: ...}`, `{spriteSet: ...}`,
/// `{template: ...}`, `{record: ...}`, or null for a place left empty.
struct Reference {
    std::variant<std::monostate, MaterialPtr, const AudioClip*, SpritePtr, SpriteSetPtr, const Template*, Record*>
        asset;
};

void Decode(const DataNode& node, Reference& out, const LoadContext& context);

/// The extra assets of an entity kind, which its attacks fetch by their place in the list.
class ReferenceSO : public Record {
public:
    static void Describe(Fields<ReferenceSO>& fields);

    std::vector<Reference> references;
};

namespace UtilsClass {

/// Throws when the kind has no such entry.
const Reference& ReferenceAt(const EntityProfileSO& entityProfileSO, int idx);

/// The entry as a `T`, which is `MaterialPtr`, `const AudioClip*`, `SpritePtr`, `SpriteSetPtr`, `const Template*` or
/// a pointer to a record class. Null when it is something else.
template <class T>
T GetReference(const EntityProfileSO& entityProfileSO, int idx) {
    const auto& asset = ReferenceAt(entityProfileSO, idx).asset;
    if constexpr (std::is_convertible_v<T, const Record*>) {
        Record* const* record = std::get_if<Record*>(&asset);
        return record ? dynamic_cast<T>(*record) : nullptr;
    } else {
        const T* match = std::get_if<T>(&asset);
        return match ? *match : nullptr;
    }
}

template <class T>
T GetReference(const EntityProfile& entityProfile, int idx) {
    return GetReference<T>(*entityProfile.GetEntityProfileSO(), idx);
}

/// The same into `toReference`, whose type says what to fetch: `GetReference(_material, profile, 0)`.
template <class T>
T GetReference(T& toReference, const EntityProfile& entityProfile, int idx) {
    return toReference = GetReference<T>(entityProfile, idx);
}

}  // namespace UtilsClass
}  // namespace duskar
