#include "dungeon/props/jungle_background.h"

#include "dungeon/flow/game_manager.h"

namespace duskar {
namespace {

/// The backdrop repeats after this many units.
constexpr float PERIOD = 10;

}  // namespace

void JungleBackground::Start() { _player = GameManager::Instance->PlayerTransform(); }

void JungleBackground::Update() { GetObject().SetPosition(glm::trunc(_player->Position() / PERIOD) * PERIOD); }

}  // namespace duskar
