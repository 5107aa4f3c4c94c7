/*
 * Turns a list of weighted targets into one point to look at, worked out afresh from the targets'
 * drawn positions at each call.
 */
#include "platform/render/camera/target_group.h"

#include "platform/assets/fields.h"

namespace duskar {
namespace {

// A negative weight counts as 0, so it cannot cancel another member's share of the total.
float WeightOf(const TargetGroup::Member& member) {
    return member.target && member.target->IsActive() ? std::max(member.weight, 0.0f) : 0;
}

}  // namespace

void TargetGroup::Member::Describe(Fields<Member>& fields) {
    fields.Optional("target", &Member::target);
    fields.Optional("weight", &Member::weight);
    fields.Optional("radius", &Member::radius);
}

void TargetGroup::Describe(Fields<TargetGroup>& fields) { fields.Optional("members", &TargetGroup::_members); }

void TargetGroup::LateUpdate() { GetObject().SetPosition(Center()); }

void TargetGroup::AddMember(Ref<Object> target, float weight, float radius) {
    _members.push_back({std::move(target), weight, radius});
}

void TargetGroup::RemoveMember(const Ref<Object>& target) {
    // Takes out the first match alone, so a target that was added twice stays in once.
    const auto member = std::ranges::find_if(_members, [&](const Member& each) { return each.target == target; });
    if (member != _members.end()) _members.erase(member);
}

Vec2 TargetGroup::Center() const {
    Vec2 sum(0);
    float totalWeight = 0;
    for (const Member& member : _members) {
        const float weight = WeightOf(member);
        // A member that does not count may have an empty target, so its position is read only past
        // this check.
        if (weight > 0) sum += member.target->DrawPosition() * weight;
        totalWeight += weight;
    }
    // Weights 1 and 3 at x = 0 and x = 8 give 24 / 4 = 6.
    return totalWeight > 0 ? sum / totalWeight : Position();
}

Vec2 TargetGroup::Frame(Vec2 viewSize) const {
    const auto heaviest = std::ranges::max_element(_members, {}, WeightOf);
    if (heaviest == _members.end() || WeightOf(*heaviest) == 0) return Center();
    const Vec2 anchor = heaviest->target->DrawPosition();
    // A view of 20 by 10 and a radius of 3 leave a slack of (7, 2) round the anchor. A radius
    // larger than half the view leaves 0, which pins the view to the heaviest member.
    const Vec2 slack = glm::max(viewSize / 2.0f - heaviest->radius, 0.0f);
    return glm::clamp(Center(), anchor - slack, anchor + slack);
}

}  // namespace duskar
