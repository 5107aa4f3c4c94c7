#include "app/application.h"

#include "ai/components.h"
#include "dungeon/components.h"
#include "entities/components.h"
#include "framework/components.h"
#include "framework/ui_toolkit/components.h"
#include "platform/scene/scenes.h"
#include "progression/components.h"
#include "screens/components.h"
#include "services/components.h"

namespace duskar {

std::unique_ptr<Engine> LaunchGame(EngineOptions options) {
    options.title = "Duskar";
    options.scenes = {"Level_Menu", "SC_Lobby", "SC_DungeonTesting", "SC_SkinEditor", "SC_IntroGame"};
    options.registerClasses = [registerOthers = std::move(options.registerClasses)](Registry& registry) {
        RegisterFramework(registry);
        RegisterUiToolkit(registry);
        RegisterEntities(registry);
        RegisterAi(registry);
        RegisterDungeon(registry);
        RegisterScreens(registry);
        RegisterProgression(registry);
        RegisterServices(registry);
        if (registerOthers) registerOthers(registry);
    };

    auto engine = std::make_unique<Engine>(std::move(options));
    Scenes::Load(0);
    return engine;
}

}  // namespace duskar
