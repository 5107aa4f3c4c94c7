#pragma once

#include <string>

#include "support/game/game_test.h"
#include "support/https_server.h"

namespace duskar {

/// The game's services pointed at a real HTTPS server on loopback, as `--services FILE` would point them, in a scene
/// with only what every scene has. The server answers as the game's servers would, until a test says otherwise.
class OnlineTest : public GameTest {
protected:
    static constexpr const char* SETTINGS_PATH = "/Duskar/AdData.csv";
    static constexpr const char* STORE_PAGE = "https://store.example/duskar";

    OnlineTest();

    void Launch() override;
    /// Until the remote settings file has been read and the players' arrival posted.
    void RunUntilOnline();

    /// The settings file that the server serves.
    void ServeSettings(std::string text);

    HttpsServer server;
    /// Whether the game is told of the server's authority.
    bool trustsServer = true;
    float requestSeconds = 2;
    /// Put into the game data server's address, such as "user:password@".
    std::string userInfo;
    /// Whether the scene is the first of the game, with the launch screen and the checks that follow it.
    bool isFirstScene = false;
};

}  // namespace duskar
