/*
 * Turns JSON into detached SceneObject trees and reports the first fault as text. Each build call
 * uses one Builder: build() recurses through objects and children, readComponents() creates
 * components and queues their method bindings, and resolve() connects the queue once all trees
 * exist, since a binding may name an object further down the file. The Builder's error string is
 * the shared stop signal: build() returns null only after setting it, and resolve() runs only
 * while it is empty. Template placements are merged into a plain tree and built the same way. On
 * failure the trees built so far are dropped.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "engine/core/FieldReader.h"
#include "engine/core/MethodBinding.h"
#include "engine/core/SceneObject.h"

namespace engine {

using nlohmann::ordered_json;

namespace {

/// Where an object is in the tree being built; its path is only spelled out for an error or a binding.
struct Where {
    // Points into the stack frame of the enclosing build() call, so a Where must not be kept after
    // that call returns.
    const Where* parent = nullptr;
    std::string_view name;
    std::size_t index = 0;
    bool named = false;  ///< false: shown as "#index"

    // Writes the ancestors first, then this part: the unnamed third child of "Canvas" comes out as
    // "Canvas/#2".
    void append(std::string& out) const {
        if (parent) {
            const std::size_t before = out.size();
            parent->append(out);
            if (out.size() != before) out += '/';  // an empty path takes no separator
        }
        if (named) {
            out += name;
        } else {
            out += '#';
            out += std::to_string(index);
        }
    }
    std::string path() const {
        std::string out;
        append(out);
        return out;
    }
};

class Builder {
  public:
    Builder(const ComponentRegistry& registry, std::string_view origin, const std::filesystem::path& assets)
        : registry_(registry), origin_(origin), assets_(assets) {}

    // `j` has to stay unchanged during the call, because the key pointers and names used on the
    // way refer into it. `index` is the position in the enclosing list and serves error paths.
    std::unique_ptr<SceneObject> build(const ordered_json& j, const Where* parent, std::size_t index);
    void resolve(const std::vector<std::unique_ptr<SceneObject>>& roots,
                 const SceneLoader::Resolver& outside);
    void fail(const std::string& objectPath, const std::string& problem) {
        if (error.empty()) error = std::string(origin_) + ": object \"" + objectPath + "\": " + problem;
    }
    void failFile(const std::string& problem) {
        if (error.empty()) error = std::string(origin_) + ": " + problem;
    }

    std::string error;

  private:
    // A binding waiting for resolve(). The path and the type name are copied as text because the
    // Where chain, and the JSON of a placed template, are gone by then. `holder` stays valid when
    // its tree is moved into a parent or the result, as moving a unique_ptr does not move the
    // object.
    struct Pending {
        FieldReader::PendingBinding binding;
        SceneObject* holder;
        std::string holderPath;
        std::string component;
    };

    void readComponents(const ordered_json& list, SceneObject& obj, const Where& where);
    /// The object a placement {"template": path, ...} stands for: the template's tree with the
    /// placement's own keys in place of its root's; none (and the error set) when it cannot be read.
    std::optional<ordered_json> placed(const ordered_json& j, const std::string& path);
    SceneObject* lookup(const std::vector<std::unique_ptr<SceneObject>>& roots, const std::string& name);

    // With up to 8 queued bindings lookup() walks the trees for each name; with 9 or more it fills
    // byName_ once and uses that.
    static constexpr std::size_t kSearchedBindings = 8;

    const ComponentRegistry& registry_;
    std::string_view origin_;  // outlives the builder (the caller's)
    const std::filesystem::path& assets_;
    // How many placements enclose the object being built: build() raises it around a merged tree,
    // placed() checks it before reading a file.
    int placementDepth_ = 0;
    std::vector<Pending> pending_;
    std::unordered_map<std::string, SceneObject*> byName_;
    // Tells a finished index from one not built yet, which an empty byName_ alone could not do.
    bool indexed_ = false;
};

// Serves the key check of placements. build() matches keys against its own table, so a new object
// key has to be added in both places.
bool allowedObjectKey(const std::string& k) {
    static const char* keys[] = {"name",     "active", "tag",        "layer",   "position",
                                 "rotation", "scale",  "components", "children"};
    for (const char* key : keys) {
        if (k == key) return true;
    }
    return false;
}

// Callers compare the returned text with this one to tell a file that did not open from bad JSON,
// and word their message accordingly.
constexpr const char* kUnreadable = "cannot read";

/// Reads the JSON file into `doc`; "" on success, else kUnreadable or "invalid JSON: ...".
std::string readJsonFile(const std::filesystem::path& file, ordered_json& doc) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return kUnreadable;
    std::ostringstream text;
    text << in.rdbuf();
    try {
        // parse() throws on malformed text before the assignment happens, so `doc` keeps its
        // earlier value on failure.
        doc = ordered_json::parse(text.str());
    } catch (const std::exception& e) {
        return std::string("invalid JSON: ") + e.what();
    }
    return "";
}

// A template path is relative to the resources folder and stays inside it.
bool safeTemplatePath(const std::string& p) {
    // A backslash would act as a separator on Windows and a colon could introduce a drive, so both
    // are refused anywhere in the path.
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos ||
        p.find(':') != std::string::npos)
        return false;
    std::size_t from = 0;
    // The bound is inclusive so that a trailing slash is noticed: for "a/" the second round starts
    // at 2, equal to the size, and finds an empty part. For "a/b" the last part ends at 3, `from`
    // becomes 4 and the loop stops.
    while (from <= p.size()) {
        const std::size_t to = std::min(p.find('/', from), p.size());
        const std::string_view part(p.data() + from, to - from);
        if (part.empty() || part == "." || part == "..") return false;
        from = to + 1;
    }
    return true;
}

constexpr int kMaxPlacementDepth = 8;

// The caller must have seen the "template" key, since the iterator from find() is used without
// comparing it to end(). All checks on the placement itself come before the file is touched.
std::optional<ordered_json> Builder::placed(const ordered_json& j, const std::string& path) {
    const auto t = j.find("template");
    if (!t->is_string() || !safeTemplatePath(t->get<std::string>())) {
        fail(path, "\"template\" must be a resource path such as \"_prefabs/Panel\"");
        return std::nullopt;
    }
    const std::string resource = t->get<std::string>();
    for (const auto& [k, v] : j.items()) {
        // "components" and "children" are legal on a plain object but refused here, because they
        // would replace the template's whole lists in the merge.
        if (k == "components" || k == "children" || (k != "template" && !allowedObjectKey(k))) {
            fail(path, "a template placement takes no key \"" + k + "\"");
            return std::nullopt;
        }
    }
    // The outermost placement arrives with depth 0, so eight nested ones pass and the ninth,
    // arriving with 8, fails. This is what ends the recursion when a template places itself.
    if (placementDepth_ >= kMaxPlacementDepth) {
        fail(path, "template \"" + resource + "\" places templates " + std::to_string(kMaxPlacementDepth) +
                       " deep (a template placing itself?)");
        return std::nullopt;
    }
    const auto file = assets_ / "resources" / (resource + ".json");
    ordered_json tree;
    if (const std::string problem = readJsonFile(file, tree); !problem.empty()) {
        fail(path, problem == kUnreadable
                       ? "cannot read template \"" + resource + "\" (" + file.string() + ")"
                       : "template \"" + resource + "\": " + problem);
        return std::nullopt;
    }
    // The root may not be a placement itself, though its children may be. With that, the merged
    // tree has no "template" key at its root and build() treats it as an ordinary object.
    if (!tree.is_object() || tree.contains("template")) {
        fail(path, "template \"" + resource + "\" must be one object tree");
        return std::nullopt;
    }
    // Assigning replaces a key the template's root already has and adds one it lacks, so a
    // template without "position" can still be given one. The merged values are validated later,
    // by build().
    for (const auto& [k, v] : j.items()) {
        if (k != "template") tree[k] = v;
    }
    return tree;
}

std::unique_ptr<SceneObject> Builder::build(const ordered_json& j, const Where* parent, std::size_t index) {
    // For errors raised before a name is known: a bad entry at index 2 is reported as "#2" below
    // its parent's path.
    const Where unnamed{parent, {}, index, false};
    if (!j.is_object()) {
        fail(unnamed.path(), "expected an object");
        return nullptr;
    }
    // One pass over the keys; the checks below keep their order.
    enum Key { Name, Active, Tag, Layer, Position, Rotation, Scale, Components, Children, Template, Keys };
    // A null entry means the key is absent; the others point at values inside `j`, so nothing is
    // copied.
    const ordered_json* at[Keys] = {};
    const std::string* unknown = nullptr;
    for (const auto& [k, v] : j.get_ref<const ordered_json::object_t&>()) {
        static constexpr std::string_view names[Keys] = {"name",     "active",   "tag",   "layer",
                                                         "position", "rotation", "scale", "components",
                                                         "children", "template"};
        std::size_t i = 0;
        while (i < Keys && names[i] != k) ++i;
        if (i < Keys) {
            at[i] = &v;
        } else if (!unknown) {
            // Only the first unknown key is remembered. It is reported after the name check, so
            // that the message can carry the object's full path.
            unknown = &k;
        }
    }
    const ordered_json* n = at[Name];
    // A placement may lack a name, as the template's root can supply it; then the error path falls
    // back to the index. Unknown keys of a placement are reported by placed(), not by the check
    // further down.
    if (at[Template]) {
        const bool hasName = n && n->is_string();
        const Where named{parent, hasName ? std::string_view(n->get_ref<const std::string&>()) : "", index,
                          hasName};
        auto tree = placed(j, named.path());
        if (!tree) return nullptr;
        ++placementDepth_;
        // The same parent and index are passed on, so the merged tree takes the placement's spot
        // in the hierarchy and in error paths. `tree` lives in this block until the nested build
        // has finished.
        auto obj = build(*tree, parent, index);
        --placementDepth_;
        return obj;
    }
    if (!n || !n->is_string()) {
        fail(unnamed.path(), "needs a \"name\" text");
        return nullptr;
    }
    const std::string& name = n->get_ref<const std::string&>();
    const Where here{parent, name, index, true};
    auto path = [&here] { return here.path(); };
    if (unknown) {
        fail(path(), "unknown key \"" + *unknown + "\"");
        return nullptr;
    }
    // From here each early return destroys the half-built object and its children. Bindings
    // already queued may then point at destroyed holders, which is why resolve() must not run
    // after an error.
    auto obj = std::make_unique<SceneObject>(name);
    if (const ordered_json* a = at[Active]) {
        // fail() returns nothing, so the comma expression supplies the null result in the same
        // statement.
        if (!a->is_boolean()) return fail(path(), "\"active\" must be true or false"), nullptr;
        obj->setActive(a->get<bool>());
    }
    if (const ordered_json* t = at[Tag]) {
        if (!t->is_string()) return fail(path(), "\"tag\" must be a text"), nullptr;
        obj->setTag(t->get<std::string>());
    }
    if (const ordered_json* l = at[Layer]) {
        // A value written as 5.0 is parsed as a floating-point number and is refused here; 5 is
        // accepted.
        if (!l->is_number_integer()) return fail(path(), "\"layer\" must be an integer"), nullptr;
        obj->setLayer(l->get<int>());
    }
    float f[4];
    Transform& tr = obj->transform();
    if (const ordered_json* p = at[Position]) {
        if (!readFloats(*p, f, 3)) return fail(path(), "\"position\" must be [x, y, z]"), nullptr;
        tr.setLocalPosition({f[0], f[1], f[2]});
    }
    if (const ordered_json* r = at[Rotation]) {
        // Three floats are tried first as Euler angles; four as a quaternion only when that fails.
        // Both readings share the buffer `f`, which is used only after a successful read.
        if (readFloats(*r, f, 3)) {
            tr.setLocalEulerAngles({f[0], f[1], f[2]});
        } else if (readFloats(*r, f, 4)) {
            tr.setLocalRotation({f[0], f[1], f[2], f[3]});
        } else {
            return fail(path(), "\"rotation\" must be Euler degrees [x, y, z] or a quaternion [x, y, z, w]"),
                   nullptr;
        }
    }
    if (const ordered_json* sc = at[Scale]) {
        if (!readFloats(*sc, f, 3)) return fail(path(), "\"scale\" must be [x, y, z]"), nullptr;
        tr.setLocalScale({f[0], f[1], f[2]});
    }
    {
        // The sizes are only hints taken before the lists are validated: a value that is not a
        // list counts as 0 here and is rejected by its own check below.
        const ordered_json* c = at[Components];
        const ordered_json* ch = at[Children];
        obj->reserve(ch && ch->is_array() ? ch->size() : 0, c && c->is_array() ? c->size() : 0);
    }
    if (const ordered_json* c = at[Components]) {
        readComponents(*c, *obj, here);
        // readComponents() has no result of its own. The error was empty on entry, so a text here
        // means that this call failed.
        if (!error.empty()) return nullptr;
    }
    if (const ordered_json* ch = at[Children]) {
        if (!ch->is_array()) return fail(path(), "\"children\" must be a list of objects"), nullptr;
        for (std::size_t i = 0; i < ch->size(); ++i) {
            // `here` stays on this frame for the whole loop, which keeps the child's parent
            // pointer valid through the recursion.
            auto child = build((*ch)[i], &here, i);
            if (!child) return nullptr;
            obj->addChild(std::move(child));
        }
    }
    return obj;
}

// Stops at the first fault. Components added before it stay on `obj`, and build() then discards
// the object with them.
void Builder::readComponents(const ordered_json& list, SceneObject& obj, const Where& where) {
    if (!list.is_array()) return fail(where.path(), "\"components\" must be a list");
    for (const auto& cj : list) {
        if (!cj.is_object()) return fail(where.path(), "a component must be an object");
        const ordered_json* t = nullptr;
        const ordered_json* enabled = nullptr;
        const ordered_json* fields = nullptr;
        const std::string* unknown = nullptr;
        for (const auto& [k, v] : cj.get_ref<const ordered_json::object_t&>()) {
            if (k == "type")
                t = &v;
            else if (k == "enabled")
                enabled = &v;
            else if (k == "fields")
                fields = &v;
            else if (!unknown)
                unknown = &k;
        }
        // The type is checked before the unknown key, since the message about the key quotes the
        // type.
        if (!t || !t->is_string()) return fail(where.path(), "a component needs a \"type\" text");
        const std::string& typeName = t->get_ref<const std::string&>();
        auto what = [&typeName] { return "component \"" + typeName + "\": "; };
        if (unknown) return fail(where.path(), what() + "unknown key \"" + *unknown + "\"");
        const ComponentType* type = registry_.find(typeName);
        if (!type) return fail(where.path(), "unknown component type \"" + typeName + "\"");
        // The component joins its object before its fields are read, so it already has its owner
        // during readFields(). The object is still detached, so no scene is told about it yet.
        Component* comp = obj.addComponent(type->create());
        if (enabled) {
            if (!enabled->is_boolean())
                return fail(where.path(), what() + "\"enabled\" must be true or false");
            comp->setEnabled(enabled->get<bool>());
        }
        FieldReader reader(fields, registry_);
        // Whatever a component type throws while reading becomes an ordinary load error with the
        // object's path, instead of escaping from the loader.
        try {
            comp->readFields(reader);
        } catch (const std::exception& ex) {
            return fail(where.path(), what() + ex.what());
        } catch (...) {
            return fail(where.path(), what() + "its fields could not be read");
        }
        // Has to follow readFields(): which fields were left unread is known only after the
        // component has asked for those it wants.
        reader.failUnread();
        if (!reader.ok()) return fail(where.path(), what() + reader.error());
        if (!reader.bindings().empty()) {
            // The path is spelled out once per component, and only when there are bindings to
            // queue.
            const std::string holderPath = where.path();
            for (auto& b : reader.bindings())
                pending_.push_back(Pending{std::move(b), &obj, holderPath, typeName});
        }
    }
}

// Returns null when no object in the trees has the name. The queue does not change while resolve()
// runs, so all its lookups take the same route.
SceneObject* Builder::lookup(const std::vector<std::unique_ptr<SceneObject>>& roots,
                             const std::string& name) {
    // First object of that name, depth first in file order. A template's few bindings search the small
    // tree itself; many bindings share an index.
    if (!indexed_ && pending_.size() <= kSearchedBindings) {
        std::vector<SceneObject*> stack;
        // Pushed in reverse so that the first root is popped first. Roots A and B, with C and D
        // under A, are visited as A, C, D, B.
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            if (o->name() == name) return o;
            for (std::size_t i = o->childCount(); i-- > 0;) stack.push_back(o->child(i));
        }
        return nullptr;
    }
    if (!indexed_) {
        std::vector<SceneObject*> stack;
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            // emplace() keeps an existing entry, so of two objects with the same name the first
            // visited wins, just as in the direct walk above.
            byName_.emplace(o->name(), o);
            for (std::size_t i = o->childCount(); i-- > 0;) stack.push_back(o->child(i));
        }
        indexed_ = true;
    }
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

// Stops at the first binding that cannot be connected. The pointers in the queue require that
// `roots` holds the finished trees and that none has been dropped.
void Builder::resolve(const std::vector<std::unique_ptr<SceneObject>>& roots,
                      const SceneLoader::Resolver& outside) {
    for (auto& p : pending_) {
        const auto& b = p.binding;
        const std::string what = "component \"" + p.component + "\": field \"" + b.field + "\": ";
        // An empty name means the holder, which is never null, so `outside` is not asked about it.
        // Otherwise a match in the trees being built wins over one outside.
        SceneObject* target = b.object.empty() ? p.holder : lookup(roots, b.object);
        if (!target && outside) target = outside(b.object);
        if (!target) return fail(p.holderPath, what + "no object named \"" + b.object + "\"");
        Component* comp = nullptr;
        for (Component* c : target->components()) {
            // Compares the exact dynamic type: a component of a class derived from the bound type
            // does not match. With several of the same type the first one is taken.
            if (std::type_index(typeid(*c)) == b.type->type) {
                comp = c;
                break;
            }
        }
        if (!comp)
            return fail(p.holderPath, what + "object \"" + target->name() + "\" has no " + b.type->name);
        *b.out = MethodBinding(Handle<Component>(comp), b.method, b.arg);
    }
}

}  // namespace

// The registry is kept by reference and must outlive the loader.
SceneLoader::SceneLoader(std::filesystem::path assetsDir, const ComponentRegistry& registry)
    : assetsDir_(std::move(assetsDir)), registry_(registry) {}

std::filesystem::path SceneLoader::scenePath(std::string_view scene) const {
    return assetsDir_ / "scenes" / (std::string(scene) + ".json");
}

// Read and parse failures are reported from here, before a Builder exists, so the file path is put
// in front by hand.
BuildResult SceneLoader::loadScene(std::string_view scene, const Resolver& outside) const {
    const auto file = scenePath(scene);
    ordered_json doc;
    if (const std::string problem = readJsonFile(file, doc); !problem.empty()) {
        return BuildResult{
            {},
            file.string() + ": " +
                (problem == kUnreadable ? "cannot read scene \"" + std::string(scene) + "\"" : problem)};
    }
    // The temporary string behind `origin` lives until the whole call has returned, which covers
    // the Builder's view of it.
    return buildScene(doc, file.string(), outside);
}

BuildResult SceneLoader::buildScene(const ordered_json& doc, std::string_view origin,
                                    const Resolver& outside) const {
    Builder b(registry_, origin, assetsDir_);
    BuildResult result;
    if (!doc.is_object()) {
        b.failFile("a scene is an object with \"objects\"");
    } else {
        for (const auto& [k, v] : doc.items()) {
            // The first message wins, so an unknown key is reported even when "objects" is missing
            // as well.
            if (k != "objects") b.failFile("unknown key \"" + k + "\"");
        }
        const auto objects = doc.find("objects");
        if (objects == doc.end() || !objects->is_array()) b.failFile("a scene needs an \"objects\" list");
        // The error is tested first on purpose: when "objects" is absent or not a list, the short
        // circuit keeps `objects` from being dereferenced.
        for (std::size_t i = 0; b.error.empty() && i < objects->size(); ++i) {
            if (auto o = b.build((*objects)[i], nullptr, i)) result.roots.push_back(std::move(o));
        }
    }
    if (b.error.empty()) b.resolve(result.roots, outside);
    // The fresh result has no roots; those already built are destroyed with `result` on return.
    if (!b.error.empty()) return BuildResult{{}, b.error};
    return result;
}

// Index 0 and no parent make a nameless root show up as "#0" in errors. The root may itself be a
// placement.
BuildResult SceneLoader::buildObject(const ordered_json& object, std::string_view origin,
                                     const Resolver& outside) const {
    Builder b(registry_, origin, assetsDir_);
    BuildResult result;
    if (auto o = b.build(object, nullptr, 0)) result.roots.push_back(std::move(o));
    if (b.error.empty()) b.resolve(result.roots, outside);
    if (!b.error.empty()) return BuildResult{{}, b.error};
    return result;
}

}  // namespace engine
