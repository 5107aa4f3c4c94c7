/*
 * Sets its object's active state at each enabling from one flag, `_android` on a phone and `_pc`
 * elsewhere, so data that gives neither switches it off.
 */
#include "framework/display/included_in_platforms.h"

#include "framework/display/game_platform.h"
#include "platform/assets/fields.h"

namespace duskar {

void IncludedInPlatforms::Describe(Fields<IncludedInPlatforms>& fields) {
    fields.Optional("pc", &IncludedInPlatforms::_pc);
    fields.Optional("android", &IncludedInPlatforms::_android);
    fields.Optional("ios", &IncludedInPlatforms::_ios);
}

void IncludedInPlatforms::OnEnable() { GetObject().SetActive(GamePlatform::IsMobile() ? _android : _pc); }

}  // namespace duskar
