/*
 * Creates whole object trees from data nodes in two passes. Fill walks each node depth first,
 * creating objects and attaching components, while AddComponent queues every component's fields in
 * _unread. BuildAll reads that queue only after the last node is filled, so a field may point at
 * an object that comes later in the data, and it refreshes activity last. The nodes must stay
 * alive until BuildAll returns, since the queue holds pointers into them.
 */
#include "platform/assets/object_builder.h"

#include <fmt/format.h>

#include "platform/assets/registry.h"
#include "platform/engine.h"
#include "platform/scene/world.h"

namespace duskar {

Ref<Object> ObjectBuilder::Build(const DataNode& node, const SpawnOptions& options) {
    return BuildAll({&node, 1}, options).front();
}

void ObjectBuilder::BuildScene(std::span<const DataNode> nodes) { BuildAll(nodes, {}); }

std::vector<Ref<Object>> ObjectBuilder::BuildAll(std::span<const DataNode> nodes, const SpawnOptions& options) {
    ObjectBuilder builder;
    std::vector<Ref<Object>> objects;
    try {
        for (const DataNode& node : nodes) {
            Object& object = *objects.emplace_back(new Object({}, options.parent.Get()));
            builder.Fill(object, node);
            // Applied after Fill, so a given position or active state wins over the node's own,
            // for top objects only.
            if (options.position) object.SetPosition(*options.position);
            if (options.active) object._switchedOn = *options.active;
        }
        for (const auto& [component, info, fields] : builder._unread) {
            info->fields().Read(dynamic_cast<void*>(component), *fields, {&component->GetObject()}, "enabled");
        }
    } catch (...) {
        // One bad node undoes the whole batch, including objects already filled from earlier
        // nodes.
        for (const Ref<Object>& object : objects) World::Delete(*object);
        throw;
    }
    World::Current().RefreshActivity(objects);
    return objects;
}

void ObjectBuilder::Fill(Object& object, const DataNode& node) {
    const DataNode* children = nullptr;
    for (const DataNode& entry : node.Entries()) {
        const std::string& key = entry.Key();
        if (key == "name") {
            object._name = entry.Text();
            // References are cut at '/', so a name holding one could not match a single step of a
            // path.
            if (object._name.find('/') != std::string::npos) entry.Fail("no inherited child is at " + object._name);
        } else if (key == "components") {
            for (const DataNode& component : entry.Entries()) AddComponent(object, component);
        } else if (key == "children") {
            children = &entry;
        } else if (key == "position") {
            object.SetLocalPosition(Decoded<Vec3>(entry));
        } else if (key == "rotation") {
            // A single number turns about z: 90 becomes (0, 0, 90).
            object.SetLocalEuler(entry.IsScalar() ? Vec3(0, 0, entry.Float()) : Decoded<Vec3>(entry));
        } else if (key == "scale") {
            object.SetLocalScale(Decoded<Vec3>(entry));
        } else if (key == "active") {
            object._switchedOn = entry.Bool();
        } else if (key == "layer") {
            object._layer = Decoded<Layer>(entry);
        } else if (key == "tag") {
            object._tag = entry.Text();
        } else {
            entry.Fail("unknown key");
        }
    }
    // Last, so that the children inherit the layer and their components follow their parent's.
    if (!children) return;
    for (const DataNode& child : children->Items()) Fill(*new Object({}, &object), child);
}

void ObjectBuilder::AddComponent(Object& object, const DataNode& node) {
    // "Chest#2" gives "Chest"; without '#', find returns npos and the whole key is the class name.
    const std::string_view className = std::string_view(node.Key()).substr(0, node.Key().find('#'));
    const ClassInfo* info = Engine::Current().Classes().Find(className);
    if (!info || !info->newComponent) node.Fail("no component class has this name");

    std::unique_ptr<Component> component(info->newComponent());
    if (const DataNode* enabled = node.Find("enabled")) component->_enabled = enabled->Bool();
    // The raw pointer is taken before the move below; the fields wait for BuildAll.
    _unread.push_back({component.get(), info, &node});
    object.Attach(std::move(component), info->frameHooks);
}

}  // namespace duskar
