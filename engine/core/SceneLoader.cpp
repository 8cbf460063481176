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

class Builder {
  public:
    Builder(const ComponentRegistry& registry, std::string_view origin, const std::filesystem::path& assets)
        : registry_(registry), origin_(origin), assets_(assets) {}

    std::unique_ptr<SceneObject> build(const ordered_json& j, const std::string& parentPath,
                                       std::size_t index);
    void resolve(const std::vector<std::unique_ptr<SceneObject>>& roots,
                 const SceneLoader::Resolver& outside);
    void fail(const std::string& objectPath, const std::string& problem) {
        if (error.empty()) error = origin_ + ": object \"" + objectPath + "\": " + problem;
    }
    void failFile(const std::string& problem) {
        if (error.empty()) error = origin_ + ": " + problem;
    }

    std::string error;

  private:
    struct Pending {
        FieldReader::PendingBinding binding;
        SceneObject* holder;
        std::string holderPath;
        std::string component;
    };

    void readComponents(const ordered_json& list, SceneObject& obj, const std::string& path);
    /// The object a placement {"template": path, ...} stands for: the template's tree with the
    /// placement's own keys in place of its root's; none (and the error set) when it cannot be read.
    std::optional<ordered_json> placed(const ordered_json& j, const std::string& path);
    SceneObject* lookup(const std::vector<std::unique_ptr<SceneObject>>& roots, const std::string& name);

    const ComponentRegistry& registry_;
    std::string origin_;
    const std::filesystem::path& assets_;
    int placementDepth_ = 0;
    std::vector<Pending> pending_;
    std::unordered_map<std::string, SceneObject*> byName_;
    bool indexed_ = false;
};

bool allowedObjectKey(const std::string& k) {
    static const char* keys[] = {"name",     "active", "tag",        "layer",   "position",
                                 "rotation", "scale",  "components", "children"};
    for (const char* key : keys) {
        if (k == key) return true;
    }
    return false;
}

constexpr const char* kUnreadable = "cannot read";

/// Reads the JSON file into `doc`; "" on success, else kUnreadable or "invalid JSON: ...".
std::string readJsonFile(const std::filesystem::path& file, ordered_json& doc) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return kUnreadable;
    std::ostringstream text;
    text << in.rdbuf();
    try {
        doc = ordered_json::parse(text.str());
    } catch (const std::exception& e) {
        return std::string("invalid JSON: ") + e.what();
    }
    return "";
}

// A template path is relative to the resources folder and stays inside it.
bool safeTemplatePath(const std::string& p) {
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos ||
        p.find(':') != std::string::npos)
        return false;
    std::size_t from = 0;
    while (from <= p.size()) {
        const std::size_t to = std::min(p.find('/', from), p.size());
        const std::string_view part(p.data() + from, to - from);
        if (part.empty() || part == "." || part == "..") return false;
        from = to + 1;
    }
    return true;
}

constexpr int kMaxPlacementDepth = 8;

std::optional<ordered_json> Builder::placed(const ordered_json& j, const std::string& path) {
    const auto t = j.find("template");
    if (!t->is_string() || !safeTemplatePath(t->get<std::string>())) {
        fail(path, "\"template\" must be a resource path such as \"_prefabs/Panel\"");
        return std::nullopt;
    }
    const std::string resource = t->get<std::string>();
    for (const auto& [k, v] : j.items()) {
        if (k == "components" || k == "children" || (k != "template" && !allowedObjectKey(k))) {
            fail(path, "a template placement takes no key \"" + k + "\"");
            return std::nullopt;
        }
    }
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
    if (!tree.is_object() || tree.contains("template")) {
        fail(path, "template \"" + resource + "\" must be one object tree");
        return std::nullopt;
    }
    for (const auto& [k, v] : j.items()) {
        if (k != "template") tree[k] = v;
    }
    return tree;
}

