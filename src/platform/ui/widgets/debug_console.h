#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace duskar {

class ScrollView;
class Template;
class Text;

/// Shows the latest lines of the log inside the game, one copy of `row` each. `Toggle` opens and shuts its `panel`. The
/// list follows new lines unless it has been scrolled up. A second console removes itself.
class DebugConsole : public Component {
public:
    static void Describe(Fields<DebugConsole>& fields);

    void OnCreate() override;
    void Update() override;

    void Toggle();

private:
    void Refresh();

    static inline Ref<DebugConsole> first;

    Ref<Object> _panel;
    Ref<ScrollView> _list;
    const Template* _row = nullptr;
    Color _infoColor;
    Color _warningColor;
    Color _errorColor;

    std::vector<Ref<Text>> _rows;
    double _refreshTime = 0;
};

}  // namespace duskar
