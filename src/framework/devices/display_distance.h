#pragma once

#include "platform/scene/component.h"

namespace duskar {

class Text;

/// Shows how far apart two objects are.
class DisplayDistance : public Component {
public:
    static void Describe(Fields<DisplayDistance>& fields);

    void Update() override;

private:
    Ref<Text> _text;
    Ref<Object> _from;
    Ref<Object> _to;
};

}  // namespace duskar