std::unique_ptr<SceneObject> Builder::build(const ordered_json& j, const std::string& parentPath,
                                            std::size_t index) {
    const std::string unnamed = (parentPath.empty() ? "" : parentPath + "/") + "#" + std::to_string(index);
    if (!j.is_object()) {
        fail(unnamed, "expected an object");
        return nullptr;
    }
    if (j.contains("template")) {
        const auto n = j.find("name");
        const std::string at = n != j.end() && n->is_string()
                                   ? (parentPath.empty() ? "" : parentPath + "/") + n->get<std::string>()
                                   : unnamed;
        auto tree = placed(j, at);
        if (!tree) return nullptr;
        ++placementDepth_;
        auto obj = build(*tree, parentPath, index);
        --placementDepth_;
        return obj;
    }
    const auto n = j.find("name");
    if (n == j.end() || !n->is_string()) {
        fail(unnamed, "needs a \"name\" text");
        return nullptr;
    }
    const std::string name = n->get<std::string>();
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    for (const auto& [k, v] : j.items()) {
        if (!allowedObjectKey(k)) {
            fail(path, "unknown key \"" + k + "\"");
            return nullptr;
        }
    }
    auto obj = std::make_unique<SceneObject>(name);
    if (auto a = j.find("active"); a != j.end()) {
        if (!a->is_boolean()) return fail(path, "\"active\" must be true or false"), nullptr;
        obj->setActive(a->get<bool>());
    }
    if (auto t = j.find("tag"); t != j.end()) {
        if (!t->is_string()) return fail(path, "\"tag\" must be a text"), nullptr;
        obj->setTag(t->get<std::string>());
    }
    if (auto l = j.find("layer"); l != j.end()) {
        if (!l->is_number_integer()) return fail(path, "\"layer\" must be an integer"), nullptr;
        obj->setLayer(l->get<int>());
    }
    float f[4];
    Transform& tr = obj->transform();
    if (auto p = j.find("position"); p != j.end()) {
        if (!readFloats(*p, f, 3)) return fail(path, "\"position\" must be [x, y, z]"), nullptr;
        tr.setLocalPosition({f[0], f[1], f[2]});
    }
    if (auto r = j.find("rotation"); r != j.end()) {
        if (readFloats(*r, f, 3)) {
            tr.setLocalEulerAngles({f[0], f[1], f[2]});
        } else if (readFloats(*r, f, 4)) {
            tr.setLocalRotation({f[0], f[1], f[2], f[3]});
        } else {
            return fail(path, "\"rotation\" must be Euler degrees [x, y, z] or a quaternion [x, y, z, w]"),
                   nullptr;
        }
    }
    if (auto s = j.find("scale"); s != j.end()) {
        if (!readFloats(*s, f, 3)) return fail(path, "\"scale\" must be [x, y, z]"), nullptr;
        tr.setLocalScale({f[0], f[1], f[2]});
    }
    if (auto c = j.find("components"); c != j.end()) {
        readComponents(*c, *obj, path);
        if (!error.empty()) return nullptr;
    }
    if (auto ch = j.find("children"); ch != j.end()) {
        if (!ch->is_array()) return fail(path, "\"children\" must be a list of objects"), nullptr;
        for (std::size_t i = 0; i < ch->size(); ++i) {
            auto child = build((*ch)[i], path, i);
            if (!child) return nullptr;
            obj->addChild(std::move(child));
        }
    }
    return obj;
}

