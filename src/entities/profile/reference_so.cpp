/*
 * Turns one-entry data nodes into typed assets and hands them out by index. The key read while
 * decoding fixes which type the variant holds, and so which type a later GetReference can fetch
 * without getting null.
 */
#include "entities/profile/reference_so.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/assets/fields.h"
#include "platform/audio/audio_clip.h"

namespace duskar {

void Decode(const DataNode& node, Reference& out, const LoadContext& context) {
    // Cleared first, so that a null node leaves an empty place that still counts in the numbering.
    out = {};
    if (node.IsNull()) return;
    if (node.Entries().size() != 1) node.Fail("a reference is one asset under its kind, such as {sound: sfx/deny}");

    const DataNode& value = node.Entries().front();
    const std::string& kind = value.Key();
    if (kind == "material") {
        out.asset = Decoded<MaterialPtr>(value, context);
    } else if (kind == "sound") {
        out.asset = Decoded<const AudioClip*>(value, context);
    } else if (kind == "sprite") {
        out.asset = Decoded<SpritePtr>(value, context);
    } else if (kind == "spriteSet") {
        out.asset = Decoded<SpriteSetPtr>(value, context);
    } else if (kind == "template") {
        out.asset = Decoded<const Template*>(value, context);
    } else if (kind == "record") {
        out.asset = Decoded<Record*>(value, context);
    } else {
        value.Fail("expected material, sound, sprite, spriteSet, template or record");
    }
}

void ReferenceSO::Describe(Fields<ReferenceSO>& fields) { fields.Required("references", &ReferenceSO::references); }

const Reference& UtilsClass::ReferenceAt(const EntityProfileSO& entityProfileSO, int idx) {
    const ReferenceSO* list = entityProfileSO.referenceSO;
    // A kind without a list throws like a bad index. With three references, 0 to 2 pass while -1
    // and 3 throw; an entry left empty passes and is returned as it is.
    if (!list || idx < 0 || idx >= std::ssize(list->references)) {
        throw std::out_of_range(fmt::format("The kind '{}' has no reference {}", entityProfileSO.name, idx));
    }
    return list->references[idx];
}

}  // namespace duskar
