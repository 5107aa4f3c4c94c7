#pragma once

#include "platform/core/system.h"
#include "platform/scene/scenes.h"

namespace duskar {

/// Holds the scene change that was asked for, and carries it out between frames.
class SceneChanger : public System {
public:
    Event<> OnLoaded;

    const std::string& ActiveName() const { return _activeName; }
    bool IsChanging() const { return _pending != nullptr; }
    std::shared_ptr<SceneLoad> Request(std::string_view name, float progress);
    void BetweenFrames();

private:
    void Activate(SceneLoad& load);

    std::string _activeName;
    std::shared_ptr<SceneLoad> _pending;
};

}  // namespace duskar
