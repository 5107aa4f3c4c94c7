#pragma once

#include <vector>

#include "platform/core/app_static.h"
#include "platform/scene/component.h"

namespace duskar {

class Button;
enum class DungeonPhase;

/// The developer's panel of the lobby and the dungeon, seen only with `duskar --developer`: a jump to the next level
/// of each phase and a revive at once. It can also hide a set of HUD elements from the start.
class Testing : public Component {
public:
    static inline Ref<Testing> Instance;
    /// `--developer` on the command line.
    static inline AppStatic<bool> DeveloperMode{false};

    static void Describe(Fields<Testing>& fields);

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    /// The elements were hidden at start, and the touch controls stay so.
    bool IsElementsDisable() const { return _isElementsDisable; }

    void Revive();
    void GoToPhase(DungeonPhase phase);

private:
    bool startDisableElements = false;
    Ref<Object> _layout;
    std::vector<Ref<Button>> _dungeonButtons;
    Ref<Button> _reviveButton;
    bool _isElementsDisable = false;
    std::vector<Ref<Object>> _disableElements;
};

}  // namespace duskar
