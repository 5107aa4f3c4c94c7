#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// Shows the object `mark` while its own object is selected: for a control whose sprite says so too quietly.
class SelectionMark : public Component {
public:
    static void Describe(Fields<SelectionMark>& fields);

    void LateUpdate() override;

private:
    Ref<Object> _mark;
};

}  // namespace duskar
