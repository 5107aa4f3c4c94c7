#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/routine.h"
#include "platform/tween/tween.h"

namespace duskar {
class LineRenderer;
enum class DamageType;
}  // namespace duskar

/// Popups, debris and small motions in the world.
namespace duskar::UtilsClass {

/// Shows a number above 0 at an object that has health, or at a position. `damageType` is `Normal` unless given.
void PopupDamage(const Object& target, int damage, DamageType damageType = {}, bool isAdding = false);
void PopupDamage(Vec2 position, int damage, DamageType damageType = {}, bool isAdding = false);

struct PopupTextOptions {
    float duration = 1.75f;
    float offsetYMultiplier = 2;
    float delay = 1;
    int sizePercentage = 50;
    /// Gives the colour.
    DamageType damageType{};
};

/// Shows the translation of a key.
void PopupText(Vec2 position, const std::string& keyText, const PopupTextOptions& options = {});

/// Scatters as many pieces as there are sprites, each looking like any of them.
void SpawnDestroyableParticles(Vec2 startPosition, const std::vector<SpritePtr>& particleSprites,
                               float minDropDistance = 0.2f, float maxDropDistance = 0.75f);
void SpawnDestroyableParticle(Vec2 startPosition, SpritePtr sprite, float minDropDistance = 0.2f,
                              float maxDropDistance = 0.75f);

/// The hop of dropped loot, which takes 1 / `speedModifier` seconds of physics steps.
Routine IBezierCurveMovement(Ref<Object> objectToMove, Vec2 endPosition, float speedModifier);
/// The hop's two control points.
Vec2 GetPointRoute1(Vec2 startpos, bool goLeft);
Vec2 GetPointRoute2(Vec2 endPos);

/// On the navigation mesh, or next to it.
bool IsOnWalkableArea(Vec2 sourcePosition);

/// Tweens a line's width multiplier.
Tween DOWidth(LineRenderer& line, float endValue, float duration);

}  // namespace duskar::UtilsClass
