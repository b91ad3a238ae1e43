// Resources: templates are JSON files under assets/, loaded by resource path
// ("Levels/Level_12" -> assets/Levels/Level_12.json), parsed and built once into a detached
// prototype tree, and instantiated by copying that tree. Copying a live node works the same
// way ("in its state at that moment"): reflected fields are copied, and references that
// point inside the copied tree are remapped to the copies; references outside stay.
//
// Template node keys: "name", "tag", "active", "pos" [x,y(,z)], "rot" z or [x,y,z],
// "scale" s or [x,y(,z)], "components" [{"type": Class, "enabled": false?, field: value...}],
// "children" [...],
// "use" (another template whose tree becomes this node, with these keys on top), and the
// shorthand keys registered by engine facilities ("rect", "image", "label", "button"...).
// Node references are paths relative to the template root ("Board/Sock", "." for the root).
//
// Limits: a template file is at most 4 MiB and nests at most 256 JSON levels (JsonLimits.h);
// nodes nest at most 128 deep over a whole chain of "use", which nests at most 16 templates
// and never one that is already being built (the fault names the chain of files).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/Node.h"
#include "platform/scene/Reflect.h"

namespace fw {

class Resources {
public:
    // Folder that holds the templates (default: FUMEWICK_ASSETS, else assets/ in or above
    // the program's folder, else <prefix>/share/fumewick/assets of an installed program, else
    // the source tree's assets/).
    static void SetAssetRoot(const std::string& dir);
    static const std::string& AssetRoot();
    // Full file path of a resource path ("Levels/Level_1" -> ".../assets/Levels/Level_1.json").
    static std::string FilePath(const std::string& resourcePath);
    static bool Exists(const std::string& resourcePath);
    // True for a name of a template under the asset root: relative, no ".." part.
    static bool IsResourcePath(const std::string& path);

    // The prototype of a template (built once and cached), or null with the faults logged.
    // The first one also loads the string tables under <root>/strings when none are loaded.
    static Node* Load(const std::string& resourcePath);
    // Builds a prototype from JSON text without caching (tests, checker). Faults are
    // appended to errors as "file: node path: message"; null when there was any fault.
    static std::shared_ptr<Node> Build(const std::string& jsonText, const std::string& file,
                                       std::vector<std::string>* errors);
    // Copy of a template or live node under parent (null: the scene root), with its
    // components created and its internal references remapped; runs its creation steps
    // when the parent is active. keepLocal: the copy keeps the source's local pose.
    static Node* Instantiate(Node* source, Node* parent);
    static Node* Instantiate(const std::string& resourcePath, Node* parent);
    // The detached copy, not yet in the scene (engine: which engine owns the copy).
    static std::shared_ptr<Node> Clone(Node* source);

    // Forgets cached prototypes.
    static void ClearCache();
    // Loads every template (every .json file) under the asset root and checks that every
    // required template exists; returns the faults found ("--check-assets"). A file that
    // is empty, not JSON or not one object is a fault.
    static std::vector<std::string> CheckAll();
    // Adds templates the game loads by name (its levels, its scene) to those CheckAll
    // requires; list is asked when the check runs.
    static void AddRequiredTemplates(std::function<std::vector<std::string>()> list);

    // Resolves a clip name in templates ("tap") to a clip. Set by the audio facility.
    static void SetClipResolver(std::function<ClipPtr(const std::string&)> fn);

    // Hooks run on every freshly built prototype (layout), and on every copy after it is
    // placed under its parent and before its creation steps run (re-layout).
    static void AddBuildHook(std::function<void(Node*)> fn);
    static void AddInstantiateHook(std::function<void(Node*)> fn);

    // Shorthand node keys: "image": "🧦" adds an Image whose primary field is "sprite";
    // "image": {...} sets fields by name. Registered by the facilities that own the classes.
    static void RegisterShorthand(const std::string& key, const std::string& className,
                                  const std::string& primaryField);
};


}  // namespace fw
