// The values of fields.h that point into the scene: objects, components and actions.
#include <fmt/format.h>

#include "platform/assets/registry.h"
#include "platform/engine.h"
#include "platform/scene/scenes.h"

namespace duskar {
namespace {

/// The shallowest object of that name among `level` and its descendants, leaving out what is under `searched`.
Object* FindShallowest(const DataNode& node, std::string_view name, std::vector<Object*> level,
                       const Object* searched) {
    // Goes down one level at a time, so a match near the top hides deeper ones. Two matches on the
    // same level are an error rather than a choice by order.
    while (!level.empty()) {
        Object* found = nullptr;
        std::vector<Object*> next;
        for (Object* object : level) {
            if (object->Name() == name) {
                if (found) node.Fail(fmt::format("could be {} or {}", found->Path(), object->Path()));
                found = object;
            }
            if (object == searched) continue;
            for (const Ref<Object>& child : object->Children()) next.push_back(child.Get());
        }
        if (found) return found;
        level = std::move(next);
    }
    return nullptr;
}

Object* FindNearest(const DataNode& node, std::string_view name, Object& start) {
    const Object* searched = nullptr;
    // Widens the search one ancestor at a time: first start and all below it, then its parent with
    // the other branches, and so on. The scope just finished becomes searched, so its subtree is
    // not walked again.
    for (Object* scope = &start; scope; searched = std::exchange(scope, scope->RawParent())) {
        if (Object* found = FindShallowest(node, name, {scope}, searched)) return found;
    }
    std::vector<Object*> roots;
    for (const Ref<Object>& root : Scenes::Roots()) roots.push_back(root.Get());
    return FindShallowest(node, name, std::move(roots), searched);
}

// A leading '.' is followed from context.object and a leading '/' goes to Scenes::FindPath. Any
// other path has its first name looked up by FindNearest and the rest followed from there.
Object& Resolve(const DataNode& node, std::string_view path, const LoadContext& context) {
    if (!context.object) node.Fail("a record cannot refer to an object");
    Ref<Object> found;
    if (path.starts_with('.')) {
        found = context.object->Find(path);
    } else if (path.starts_with('/')) {
        found = Scenes::FindPath(path.substr(1));
    } else {
        const std::string_view first = path.substr(0, path.find('/'));
        if (const Object* start = FindNearest(node, first, *context.object)) {
            // For "Door/Handle", first is "Door" and "Handle" is left. For plain "Door" the start
            // would be 5 in a text of 4, where substr throws, so min holds it at 4.
            found = start->Find(path.substr(std::min(first.size() + 1, path.size())));
        }
    }
    if (!found) node.Fail(fmt::format("no object is at \"{}\", seen from {}", path, context.object->Path()));
    return *found;
}

/// What stands before and after the first `separator`. Without one, all is `before`.
struct Split {
    std::string_view before;
    std::optional<std::string_view> after;

    Split(std::string_view text, char separator) : before(text.substr(0, text.find(separator))) {
        if (before.size() < text.size()) after = text.substr(before.size() + 1);
    }
};

const ClassInfo* ClassOf(const Component& component) { return Engine::Current().Classes().Find(typeid(component)); }

}  // namespace

void Decode(const DataNode& node, Ref<Object>& out, const LoadContext& context) {
    out = node.IsNull() ? nullptr : &Resolve(node, node.Text(), context);
}

Component* decode_detail::FindComponent(const DataNode& node, const LoadContext& context, const std::type_info& wanted,
                                        bool (*matches)(Component*)) {
    if (node.IsNull()) return nullptr;
    const auto [path, className] = Split(node.Text(), ':');
    const Object& object = Resolve(node, path, context);

    // As in `components`, "Class#2" is the second of its class.
    const auto [name, number] = Split(className.value_or(""), '#');
    // "Door:Lock#2" sets toSkip to 1: the first Lock lowers it to 0 and the second is returned.
    int toSkip = number ? node.WithText(std::string(*number)).Int() - 1 : 0;
    for (const auto& component : object.Components()) {
        if (!matches(component.get())) continue;
        const ClassInfo* info = className ? ClassOf(*component) : nullptr;
        // The counter falls only for components of the named class, as && stops earlier for the
        // others. Without a class, the first component that matches the wanted type is taken.
        if (!className || (info && info->name == name && toSkip-- == 0)) return component.get();
    }
    node.Fail(fmt::format("{} has no {}", object.Path(), className ? std::string(*className) : TypeName(wanted)));
}

BoundAction::BoundAction(const DataNode& node, const LoadContext& context, const std::type_info* offeredArgument) {
    // The argument is cut off first, so that a ':' or '.' inside it is not taken for a separator.
    // "Door:Lock.Open(2.5)" gives path "Door", className "Lock", name "Open" and argument "2.5)";
    // plain "Open" gives only a name, looked up on the object itself.
    const auto [call, argument] = Split(node.Text(), '(');
    const auto [path, afterPath] = Split(call, ':');
    const auto [className, afterClass] = Split(afterPath.value_or(path), '.');
    const std::string_view name = afterClass.value_or(className);

    const Object& object = Resolve(node, afterPath ? path : ".", context);
    for (const auto& component : object.Components()) {
        const ClassInfo* info = ClassOf(*component);
        if (!info || (afterClass && info->name != className)) continue;
        // Without a class name, the first component whose class has the action wins.
        _action = info->fields().FindAction(name);
        _target = component.get();
        if (_action) break;
    }
    if (!_action) node.Fail(fmt::format("{} has no action \"{}\"", object.Path(), afterPath.value_or(path)));

    // A written argument is read once, here, and replaces what the event offers. Otherwise the
    // offered type must be exactly the action's, unless the action takes none.
    if (argument) {
        if (!argument->ends_with(')')) node.Fail("a \")\" is missing");
        if (!_action->argumentType) node.Fail(fmt::format("{} takes no argument", name));
        _argument =
            _action->readArgument(node.WithText(std::string(argument->substr(0, argument->size() - 1))), context);
    } else if (_action->argumentType && (!offeredArgument || *offeredArgument != *_action->argumentType)) {
        node.Fail(fmt::format("{} needs an argument", name));
    }
}

void BoundAction::Call(const void* offeredArgument) const {
    if (!_target) return;
    // dynamic_cast to void* gives the start of the most derived object, which upcast turns into
    // the pointer that the method is called on.
    void* owner = _action->upcast(dynamic_cast<void*>(_target.Get()));
    _action->call(_action->method, owner, _argument ? _argument.get() : offeredArgument);
}

void decode_detail::BindActions(const DataNode& node, EventBase& event, const std::type_info* firstArgument,
                                const LoadContext& context) {
    for (const DataNode& binding : node.IsScalar() ? std::vector{node} : node.Items()) {
        const BoundAction action(binding, context, firstArgument);
        // The lambda keeps its own copy of action, since the local ends with each round.
        event.Add(action.Target().Get(), {}, [action](const void* const* arguments) { action.Call(arguments[0]); });
    }
}

}  // namespace duskar
