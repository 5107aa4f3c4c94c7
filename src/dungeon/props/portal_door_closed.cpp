/*
 * Dresses a portal once, at start, in sprites and light colours chosen by the hard mode flag and
 * by whether this is the lobby. Later changes of the flag do not reach a portal that has already
 * started.
 */
#include "dungeon/props/portal_door_closed.h"

#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/game_manager.h"
#include "platform/assets/fields.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {

void PortalDoorClosed::Describe(Fields<PortalDoorClosed>& fields) {
    fields.Required("portalDoor", &PortalDoorClosed::_portalDoor);
    fields.Required("portalInDoor", &PortalDoorClosed::_portalInDoor);
    fields.Required("hardMode", &PortalDoorClosed::_hardMode);
    fields.Required("normalMode", &PortalDoorClosed::_normalMode);
    fields.Required("hardModeIndoor", &PortalDoorClosed::_hardModeIndoor);
    fields.Required("normalModeIndoor", &PortalDoorClosed::_normalModeIndoor);
    fields.Required("lightHardMode", &PortalDoorClosed::_lightHardMode);
    fields.Required("light2HardMode", &PortalDoorClosed::_light2HardMode);
    fields.Required("lightColorHardMode", &PortalDoorClosed::_lightColorHardMode);
    fields.Required("lightColor2HardMode", &PortalDoorClosed::_lightColor2HardMode);
    fields.Optional("canChangeDoor", &PortalDoorClosed::_canChangeDoor);
}

void PortalDoorClosed::Start() {
    // With the switch off, the portal keeps its authored look entirely.
    if (!_canChangeDoor) return;
    // The lobby shows the normal sprites even while hard mode is on. The lights further down look
    // at the flag alone, so there they still take the hard mode colours.
    const bool isHardRun = GameManager::HardModeActive && !DungeonPhaseManager::IsLobby();
    _portalDoor->SetSprite(isHardRun ? _hardMode : _normalMode);
    _portalInDoor->SetSpriteSet(isHardRun ? _hardModeIndoor : _normalModeIndoor);
    // Normal mode has no colours of its own, so the lights then stay as they were authored.
    if (GameManager::HardModeActive) {
        _lightHardMode->SetColor(_lightColorHardMode);
        _light2HardMode->SetColor(_lightColor2HardMode);
    }
}

}  // namespace duskar
