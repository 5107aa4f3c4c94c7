#pragma once

#include <span>
#include <vector>

#include "platform/assets/assets.h"

namespace duskar {

struct ClassInfo;

/// Makes objects from their data: first every object and component, then every field, and only then the hooks.
/// When the data is wrong it throws and leaves nothing behind.
class ObjectBuilder {
public:
    static Ref<Object> Build(const DataNode& node, const SpawnOptions& options);
    static void BuildScene(std::span<const DataNode> nodes);

private:
    struct Unread {
        Component* component;
        const ClassInfo* info;
        const DataNode* fields;
    };

    static std::vector<Ref<Object>> BuildAll(std::span<const DataNode> nodes, const SpawnOptions& options);
    void Fill(Object& object, const DataNode& node);
    void AddComponent(Object& object, const DataNode& node);

    std::vector<Unread> _unread;
};

}  // namespace duskar
