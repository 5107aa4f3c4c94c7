#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace duskar {

class Entity;

/// A whirl that drags every entity of its layers within its radius toward its middle, a little faster the nearer they
/// come. Walking away at a hero's pace breaks free; standing still does not.
class AttractionField : public Component {
public:
    static void Describe(Fields<AttractionField>& fields);

    void OnEnable() override;

private:
    Routine IPull();
    /// The entities that it reaches now, each once.
    std::vector<Ref<Entity>> Caught() const;

    LayerMask _layers;
    float _radius = 6;
    /// Units a second at the rim, and at the middle.
    float _edgeSpeed = 2.2f;
    float _centreSpeed = 3.4f;
};

}  // namespace duskar