void Builder::readComponents(const ordered_json& list, SceneObject& obj, const std::string& path) {
    if (!list.is_array()) return fail(path, "\"components\" must be a list");
    for (const auto& cj : list) {
        if (!cj.is_object()) return fail(path, "a component must be an object");
        const auto t = cj.find("type");
        if (t == cj.end() || !t->is_string()) return fail(path, "a component needs a \"type\" text");
        const std::string typeName = t->get<std::string>();
        const std::string what = "component \"" + typeName + "\": ";
        for (const auto& [k, v] : cj.items()) {
            if (k != "type" && k != "enabled" && k != "fields")
                return fail(path, what + "unknown key \"" + k + "\"");
        }
        const ComponentType* type = registry_.find(typeName);
        if (!type) return fail(path, "unknown component type \"" + typeName + "\"");
        Component* comp = obj.addComponent(type->create());
        if (auto e = cj.find("enabled"); e != cj.end()) {
            if (!e->is_boolean()) return fail(path, what + "\"enabled\" must be true or false");
            comp->setEnabled(e->get<bool>());
        }
        const auto fields = cj.find("fields");
        FieldReader reader(fields == cj.end() ? nullptr : &*fields, registry_);
        try {
            comp->readFields(reader);
        } catch (const std::exception& ex) {
            return fail(path, what + ex.what());
        } catch (...) {
            return fail(path, what + "its fields could not be read");
        }
        reader.failUnread();
        if (!reader.ok()) return fail(path, what + reader.error());
        for (auto& b : reader.bindings()) pending_.push_back(Pending{std::move(b), &obj, path, typeName});
    }
}

SceneObject* Builder::lookup(const std::vector<std::unique_ptr<SceneObject>>& roots,
                             const std::string& name) {
    if (!indexed_) {
        // First object of each name, depth first in file order.
        std::vector<SceneObject*> stack;
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            byName_.emplace(o->name(), o);
            for (std::size_t i = o->childCount(); i-- > 0;) stack.push_back(o->child(i));
        }
        indexed_ = true;
    }
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void Builder::resolve(const std::vector<std::unique_ptr<SceneObject>>& roots,
                      const SceneLoader::Resolver& outside) {
    for (auto& p : pending_) {
        const auto& b = p.binding;
        const std::string what = "component \"" + p.component + "\": field \"" + b.field + "\": ";
        SceneObject* target = b.object.empty() ? p.holder : lookup(roots, b.object);
        if (!target && outside) target = outside(b.object);
        if (!target) return fail(p.holderPath, what + "no object named \"" + b.object + "\"");
        Component* comp = nullptr;
        for (Component* c : target->components()) {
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

SceneLoader::SceneLoader(std::filesystem::path assetsDir, const ComponentRegistry& registry)
    : assetsDir_(std::move(assetsDir)), registry_(registry) {}

std::filesystem::path SceneLoader::scenePath(std::string_view scene) const {
    return assetsDir_ / "scenes" / (std::string(scene) + ".json");
}

BuildResult SceneLoader::loadScene(std::string_view scene, const Resolver& outside) const {
    const auto file = scenePath(scene);
    ordered_json doc;
    if (const std::string problem = readJsonFile(file, doc); !problem.empty()) {
        return BuildResult{
            {},
            file.string() + ": " +
                (problem == kUnreadable ? "cannot read scene \"" + std::string(scene) + "\"" : problem)};
    }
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
            if (k != "objects") b.failFile("unknown key \"" + k + "\"");
        }
        const auto objects = doc.find("objects");
        if (objects == doc.end() || !objects->is_array()) b.failFile("a scene needs an \"objects\" list");
        for (std::size_t i = 0; b.error.empty() && i < objects->size(); ++i) {
            if (auto o = b.build((*objects)[i], "", i)) result.roots.push_back(std::move(o));
        }
    }
    if (b.error.empty()) b.resolve(result.roots, outside);
    if (!b.error.empty()) return BuildResult{{}, b.error};
    return result;
}

BuildResult SceneLoader::buildObject(const ordered_json& object, std::string_view origin,
                                     const Resolver& outside) const {
    Builder b(registry_, origin, assetsDir_);
    BuildResult result;
    if (auto o = b.build(object, "", 0)) result.roots.push_back(std::move(o));
    if (b.error.empty()) b.resolve(result.roots, outside);
    if (!b.error.empty()) return BuildResult{{}, b.error};
    return result;
}

}  // namespace engine
