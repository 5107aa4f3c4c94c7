/*
 * Loads the menu through SceneLoader and LevelManager and watches whether it becomes the active
 * scene. ReachesMenu() runs the game for up to a second, so a false answer means that the whole
 * second went by without the change.
 */
#include "framework/scenes/level_manager.h"
#include "framework/scenes/scene_loader.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "support/game/game_test.h"

namespace duskar {
namespace {

constexpr int MAIN_MENU = 0;

class SceneLoadingTest : public GameTest {
protected:
    void LoadSceneWithLoader() {
        LoadSceneText(R"(
            objects:
              - use: templates/scenes/services
              - tag: ScenePeon
                components: {Canvas: {}, SceneLoader: {progressBar: Bar, loadingText: Label}}
                children:
                  - {name: Bar, components: {Image: {fill: FromLeft, fillAmount: 0}}}
                  - {name: Label, components: {Text: {}}}
        )");
    }

    bool ReachesMenu() {
        return RunUntil([] { return Scenes::ActiveIndex() == MAIN_MENU; }, 1);
    }
};

TEST_F(SceneLoadingTest, AConfirmedLoadWaitsForEnter) {
    LoadSceneWithLoader();
    SceneLoader::Instance->LoadLevel(MAIN_MENU, SceneLoader::LoadStates::loadwithconfirm);
    // The wait also lets the load finish: the bar is full and the label says so, yet the scene is
    // held back until Enter.
    EXPECT_FALSE(ReachesMenu());
    EXPECT_EQ(Scenes::FindNamed("Label")->GetComponent<Text>()->GetText(), "COMPLETADO.");
    EXPECT_FLOAT_EQ(Scenes::FindNamed("Bar")->GetComponent<Image>()->FillAmount(), 1);

    Press(Key::Enter);
    EXPECT_TRUE(ReachesMenu());
}

TEST_F(SceneLoadingTest, TheLevelManagerUsesEachScenesLoader) {
    for (const auto load : {&LevelManager::PlayLevel, &LevelManager::ForceLevelLoad}) {
        // The first pass ends in the menu, so without a fresh scene the second would find the menu
        // active before any load.
        LoadSceneText("objects: [{use: templates/scenes/services}]");
        (*LevelManager::Instance.*load)(MAIN_MENU);
        EXPECT_FALSE(ReachesMenu());

        LoadSceneWithLoader();
        (*LevelManager::Instance.*load)(MAIN_MENU);
        EXPECT_TRUE(ReachesMenu());
    }

    // ForceToMenu() needs neither a loader nor a service object in the scene.
    LoadSceneText("objects: []");
    LevelManager::Instance->ForceToMenu();
    EXPECT_TRUE(ReachesMenu());
}

}  // namespace
}  // namespace duskar
