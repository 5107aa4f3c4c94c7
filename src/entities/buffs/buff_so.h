#pragma once

#include <string>
#include <vector>

#include "framework/utils/visualizer_so.h"

namespace duskar {

template <class T>
class Fields;

/// A lasting advantage. `Activate` changes something on the holder's object, and `Deactivate` undoes exactly that;
/// both do nothing to an object that lacks the part in question.
class BuffSO : public VisualizerSO {
public:
    static void Describe(Fields<BuffSO>& fields);

    SpritePtr VisualizeSprite() const override { return _buffSprite; }
    /// The key of its short name, and the statistic that counts it.
    const std::string& BuffName() const { return _buffName; }
    /// The key of the text that says what it does.
    const std::string& BuffDescription() const { return _buffDescription; }

    void Activate(Object& entity) const { Apply(entity, true); }
    void Deactivate(Object& entity) const { Apply(entity, false); }

private:
    virtual void Apply(Object& entity, bool active) const = 0;

    SpritePtr _buffSprite;
    std::string _buffName;
    std::string _buffDescription;
};

/// The buffs that cards may offer.
class AllowedBuffsSO : public Record {
public:
    static void Describe(Fields<AllowedBuffsSO>& fields);

    std::vector<const BuffSO*> buffs;
};

}  // namespace duskar
