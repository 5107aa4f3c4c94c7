#pragma once

#include <optional>

#include "platform/animation/track.h"
#include "platform/scene/component.h"

namespace duskar {

/// One channel of one animator: what it writes to, and the value that it goes back to.
class Binding {
public:
    /// Finds the channel's target under `root`. One that is not there is left alone.
    Binding(const Channel& channel, Object& root, const Track* restValue);

    const Channel& GetChannel() const { return *_channel; }
    bool HasTarget() const { return _object && (!_channel->componentClass || _component); }

    /// Follows another track from now on, or with null goes back to rest. A fade starts from the present value.
    void Follow(const Track* track);
    /// `blend` is how far the fade has come, 0..1.
    void Apply(float seconds, float blend);

private:
    std::optional<Vec4> Read() const;
    void Write(Vec4 value);
    void ApplyAuthored(const Track* track, float seconds);

    const Channel* _channel;
    const Track* _restValue;
    Ref<Object> _object;
    Ref<Component> _component;

    const Track* _track = nullptr;
    bool _driving = false;
    std::optional<Vec4> _rest;
    std::optional<Vec4> _written;
    std::optional<Vec4> _fadeFrom;
    const DataNode* _shownNode = nullptr;
};

}  // namespace duskar
