/*
 * Names the five numbers of a dash for the asset reader, all optional; the struct's initialisers
 * give their starting values.
 */
#include "entities/dash_args.h"

#include "platform/assets/fields.h"

namespace duskar {

void DashArgs::Describe(Fields<DashArgs>& fields) {
    fields.Optional("startSpeed", &DashArgs::startSpeed);
    fields.Optional("acceleration", &DashArgs::acceleration);
    fields.Optional("decceleration", &DashArgs::decceleration);
    fields.Optional("duration", &DashArgs::duration);
    fields.Optional("dashCooldown", &DashArgs::dashCooldown);
}

}  // namespace duskar
