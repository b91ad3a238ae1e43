/*
 * Builds node trees from JSON templates, keeps them as prototypes and copies them into the running
 * scene. Load reads a file and passes it to BuildInChain, whose Builder creates nodes and
 * components from the top down and queues references by path until the tree is complete. A "use"
 * key re-enters Load and clones the result, so builds nest and share one chain that tracks cycles,
 * depth and faults. Clone copies the structure first and the fields second, redirecting pointers
 * that lead into the original tree. The cache, hooks and shorthands are process-wide, and hooks
 * and shorthands must be registered before the templates that need them are loaded.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <typeinfo>
#include <unordered_map>
#include <unistd.h>

#include "platform/core/JsonLimits.h"
#include "platform/core/Log.h"
#include "platform/scene/Binding.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/text/Strings.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace fw {

namespace {

// A node key standing for a whole component. With class C and field F registered for the key, a
// plain value 5 is read as {"type": C, F: 5}; an object value supplies the fields by name.
struct Shorthand {
    std::string className;
    std::string primaryField;
};

// Like the other registries here, a function-local static: it is created on first use, so code
// that registers during static initialisation finds it ready whatever the order of source files.
std::map<std::string, Shorthand>& Shorthands() {
    static std::map<std::string, Shorthand> m;
    return m;
}

// Empty until SetClipResolver is called; ResolveClip then yields null without reporting a fault.
std::function<ClipPtr(const std::string&)>& ClipResolver() {
    static std::function<ClipPtr(const std::string&)> fn;
    return fn;
}

// Run by BuildRoot on each finished prototype, including those built for a "use", once its
// references are resolved.
std::vector<std::function<void(Node*)>>& BuildHooks() {
    static std::vector<std::function<void(Node*)>> h;
    return h;
}
// Run by Instantiate on each copy after it has its parent and while it is still inactive.
std::vector<std::function<void(Node*)>>& InstantiateHooks() {
    static std::vector<std::function<void(Node*)>> h;
    return h;
}

// Holds functions rather than names, so the lists are worked out when CheckAll runs and not at
// registration.
std::vector<std::function<std::vector<std::string>()>>& RequiredLists() {
    static std::vector<std::function<std::vector<std::string>()>> l;
    return l;
}

// Empty means not chosen yet; AssetRoot then fills it in.
std::string& AssetRootRef() {
    static std::string root;
    return root;
}

// Owns the prototypes by resource path. Load hands out raw pointers to them, which stay good until
// the entry is cleared or replaced.
std::unordered_map<std::string, std::shared_ptr<Node>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<Node>> c;
    return c;
}

// The environment variable wins and is returned without testing that the folder exists. Next come
// the folders from the program's own upwards, the filesystem root itself excluded, and last a
// fixed fallback.
std::string DefaultAssetRoot() {
    if (const char* env = std::getenv("FUMEWICK_ASSETS")) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // The build tree (assets/ beside or above the program), or an installed program
        // (<prefix>/bin/fumewick with its templates in <prefix>/share/fumewick/assets).
        for (fs::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
            for (const fs::path& dir : {p / "assets", p / "share" / "fumewick" / "assets"})
                if (fs::exists(dir / "GamePlay.json") || fs::exists(dir / "Demo.json"))
                    return dir.string();
    }
#ifdef FW_SOURCE_DIR
    return std::string(FW_SOURCE_DIR) + "/assets";
#else
    return "assets";
#endif
}

// A number of a template as float; beyond float range (or not a number) is a fault.
float Num(const json& v) {
    const double d = v.get<double>();
    // Written as a negated comparison so that NaN fails too. The exception is a std::out_of_range,
    // not a json::exception, so the handlers inside Builder let it pass and BuildInChain ends that
    // template's build.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
        throw std::out_of_range("number " + v.dump() + " is beyond the range of a float");
    return static_cast<float>(d);
}

// A whole number of a template as int (2.0 counts, 2.5 reads as 2); beyond int range is a fault.
int Int(const json& v) {
    // Unsigned values are tested first because is_number_integer is true for them as well, and a
    // huge one read as int64 would wrap into a wrong number. A value outside the range falls
    // through to the throw.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
    } else if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            return static_cast<int>(i);
    } else {
        const double d = v.get<double>();
        // The open bounds allow for truncation: 2147483647.9 still becomes 2147483647, and
        // -2147483648.5 becomes -2147483648. NaN fails both tests.
        if (d > -2147483649.0 && d < 2147483648.0) return static_cast<int>(d);
    }
    throw std::out_of_range("number " + v.dump() + " is beyond the range of an integer");
}

// The templates being built, outermost first: "use" inside them nests builds. It catches
// cycles (A uses B uses A) and bounds how deep nodes nest over the whole chain, so a hostile
// or broken template cannot exhaust the stack.
struct BuildChain {
    std::vector<std::string> files;      // file of each template being built
    std::vector<std::string> resources;  // its resource path ("" when built from text)
    int nodeDepth = 0;                   // nodes open over every build of the chain
    std::vector<std::string>* errors = nullptr;  // where the outermost build collects faults
};

// One chain for the process, without a lock, so templates must not be built on two threads at
// once.
BuildChain& Chain() {
    static BuildChain c;
    return c;
}

// Most templates one chain of "use" may nest, and most nodes open at once over the chain.
constexpr std::size_t kMaxUseChain = 16;
constexpr int kMaxNodeDepth = 128;

// Levels of nodes in a built tree (1 for a leaf); bounded by kMaxNodeDepth.
int Height(const Node* n) {
    int h = 0;
    for (const auto& c : n->Children()) h = std::max(h, Height(c.get()));
    return h + 1;
}

// Formats the route for messages, such as "A.json -> B.json -> A.json" when B uses A again.
std::string ChainText(const std::string& last) {
    std::string t;
    for (const auto& f : Chain().files) t += f + " -> ";
    return t + last;
}

// A reference waiting for the whole tree to exist.
struct PendingRef {
    // ref is the address of a field, or of a list slot, inside a component. That storage must not
    // move between queueing and ResolvePending.
    Node* owner;
    std::string fieldName;
    RefBase* ref;
    bool (*accepts)(Object*);
    bool isNode;
    std::string path;
    const char* typeName;
};

// binding points at an element of a component's vector, so it may be queued only when that vector
// has stopped growing.
struct PendingBindingArg {
    Node* owner;
    Binding* binding;
};

// Builds one template and is then finished with: failed_ is never reset. Most faults are recorded
// and the build carries on, so one run can report many of them, but a single fault makes BuildRoot
// discard the tree.
class Builder {
public:
    Builder(std::string file, std::vector<std::string>* errors) : file_(std::move(file)), errors_(errors) {}

    // The order matters: root_ has to be set before ResolvePending searches from it, and hooks run
    // last so that they see only trees without faults and with their references in place.
    std::shared_ptr<Node> BuildRoot(const json& j) {
        auto root = BuildNode(j, nullptr, "");
        if (!root) return nullptr;
        root_ = root.get();
        ResolvePending();
        if (failed_) return nullptr;
        for (auto& hook : BuildHooks()) hook(root.get());
        return root;
    }

private:
    void Fail(const std::string& nodePath, const std::string& msg) {
        failed_ = true;
        std::string line = file_ + ": " + nodePath + ": " + msg;
        if (errors_) errors_->push_back(line);
    }

    // A single number sets x and y, and a pair leaves z at the default: 3 with default (1, 1, 1)
    // gives (3, 3, 1). Any other shape returns the default without a fault.
    static Vec3 ReadVec(const json& v, Vec3 def) {
        if (v.is_number()) return {Num(v), Num(v), def.z};
        if (v.is_array() && v.size() >= 2) {
            Vec3 r{Num(v[0]), Num(v[1]), def.z};
            if (v.size() >= 3) r.z = Num(v[2]);
            return r;
        }
        return def;
    }

    // Counts one open node over the whole chain of builds.
    struct DepthGuard {
        // The count lives in the chain and not in the Builder, so the depths of nested templates
        // add up. The destructor restores it on early returns and exceptions alike.
        DepthGuard() { ++Chain().nodeDepth; }
        ~DepthGuard() { --Chain().nodeDepth; }
    };

    // Starts from a new node or a clone of the "use" template, then applies node values, shorthand
    // keys, listed components and children, so that later steps override what the template
    // brought. Returns null when there is no usable node to go on with.
    std::shared_ptr<Node> BuildNode(const json& j, Node* parent, const std::string& parentPath) {
        if (!j.is_object()) {
            Fail(parentPath, "a node must be a JSON object");
            return nullptr;
        }
        DepthGuard depth;
        if (Chain().nodeDepth > kMaxNodeDepth) {
            Fail(parentPath, "nodes nest deeper than " + std::to_string(kMaxNodeDepth) + " levels");
            return nullptr;
        }
        std::shared_ptr<Node> node;
        std::string name = "Node";
        if (j.contains("name")) {
            if (!j["name"].is_string()) {
                Fail(parentPath, "\"name\" must be a text, not " + j["name"].dump());
                return nullptr;
            }
            name = j["name"].get<std::string>();
        }
        // Used for messages. A node without a name of its own appears here as "Node", even if the
        // template it uses later gives it another.
        std::string path = parent ? parentPath + "/" + name : name;
        if (j.contains("use")) {
            const json& u = j["use"];
            if (!u.is_string()) {
                Fail(path, "\"use\" must be a template name, not " + u.dump());
                return nullptr;
            }
            const std::string use = u.get<std::string>();
            if (!Resources::IsResourcePath(use)) {
                Fail(path, "\"use\": \"" + use + "\" is not a template name under the asset folder");
                return nullptr;
            }
            const auto& chain = Chain().resources;
            // This has to happen before Load: a template enters the cache only when finished, so
            // loading one that is still being built would start it again without end.
            if (std::find(chain.begin(), chain.end(), use) != chain.end()) {
                Fail(path, "\"use\" makes a cycle: " + ChainText(Resources::FilePath(use)));
                return nullptr;
            }
            // The chain includes the template being built now, so with 16 entries open a further
            // "use" is refused.
            if (chain.size() >= kMaxUseChain) {
                Fail(path, "\"use\" nests more than " + std::to_string(kMaxUseChain) +
                               " templates: " + ChainText(Resources::FilePath(use)));
                return nullptr;
            }
            // May run a complete nested build. Faults from it are added to the outermost list by
            // Load; the message below adds the place that asked for it.
            Node* proto = Resources::Load(use);
            if (!proto) {
                Fail(path, "template \"" + use + "\" used here could not be loaded");
                return nullptr;
            }
            // A cached template is not rebuilt, so its levels were never counted against this
            // chain. The 1 is subtracted because its root takes the place of the node already
            // counted: at depth 120, height 9 gives 128 and passes, while 10 is refused.
            if (Chain().nodeDepth - 1 + Height(proto) > kMaxNodeDepth) {
                Fail(path, "nodes nest deeper than " + std::to_string(kMaxNodeDepth) +
                               " levels with \"" + use + "\" here");
                return nullptr;
            }
            // A clone, so the overrides below change this use alone and not the cached prototype.
            node = Resources::Clone(proto);
            if (!j.contains("name")) name = node->name;
        } else {
            node = std::make_shared<Node>(name);
        }
        node->name = name;
        // The parent must hold the node from here on, since the loop over "children" drops the
        // returned pointer.
        if (parent) node->SetParent(parent, false);
        // The first value of a wrong kind skips the remaining values in this block, yet components
        // and children are still built so that their faults are reported too.
        try {
            if (j.contains("tag")) node->tag = j["tag"].get<std::string>();
            if (j.contains("active")) node->SetActive(j["active"].get<bool>());
            if (j.contains("pos")) node->localPosition = ReadVec(j["pos"], node->localPosition);
            if (j.contains("rot")) {
                // A lone number is a turn about z, the usual case in 2D; a list gives the angles
                // by axis.
                const json& r = j["rot"];
                if (r.is_number()) node->localEuler = {0, 0, Num(r)};
                else node->localEuler = ReadVec(r, {});
            }
            if (j.contains("scale")) {
                const json& s = j["scale"];
                // A single factor leaves z at 1. A list of two does so as well, through the
                // default passed to ReadVec.
                node->localScale = s.is_number() ? Vec3{Num(s), Num(s), 1} : ReadVec(s, {1, 1, 1});
            }
        } catch (const json::exception& e) {
            Fail(path, std::string("bad node value: ") + e.what());
        }
        static const char* kNodeKeys[] = {"name", "tag", "active", "pos", "rot", "scale",
                                          "components", "children", "use", "//"};
        // json objects iterate in sorted key order, so shorthand components are attached
        // alphabetically by key and not in the order of the file.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            bool known = false;
            for (const char* k : kNodeKeys) known = known || key == k;
            if (known) continue;
            auto sh = Shorthands().find(key);
            if (sh == Shorthands().end()) {
                Fail(path, "unknown node key \"" + key + "\"");
                continue;
            }
            json comp = json::object();
            if (it.value().is_object()) comp = it.value();
            else comp[sh->second.primaryField] = it.value();
            // Set last, so a "type" inside the shorthand's own object cannot change the class.
            comp["type"] = sh->second.className;
            AddComponent(node.get(), comp, path);
        }
        // These come after the shorthands, so an entry of a class that a shorthand has just added
        // configures that component instead of adding another.
        if (j.contains("components")) {
            if (!j["components"].is_array()) Fail(path, "\"components\" must be a list");
            else
                for (const json& c : j["components"]) AddComponent(node.get(), c, path);
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) Fail(path, "\"children\" must be a list");
            else
                for (const json& c : j["children"]) BuildNode(c, node.get(), path);
        }
        return node;
    }

    // Finds or creates the component, lists its fields through Reflect and sets those named in c.
    // Unknown keys are faults, which catches misspelt field names.
    void AddComponent(Node* node, const json& c, const std::string& path) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Fail(path, "a component needs a \"type\"");
            return;
        }
        std::string type = c["type"].get<std::string>();
        // A shorthand on a node from "use" may configure the component already there.
        Component* comp = nullptr;
        // Matches the exact class name, and the last match wins when there are several. "//reuse":
        // false forces a second component of the same class.
        for (auto& existing : node->Components())
            if (type == existing->ClassName() && c.value("//reuse", true)) comp = existing.get();
        if (!comp) {
            auto made = Registry::Get().Create(type);
            if (!made) {
                Fail(path, "unknown class \"" + type + "\"");
                return;
            }
            comp = node->Attach(std::move(made));
        }
        FieldCollector fc;
        // The collector's entries hold addresses inside comp, so SetField writes straight into the
        // component.
        comp->Reflect(fc);
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it.key() == "type" || it.key() == "//" || it.key() == "//reuse") continue;
            if (it.key() == "enabled") {  // every component: starts disabled when false
                if (!it.value().is_boolean()) Fail(path, type + ".enabled: expected true or false");
                else comp->SetEnabled(it.value().get<bool>());
                continue;
            }
            FieldInfo* f = fc.Find(it.key());
            if (!f) {
                Fail(path, type + " has no field \"" + it.key() + "\"");
                continue;
            }
            // A wrong JSON kind costs this one field and the loop goes on. A number out of range
            // is not caught here and ends the template's build.
            try {
                SetField(node, *f, it.value(), path, type);
            } catch (const json::exception& e) {
                Fail(path, type + "." + it.key() + ": bad value (" + e.what() + ")");
            }
        }
    }

    // The casts rely on f.kind describing the real type behind f.ptr. Since bad returns nothing,
    // "return bad(...)" reports the fault and leaves in one step.
    void SetField(Node* node, FieldInfo& f, const json& v, const std::string& path, const std::string& type) {
        auto bad = [&](const char* want) { Fail(path, type + "." + f.name + ": expected " + want); };
        switch (f.kind) {
            case FieldKind::Int:
                // A boolean is accepted as 0 or 1.
                if (v.is_boolean()) *static_cast<int*>(f.ptr) = v.get<bool>();
                else if (v.is_number()) *static_cast<int*>(f.ptr) = Int(v);
                else bad("an integer");
                break;
            case FieldKind::Float:
                if (!v.is_number()) return bad("a number");
                *static_cast<float*>(f.ptr) = Num(v);
                break;
            case FieldKind::Bool:
                if (v.is_boolean()) *static_cast<bool*>(f.ptr) = v.get<bool>();
                else if (v.is_number()) *static_cast<bool*>(f.ptr) = Num(v) != 0;
                else bad("true or false");
                break;
            case FieldKind::String:
                if (!v.is_string()) return bad("a text");
                *static_cast<std::string*>(f.ptr) = v.get<std::string>();
                break;
            case FieldKind::Vec2: {
                if (!v.is_array() || v.size() < 2) return bad("[x, y]");
                *static_cast<Vec2*>(f.ptr) = {Num(v[0]), Num(v[1])};
                break;
            }
            case FieldKind::Vec3:
                if (!v.is_array() || v.size() < 2) return bad("[x, y, z]");
                *static_cast<Vec3*>(f.ptr) = ReadVec(v, {});
                break;
            case FieldKind::Color:
                if (!ReadColor(v, *static_cast<Color*>(f.ptr))) bad("\"#rrggbb\" or [r, g, b, a]");
                break;
            case FieldKind::Sprite:
                if (!v.is_string() || !Sprite::Parse(v.get<std::string>(), *static_cast<Sprite*>(f.ptr)))
                    bad("an emoji or \"shape:rect|round|circle|ring\"");
                break;
            case FieldKind::Clip:
                if (!v.is_string()) return bad("a clip name");
                *static_cast<ClipPtr*>(f.ptr) = ResolveClip(v.get<std::string>(), path, type, f.name);
                break;
            case FieldKind::IntList: {
                if (!v.is_array()) return bad("a list of integers");
                auto& out = *static_cast<std::vector<int>*>(f.ptr);
                // The list replaces what was there, whether the class's default or values from a
                // used template, rather than adding to it. The other list kinds do the same.
                out.clear();
                for (auto& e : v) out.push_back(Int(e));
                break;
            }
            case FieldKind::FloatList: {
                if (!v.is_array()) return bad("a list of numbers");
                auto& out = *static_cast<std::vector<float>*>(f.ptr);
                out.clear();
                for (auto& e : v) out.push_back(Num(e));
                break;
            }
            case FieldKind::StringList:
                *static_cast<std::vector<std::string>*>(f.ptr) = v.get<std::vector<std::string>>();
                break;
            case FieldKind::Vec3List: {
                auto& out = *static_cast<std::vector<Vec3>*>(f.ptr);
                out.clear();
                for (auto& e : v) out.push_back(ReadVec(e, {}));
                break;
            }
            case FieldKind::SpriteList: {
                auto& out = *static_cast<std::vector<Sprite>*>(f.ptr);
                out.clear();
                for (auto& e : v) {
                    Sprite s;
                    if (!e.is_string() || !Sprite::Parse(e.get<std::string>(), s)) return bad("a list of sprites");
                    out.push_back(s);
                }
                break;
            }
            case FieldKind::ClipList: {
                auto& out = *static_cast<std::vector<ClipPtr>*>(f.ptr);
                out.clear();
                for (auto& e : v) out.push_back(ResolveClip(e.get<std::string>(), path, type, f.name));
                break;
            }
            case FieldKind::NodeRef:
            case FieldKind::ComponentRef:
                // Null or an empty path leaves the reference as it is, so a node from "use" keeps
                // the target its template set.
                if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) return;
                if (!v.is_string()) return bad("a node path");
                // The target may come later in the file, so only the path is noted for now.
                pending_.push_back({node, f.name, static_cast<RefBase*>(f.ptr), f.accepts,
                                    f.kind == FieldKind::NodeRef, v.get<std::string>(), f.typeName});
                pendingPaths_.push_back(path);
                break;
            case FieldKind::NodeList:
            case FieldKind::ComponentList: {
                if (!v.is_array()) return bad("a list of node paths");
                // The list gets its full length first because the addresses of its slots are
                // queued; growing it afterwards could move them.
                f.listOps->resize(f.ptr, v.size());
                for (size_t i = 0; i < v.size(); ++i) {
                    if (!v[i].is_string()) return bad("a list of node paths");
                    pending_.push_back({node, f.name, &f.listOps->at(f.ptr, i), f.accepts,
                                        f.kind == FieldKind::NodeList, v[i].get<std::string>(), f.typeName});
                    pendingPaths_.push_back(path);
                }
                break;
            }
            case FieldKind::BindingList: {
                auto& out = *static_cast<std::vector<Binding>*>(f.ptr);
                out.clear();
                std::vector<std::string> texts;
                if (v.is_string()) texts.push_back(v.get<std::string>());
                else if (v.is_array()) texts = v.get<std::vector<std::string>>();
                else return bad("\"Class.Handler\" or a list of them");
                out.reserve(texts.size());
                for (auto& t : texts) {
                    Binding b;
                    std::string err;
                    // A text that does not parse is left out of the list, while one that fails
                    // CheckBinding is still added; either way the fault discards the tree in the
                    // end.
                    if (!Binding::Parse(t, b, &err)) {
                        Fail(path, type + "." + f.name + ": " + err);
                        continue;
                    }
                    CheckBinding(b, path, type + "." + f.name);
                    out.push_back(b);
                }
                // A second loop, because an address taken while the vector was still being filled
                // could be left dangling by a later push_back.
                for (auto& b : out)
                    if (b.arg.kind == HandlerArg::Kind::Node) {
                        pendingArgs_.push_back({node, &b});
                        pendingArgPaths_.push_back(path);
                    }
                break;
            }
        }
    }

    // Checks the class, the handler and the argument when the template is built, so a misspelling
    // shows up as a template fault instead of when the binding is invoked.
    void CheckBinding(const Binding& b, const std::string& path, const std::string& where) {
        const ClassInfo* info = Registry::Get().Find(b.className);
        if (!info) {
            Fail(path, where + ": unknown class \"" + b.className + "\" in " + b.ToString());
            return;
        }
        const HandlerInfo* h = info->FindHandler(b.handler);
        if (!h) {
            Fail(path, where + ": " + b.className + " has no handler \"" + b.handler + "\"");
            return;
        }
        bool hasArg = b.arg.kind != HandlerArg::Kind::None;
        bool wantsArg = h->argKind != HandlerArg::Kind::None;
        // Either both sides have an argument or neither has. Kinds must match, except that a whole
        // number may go to a Float handler; a fraction may not go to an Int one.
        bool fits = hasArg == wantsArg &&
                    (!hasArg || h->argKind == b.arg.kind ||
                     (h->argKind == HandlerArg::Kind::Float && b.arg.kind == HandlerArg::Kind::Int));
        if (!fits) Fail(path, where + ": " + b.ToString() + " does not fit the handler's argument");
    }

    // Returns false without touching out when the form is wrong. A list of three gets alpha 1, and
    // its numbers are stored unscaled.
    bool ReadColor(const json& v, Color& out) {
        if (v.is_string()) {
            std::string s = v.get<std::string>();
            if (s.empty() || s[0] != '#') return false;
            out = Color::FromHex(s);
            return true;
        }
        if (v.is_array() && v.size() >= 3) {
            out = {Num(v[0]), Num(v[1]), Num(v[2]), v.size() > 3 ? Num(v[3]) : 1.f};
            return true;
        }
        return false;
    }

    ClipPtr ResolveClip(const std::string& name, const std::string& path, const std::string& type, const char* field) {
        // An empty name means no clip. Without a resolver no name is checked, so templates still
        // build where nothing supplies clips.
        if (name.empty() || !ClipResolver()) return nullptr;
        ClipPtr c = ClipResolver()(name);
        if (!c) Fail(path, type + "." + field + ": unknown clip \"" + name + "\"");
        return c;
    }

    // Runs once the whole tree exists and looks up each path from this template's root. Nodes that
    // came from "use" need nothing here, as their references were resolved in their own build and
    // redirected by Clone.
    void ResolvePending() {
        for (size_t i = 0; i < pending_.size(); ++i) {
            PendingRef& p = pending_[i];
            Node* target = root_->Find(p.path);
            if (!target) {
                Fail(pendingPaths_[i], std::string("field ") + p.fieldName + ": no node \"" + p.path + "\"");
                continue;
            }
            if (p.isNode) {
                p.ref->Reset(target);
                continue;
            }
            Component* found = nullptr;
            // The first component of the target that the field's type test accepts is taken, so
            // order decides when a node has several.
            for (auto& c : target->Components())
                if (p.accepts(c.get())) {
                    found = c.get();
                    break;
                }
            if (!found) {
                Fail(pendingPaths_[i], std::string("field ") + p.fieldName + ": node \"" + p.path +
                                           "\" has no " + p.typeName);
                continue;
            }
            p.ref->Reset(found);
        }
        for (size_t i = 0; i < pendingArgs_.size(); ++i) {
            Binding* b = pendingArgs_[i].binding;
            Node* target = root_->Find(b->arg.s);
            if (!target) {
                Fail(pendingArgPaths_[i], b->ToString() + ": no node \"" + b->arg.s + "\"");
                continue;
            }
            // The path stays in arg.s, and the node found is stored beside it.
            b->arg.node = target;
        }
    }

    std::string file_;
    std::vector<std::string>* errors_;
    Node* root_ = nullptr;
    bool failed_ = false;
    // Parallel to pendingPaths_: entry i there is the node path used in messages about entry i
    // here, so both must be pushed together. The two argument lists below work the same way.
    std::vector<PendingRef> pending_;
    std::vector<std::string> pendingPaths_;
    std::vector<PendingBindingArg> pendingArgs_;
    std::vector<std::string> pendingArgPaths_;
};

// --- copying -------------------------------------------------------------------------

// Originals to copies, sorted by original once the tree is copied.
using ObjectMap = std::vector<std::pair<Object*, Object*>>;

// First pass of Clone: creates the nodes and components, still with default fields, and notes each
// original with its copy. Fields wait for the second pass because a reference may lead to a node
// that has not been copied yet. Destroyed objects are left out.
std::shared_ptr<Node> CopyTree(Node* src, Engine* engine, ObjectMap& map,
                               std::vector<std::pair<Component*, Component*>>& comps) {
    auto n = std::make_shared<Node>(src->name);
    n->Reserve(src->Components().size(), src->Children().size());
    n->tag = src->tag;
    n->localPosition = src->localPosition;
    n->localEuler = src->localEuler;
    n->localScale = src->localScale;
    // Only the inactive state is passed on, which relies on a new Node starting out active.
    if (!src->ActiveSelf()) n->SetActive(false);
    map.emplace_back(src, n.get());
    for (auto& c : src->Components()) {
        if (c->IsDestroyed()) continue;
        auto copy = Registry::Get().CreateByClassName(c->ClassName());
        if (!copy) {
            Log::Error(std::string("Cannot copy unregistered class ") + c->ClassName());
            continue;
        }
        Component* raw = copy.get();
        if (!c->enabled()) raw->SetEnabled(false);
        n->Attach(std::move(copy));
        map.emplace_back(c.get(), raw);
        comps.push_back({c.get(), raw});
    }
    for (auto& ch : src->Children()) {
        if (ch->IsDestroyed()) continue;
        auto cc = CopyTree(ch.get(), engine, map, comps);
        cc->SetParent(n.get(), false);
    }
    return n;
}

// Needs map sorted by original, as Clone leaves it. An object outside the copied tree maps to
// itself, so a reference leading out of the tree still reaches the same target.
Object* Remap(const ObjectMap& map, Object* o) {
    auto it = std::lower_bound(map.begin(), map.end(), o,
                               [](const std::pair<Object*, Object*>& e, Object* k) { return e.first < k; });
    return it == map.end() || it->first != o ? o : it->second;
}

// The fields of a class as offsets from its Component base: every field a Reflect lists is
// a member of the component, so one listing per class serves every copy.
struct FieldPlan {
    const std::type_info* type = nullptr;
    std::vector<FieldInfo> fields;  // ptr holds the offset
};

// Lists a class's fields once and reuses the offsets for later copies. The key is the address of
// the name, not its text; equal names at different addresses merely get an entry each.
const std::vector<FieldInfo>& PlanFor(Component* c) {
    static thread_local std::unordered_map<const char*, FieldPlan> plans;  // by ClassName()
    FieldPlan& plan = plans[c->ClassName()];
    // A subclass that does not override ClassName shares its base's entry, and the type check
    // keeps it from using the base's field list.
    if (plan.type && *plan.type == typeid(*c)) return plan.fields;
    // First of its class, or a subclass that shares its base's name: list it afresh.
    FieldCollector fc(false);
    c->Reflect(fc);
    for (FieldInfo& f : fc.fields)
        f.ptr = reinterpret_cast<void*>(static_cast<char*>(f.ptr) - reinterpret_cast<char*>(c));
    if (!plan.type) {
        plan.type = &typeid(*c);
        plan.fields = std::move(fc.fields);
        return plan.fields;
    }
    // CopyFields holds the results of two calls at once, so uncached lists alternate between two
    // slots; a third such call overwrites the first.
    static thread_local std::vector<FieldInfo> other[2];
    static thread_local int turn = 0;
    turn ^= 1;
    other[turn] = std::move(fc.fields);
    return other[turn];
}

// Turns a stored offset back into an address within this particular component.
void* At(Component* c, const FieldInfo& f) {
    return reinterpret_cast<char*>(c) + reinterpret_cast<uintptr_t>(f.ptr);
}

// Both sides are expected to be of one class, so equal indices mean the same field; the smaller
// count guards against lists of different length. Plain values are assigned, while references go
// through Remap to lead to the copied nodes.
void CopyFields(Component* from, Component* to, const ObjectMap& map) {
    const std::vector<FieldInfo>& a = PlanFor(from);
    const std::vector<FieldInfo>& b = PlanFor(to);
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Copies of the entries, because the plan is shared and must keep its offsets.
        FieldInfo s = a[i];
        FieldInfo d = b[i];
        s.ptr = At(from, s);
        d.ptr = At(to, d);
        switch (s.kind) {
            case FieldKind::Int: *static_cast<int*>(d.ptr) = *static_cast<int*>(s.ptr); break;
            case FieldKind::Float: *static_cast<float*>(d.ptr) = *static_cast<float*>(s.ptr); break;
            case FieldKind::Bool: *static_cast<bool*>(d.ptr) = *static_cast<bool*>(s.ptr); break;
            case FieldKind::String: *static_cast<std::string*>(d.ptr) = *static_cast<std::string*>(s.ptr); break;
            case FieldKind::Vec2: *static_cast<Vec2*>(d.ptr) = *static_cast<Vec2*>(s.ptr); break;
            case FieldKind::Vec3: *static_cast<Vec3*>(d.ptr) = *static_cast<Vec3*>(s.ptr); break;
            case FieldKind::Color: *static_cast<Color*>(d.ptr) = *static_cast<Color*>(s.ptr); break;
            case FieldKind::Sprite: *static_cast<Sprite*>(d.ptr) = *static_cast<Sprite*>(s.ptr); break;
            case FieldKind::Clip: *static_cast<ClipPtr*>(d.ptr) = *static_cast<ClipPtr*>(s.ptr); break;
            case FieldKind::IntList: *static_cast<std::vector<int>*>(d.ptr) = *static_cast<std::vector<int>*>(s.ptr); break;
            case FieldKind::FloatList: *static_cast<std::vector<float>*>(d.ptr) = *static_cast<std::vector<float>*>(s.ptr); break;
            case FieldKind::StringList: *static_cast<std::vector<std::string>*>(d.ptr) = *static_cast<std::vector<std::string>*>(s.ptr); break;
            case FieldKind::Vec3List: *static_cast<std::vector<Vec3>*>(d.ptr) = *static_cast<std::vector<Vec3>*>(s.ptr); break;
            case FieldKind::SpriteList: *static_cast<std::vector<Sprite>*>(d.ptr) = *static_cast<std::vector<Sprite>*>(s.ptr); break;
            case FieldKind::ClipList: *static_cast<std::vector<ClipPtr>*>(d.ptr) = *static_cast<std::vector<ClipPtr>*>(s.ptr); break;
            case FieldKind::NodeRef:
            case FieldKind::ComponentRef: {
                Object* o = static_cast<RefBase*>(s.ptr)->GetObject();
                static_cast<RefBase*>(d.ptr)->Reset(o ? Remap(map, o) : nullptr);
                break;
            }
            case FieldKind::NodeList:
            case FieldKind::ComponentList: {
                size_t len = s.listOps->size(s.ptr);
                d.listOps->resize(d.ptr, len);
                for (size_t k = 0; k < len; ++k) {
                    Object* o = s.listOps->at(s.ptr, k).GetObject();
                    d.listOps->at(d.ptr, k).Reset(o ? Remap(map, o) : nullptr);
                }
                break;
            }
            case FieldKind::BindingList: {
                auto& out = *static_cast<std::vector<Binding>*>(d.ptr);
                out = *static_cast<std::vector<Binding>*>(s.ptr);
                for (auto& bnd : out) {
                    // The cached target was found for the original's binding, so the copy has to
                    // look up its own.
                    bnd.cached = nullptr;
                    if (Node* an = bnd.arg.node.get()) bnd.arg.node = static_cast<Node*>(Remap(map, an));
                }
                break;
            }
        }
    }
}

// Reads a template file; false when it cannot be read, a fault appended when it is too large.
bool ReadTemplateFile(const std::string& file, std::string& text, std::vector<std::string>& errors) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) return false;
    // The size is checked before anything is read, so an oversized file is never brought into
    // memory. The result is still true, which keeps callers from also reporting it as missing;
    // they test errors before using text.
    if (size > kTemplateJsonLimits.maxBytes) {
        errors.push_back(file + ": larger than " + std::to_string(kTemplateJsonLimits.maxBytes) + " bytes");
        return true;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

// Builds text as the template of file (resource: its resource path, or empty) inside the
// chain of builds that "use" nests.
std::shared_ptr<Node> BuildInChain(const std::string& text, const std::string& file,
                                   const std::string& resource, std::vector<std::string>* errors) {
    json j;
    std::string why;
    if (!ParseJson(text, kTemplateJsonLimits, j, &why)) {
        if (errors) errors->push_back(file + ": malformed JSON: " + why);
        return nullptr;
    }
    if (!j.is_object()) {
        if (errors) errors->push_back(file + ": a template is one JSON object (its root node)");
        return nullptr;
    }
    BuildChain& chain = Chain();
    // Only the outermost build sets and clears the shared error list; nested ones report into it.
    const bool outermost = chain.files.empty();
    if (outermost) chain.errors = errors;
    chain.files.push_back(file);
    chain.resources.push_back(resource);
    std::shared_ptr<Node> root;
    // Catching here ensures that the entries pushed above are popped again. One left behind would
    // make later uses of this template look like cycles.
    try {
        Builder b(file, errors);
        root = b.BuildRoot(j);
    } catch (const std::exception& e) {  // a value of the wrong kind the builder did not expect
        if (errors) errors->push_back(file + ": " + e.what());
        root = nullptr;
    }
    chain.files.pop_back();
    chain.resources.pop_back();
    // The list belongs to the caller and may be gone after the return.
    if (outermost) chain.errors = nullptr;
    return root;
}

}  // namespace

// Prototypes from the old folder would otherwise answer for the same paths in the new one.
// Pointers obtained from Load earlier become invalid.
void Resources::SetAssetRoot(const std::string& dir) {
    AssetRootRef() = dir;
    ClearCache();
}

const std::string& Resources::AssetRoot() {
    if (AssetRootRef().empty()) AssetRootRef() = DefaultAssetRoot();
    return AssetRootRef();
}

// "ui/Button" becomes "<root>/ui/Button.json".
std::string Resources::FilePath(const std::string& resourcePath) {
    return AssetRoot() + "/" + resourcePath + ".json";
}

// A cached template counts as existing even if its file has since gone.
bool Resources::Exists(const std::string& resourcePath) {
    if (Cache().count(resourcePath)) return true;
    std::error_code ec;
    return fs::exists(FilePath(resourcePath), ec);
}

// Judges the text alone and never looks at the disk. ".." is refused only as a whole path part:
// "a/../b" fails while "a..b" passes.
bool Resources::IsResourcePath(const std::string& p) {
    if (p.empty() || p[0] == '/' || p.find('\\') != std::string::npos || p.find('\0') != std::string::npos)
        return false;
    for (const auto& part : fs::path(p))
        if (part == "..") return false;
    return true;
}

// The result is not cached. Its empty resource path holds a place in the chain but cannot match a
// "use", since IsResourcePath refuses empty names.
std::shared_ptr<Node> Resources::Build(const std::string& text, const std::string& file,
                                       std::vector<std::string>* errors) {
    return BuildInChain(text, file, "", errors);
}

// The returned node is the shared prototype, owned by the cache; clone it before changing it.
// Failures return null and are not remembered, so the next call reads the file again.
Node* Resources::Load(const std::string& resourcePath) {
    auto it = Cache().find(resourcePath);
    if (it != Cache().end()) return it->second.get();
    // The texts the templates name arrive with the first template, unless loaded already.
    static bool stringsTried = false;
    if (!stringsTried && !Strings::Loaded()) {
        // Set before the attempt, so a missing folder or a failed load is not tried again with
        // each template.
        stringsTried = true;
        std::error_code ec;
        fs::path strings = fs::path(AssetRoot()) / "strings";
        if (fs::is_directory(strings, ec)) Strings::Load(strings.string());
    }
    std::vector<std::string> errors;
    std::string text;
    const std::string file = FilePath(resourcePath);
    if (!IsResourcePath(resourcePath)) {
        errors.push_back("Not a template name: \"" + resourcePath + "\"");
    } else if (!ReadTemplateFile(file, text, errors)) {
        errors.push_back("Template not found: " + resourcePath + " (" + file + ")");
    }
    std::shared_ptr<Node> node;
    // BuildInChain has removed its own entry by the time it returns, so the tests of Chain().files
    // below see only builds that enclose this one.
    if (errors.empty()) node = BuildInChain(text, file, resourcePath, &errors);
    // Inside another template's build the faults go to that build, which reports them.
    if (!Chain().files.empty() && Chain().errors)
        Chain().errors->insert(Chain().errors->end(), errors.begin(), errors.end());
    else if (Chain().files.empty())
        for (auto& e : errors) Log::Error(e);
    if (!node) return nullptr;
    Node* raw = node.get();
    Cache()[resourcePath] = std::move(node);
    return raw;
}

// Returns a detached copy without a parent; null gives null. Structure, sorting and fields must
// stay in this order, because the fields can be redirected only when all pairs are known.
std::shared_ptr<Node> Resources::Clone(Node* source) {
    if (!source) return nullptr;
    // Copying never nests: the lists keep their storage from one copy to the next.
    static thread_local ObjectMap map;
    static thread_local std::vector<std::pair<Component*, Component*>> comps;
    map.clear();
    comps.clear();
    auto copy = CopyTree(source, Engine::TryGet(), map, comps);
    // Remap searches by halving and needs the pairs ordered by original. The component list stays
    // in tree order.
    std::sort(map.begin(), map.end());
    for (auto& [from, to] : comps) CopyFields(from, to, map);
    return copy;
}

// Needs a running engine and returns null without one. The caller gets a raw pointer, as the new
// parent keeps the node alive after the local shared pointer ends.
Node* Resources::Instantiate(Node* source, Node* parent) {
    Engine* engine = Engine::TryGet();
    if (!source || !engine) return nullptr;
    auto copy = Clone(source);
    Node* raw = copy.get();
    engine->Adopt(raw);
    // Place it while hidden so layout is done before any creation step runs.
    bool active = raw->ActiveSelf();
    raw->SetActive(false);
    raw->SetParent(parent ? parent : engine->Root(), false);
    for (auto& hook : InstantiateHooks()) hook(raw);
    // Restores the template's own state, so one saved as inactive stays hidden until someone
    // activates it.
    raw->SetActive(active);
    return raw;
}

Node* Resources::Instantiate(const std::string& resourcePath, Node* parent) {
    Node* proto = Load(resourcePath);
    return proto ? Instantiate(proto, parent) : nullptr;
}

// Invalidates pointers returned by Load. Trees made by Clone have nodes of their own and remain.
void Resources::ClearCache() { Cache().clear(); }

// Returns faults as text instead of logging them. Each file is built directly, even if it is
// cached, while templates reached through "use" still go through Load and its cache.
std::vector<std::string> Resources::CheckAll() {
    std::vector<std::string> faults;
    std::error_code ec;
    fs::path root = AssetRoot();
    // The string tables first: the labels below are checked against them.
    fs::path strings = root / "strings";
    if (fs::is_directory(strings, ec)) {
        Strings::Load(strings.string());
        auto tableFaults = CheckStringTables(Strings::Tables());
        faults.insert(faults.end(), tableFaults.begin(), tableFaults.end());
        // Text ids that appear in code are compared with the source table; without that table this
        // check is skipped.
        if (const StringTable* en = Strings::Table(Strings::kSource))
            for (const CodeText* t : CodeText::All())
                if (!en->Find(t->id()))
                    faults.push_back(std::string("the code shows the text id '") + t->id() + "' (in " +
                                     t->shownIn() + "), which " + en->file + " does not have");
    }
    std::vector<fs::path> files;
    // Iterates with the error code form, so an unreadable folder ends the listing and is reported
    // below instead of throwing.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (ec) faults.push_back(root.string() + ": cannot list the asset folder: " + ec.message());
    // Directory order is unspecified; sorting gives the same report from one run to the next.
    std::sort(files.begin(), files.end());
    for (const auto& list : RequiredLists())
        for (const std::string& r : list())
            if (!fs::is_regular_file(FilePath(r), ec))
                faults.push_back(FilePath(r) + ": missing (the game loads \"" + r + "\")");
    for (auto& f : files) {
        // Yields the name that "use" would give, such as "ui/Button", so the cycle check
        // recognises a file that uses itself.
        std::string rel = fs::relative(f, root).replace_extension("").string();
        std::vector<std::string> errors;
        std::string text;
        if (!ReadTemplateFile(f.string(), text, errors)) errors.push_back(f.string() + ": cannot be read");
        std::shared_ptr<Node> node;
        if (errors.empty()) node = BuildInChain(text, f.string(), rel, &errors);
        faults.insert(faults.end(), errors.begin(), errors.end());
        // Components can be validated only in a tree that was built without faults.
        if (!node) continue;
        std::vector<Component*> all;
        node->GetComponentsInChildren(all, true);
        for (Component* c : all) {
            ValidationReport rep;
            c->Validate(rep);
            for (auto& p : rep.problems)
                faults.push_back(f.string() + ": " + (c->node()->Path().empty() ? c->node()->name : c->node()->Path()) +
                                 ": " + c->ClassName() + ": " + p);
        }
    }
    return faults;
}

void Resources::AddRequiredTemplates(std::function<std::vector<std::string>()> list) {
    RequiredLists().push_back(std::move(list));
}

void Resources::SetClipResolver(std::function<ClipPtr(const std::string&)> fn) { ClipResolver() = std::move(fn); }

// Prototypes already in the cache are not revisited, so add hooks before the first Load.
void Resources::AddBuildHook(std::function<void(Node*)> fn) { BuildHooks().push_back(std::move(fn)); }
void Resources::AddInstantiateHook(std::function<void(Node*)> fn) { InstantiateHooks().push_back(std::move(fn)); }

// Registering a key again replaces the earlier entry. A key equal to a built-in node key such as
// "name" or "tag" has no effect, since BuildNode tests those first.
void Resources::RegisterShorthand(const std::string& key, const std::string& className,
                                  const std::string& primaryField) {
    Shorthands()[key] = {className, primaryField};
}

}  // namespace fw
