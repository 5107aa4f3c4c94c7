#include "support/game/game_test.h"

#include "app/application.h"

namespace duskar {

void GameTest::Launch() {
    Close();
    engine = LaunchGame(options);
}

}  // namespace duskar
