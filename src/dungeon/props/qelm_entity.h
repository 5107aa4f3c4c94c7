#pragma once

#include "platform/scene/component.h"

namespace duskar {

class Template;

/// The Qelm, an apparition that haunts one level in thousands and shows itself for a moment.
class QelmEntity : public Component {
public:
    static void Describe(Fields<QelmEntity>& fields);

    void Start() override;
    void InvokeQelm();

private:
    const Template* _qelmTemplate = nullptr;
};

}  // namespace duskar
