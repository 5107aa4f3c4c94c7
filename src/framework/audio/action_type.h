#pragma once

namespace duskar {

/// The named sounds of the game. Each has a bank of clips in data/templates/services/audio_manager.yaml.
enum class ActionType {
    Death,
    CoinDrop,
    CoinPickup,
    BuyItem,
    GameOver,
    Footstep_human,
    Slash,
    HealthPotion,
    PowerPotion,
    ShieldPotion,
    Hit,
    OpenChest,
    SpawnEnemies,
    ChangeGun,
    CloseDoor,
    OpenDoor,
    NoEnoughMana,
    HardModeSound,
    Highlight,
    ClickUI,
    MoveUI,
    EquipTotem,
    DestroyTotem,
    Teleport,
    ShowUI,
    CantChangeGun,
    Heartbeat,
    Achievement,
    WindAfterBoss,
    Rattle,
    Swish_Abbadon,
    Wind_Rocky,
    TextCharacter,
};

}  // namespace duskar
