/*
 * Turns template text such as Class.Handler(arg) into a Binding and calls it at run time. Parse
 * splits the text and types its argument; Invoke finds a component through ResolveTarget, keeps it
 * in cached, and looks the handler up by name on that component's class. InvokeAll does this for a
 * list, working on a copy and handing the targets it found back to the original.
 */
#include "platform/scene/Binding.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace fw {

namespace {

// Tries a whole number first, then a float, and fills both i and f so a handler can read either.
// "12" gives Int with f 12.0; "2.5" stops strtol at the dot, so it becomes Float with i cut to 2.
bool ParseNumber(const std::string& s, HandlerArg& arg) {
    // strtol would accept an empty text as 0, since its end pointer already sits on the
    // terminator.
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end == '\0') {
        arg.kind = HandlerArg::Kind::Int;
        arg.i = static_cast<int>(v);
        arg.f = static_cast<float>(v);
        return true;
    }
    float f = std::strtof(s.c_str(), &end);
    if (*end == '\0') {
        arg.kind = HandlerArg::Kind::Float;
        arg.f = f;
        arg.i = static_cast<int>(f);
        return true;
    }
    return false;
}

// Destroyed components stay in the node's list until the end of the frame, so they have to be
// skipped here.
Component* FindOn(Node* n, const ClassInfo* info) {
    for (auto& c : n->Components())
        if (!c->IsDestroyed() && info->isInstance(c.get())) return c.get();
    return nullptr;
}

// Depth first with the node itself before its children; a destroyed child hides its whole subtree.
Component* FindBelow(Node* n, const ClassInfo* info) {
    if (Component* c = FindOn(n, info)) return c;
    for (auto& ch : n->Children())
        if (!ch->IsDestroyed())
            if (Component* c = FindBelow(ch.get(), info)) return c;
    return nullptr;
}

}  // namespace

bool Binding::Parse(const std::string& text, Binding& out, std::string* error) {
    out = Binding{};
    size_t dot = text.find('.');
    size_t paren = text.find('(');
    // The first dot must come before the parenthesis, so "Move(0.5)" is refused instead of being
    // split inside its argument.
    if (dot == std::string::npos || dot == 0 || (paren != std::string::npos && paren < dot)) {
        if (error) *error = "binding \"" + text + "\" is not of the form Class.Handler";
        return false;
    }
    out.className = text.substr(0, dot);
    if (paren == std::string::npos) {
        out.handler = text.substr(dot + 1);
    } else {
        if (text.back() != ')') {
            if (error) *error = "binding \"" + text + "\" lacks its closing parenthesis";
            return false;
        }
        out.handler = text.substr(dot + 1, paren - dot - 1);
        // For "Shop.Buy(3)" dot is 4, paren is 8 and the size is 11, so the handler is 3
        // characters from 5 and the argument 1 character from 9.
        out.argText = text.substr(paren + 1, text.size() - paren - 2);
        const std::string& a = out.argText;
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        if (a.size() >= 2 && a.front() == '"' && a.back() == '"') {
            out.arg.kind = HandlerArg::Kind::String;
            out.arg.s = a.substr(1, a.size() - 2);
        } else if (!ParseNumber(a, out.arg) && !a.empty()) {
            out.arg.kind = HandlerArg::Kind::Node;  // resolved against the template root
            out.arg.s = a;
        }
    }
    if (out.handler.empty()) {
        if (error) *error = "binding \"" + text + "\" has no handler name";
        return false;
    }
    return true;
}

std::string Binding::ToString() const {
    std::string s = className + "." + handler;
    if (!argText.empty()) s += "(" + argText + ")";
    return s;
}

Component* Binding::ResolveTarget(Node* from) const {
    const ClassInfo* info = Registry::Get().Find(className);
    if (!info || !from) return nullptr;
    for (Node* n = from; n; n = n->Parent())
        if (Component* c = FindOn(n, info)) return c;
    if (Component* c = FindBelow(from->Root(), info)) return c;
    if (Engine* e = from->engine())
        if (Component* c = FindBelow(e->Root(), info)) return c;
    return nullptr;
}

bool Binding::Invoke(Node* from) {
    Component* target = cached.get();
    if (!target) {
        target = ResolveTarget(from);
        cached = target;
    }
    if (!target) {
        Log::Warning("No " + className + " for binding " + ToString());
        return false;
    }
    // Looked up by the target's own class name, which may be a subclass of className.
    const ClassInfo* info = Registry::Get().Find(target->ClassName());
    const HandlerInfo* h = info ? info->FindHandler(handler) : nullptr;
    if (!h) {
        Log::Warning(std::string(target->ClassName()) + " has no handler " + handler);
        return false;
    }
    h->call(target, arg);
    return true;
}

void InvokeAll(BindingList& list, Node* from) {
    // Copy: a handler may rebuild the list (or destroy the node that holds it).
    BindingList snapshot = list;
    for (size_t i = 0; i < snapshot.size(); ++i) {
        snapshot[i].Invoke(from);
        // Invoke filled only the snapshot's cache; copying it back spares the next call the
        // search. The size is tested each time because a handler may have shortened the list.
        if (i < list.size() && !list[i].cached) list[i].cached = snapshot[i].cached;
    }
}

}  // namespace fw
