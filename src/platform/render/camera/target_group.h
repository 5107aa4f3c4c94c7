#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace duskar {

/// Several objects for a virtual camera to keep in view. Its own object stays at their weighted centre. Members that
/// are gone or inactive do not count.
class TargetGroup : public Component {
public:
    struct Member {
        Ref<Object> target;
        float weight = 1;
        /// How much of the world round the target is to stay in view.
        float radius = 0;

        static void Describe(Fields<Member>& fields);
    };

    static void Describe(Fields<TargetGroup>& fields);

    void LateUpdate() override;

    const std::vector<Member>& Members() const { return _members; }
    void SetMembers(std::vector<Member> members) { _members = std::move(members); }
    void AddMember(Ref<Object> target, float weight, float radius);
    void RemoveMember(const Ref<Object>& target);

    /// The weighted centre; where the group last was, when no member counts.
    Vec2 Center() const;
    /// Where to centre a view of this size: as near the centre as leaves the heaviest member's radius inside it.
    Vec2 Frame(Vec2 viewSize) const;

private:
    std::vector<Member> _members;
};

}  // namespace duskar
