// Binding: a handler bound by name in a template, "Class.Handler" or "Class.Handler(arg)".
// The argument is an integer, a float, a quoted string or a node path relative to the
// template root. The target is the nearest component of that class (or a subclass): on the
// calling node, then its ancestors, then anywhere under the calling node's top node, then
// anywhere in the scene. Buttons and pointer-event relays hold lists of bindings.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Reflect.h"

namespace fw {

class Node;
class Component;

struct Binding {
    std::string className;
    std::string handler;
    HandlerArg arg;
    std::string argText;  // as written, for messages and node-path resolution
    Ref<Component> cached;

    // Parses "Class.Handler(arg)"; false and an error text when malformed.
    static bool Parse(const std::string& text, Binding& out, std::string* error);
    std::string ToString() const;
    // Calls the handler; false (and a log line) when no target or handler is found.
    bool Invoke(Node* from);
    // The component the binding would call from that node, or null.
    Component* ResolveTarget(Node* from) const;
};

using BindingList = std::vector<Binding>;

// Calls every binding of a list from a node.
void InvokeAll(BindingList& list, Node* from);

}  // namespace fw
