#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// Heads the objects of a desktop store's integration. The game has none, so it removes them.
class SteamManager : public Component {
public:
    void OnCreate() override { GetObject().Destroy(); }
};

}  // namespace duskar
