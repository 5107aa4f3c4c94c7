#pragma once

#include "entities/entity.h"

namespace duskar {

/// Someone who stands in the lobby, and is neither hurt nor aimed at.
class NPC : public Entity {
public:
    static void Describe(Fields<NPC>& fields);

    void Start() override;
    TeamEnum EntityTeam() const override { return TeamEnum::None; }

protected:
    Vec2 CalculateVelocity() override { return Vec2(0); }
    void HandleDirection() override {}
    void HandleRunning() override {}

private:
    bool _invulnerable = true;
};

}  // namespace duskar
