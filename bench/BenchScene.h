#pragma once
// Scenes generated for the benchmarks: `count` objects in trees of 50 (a root, 7 children, 42
// grandchildren), each with one component.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/MethodBinding.h"

namespace bench {

/// A component with an update that does nothing and a few scene-set fields.
class Idle : public engine::Component {
  public:
    std::string label;
    int value = 0;
    engine::MethodBinding onClick;
    void readFields(engine::FieldReader& f) override {
        f.read("label", label);
        f.read("value", value);
        f.read("onClick", onClick);
    }
    void Update() override {}
    void Click(const std::string&) {}
};

inline void registerTypes() {
    engine::ComponentRegistry::global().add<Idle>("Idle").method("Click", &Idle::Click);
}

/// A scene document of `count` objects; every tenth binds a click to the root of its tree.
inline nlohmann::ordered_json makeScene(int count) {
    using nlohmann::ordered_json;
    ordered_json roots = ordered_json::array();
    int made = 0;
    auto object = [&](const std::string& root) {
        const int i = made++;
        ordered_json fields = {{"label", "row " + std::to_string(i)}, {"value", i}};
        if (i % 10 == 5) fields["onClick"] = {{"object", root}, {"method", "Idle.Click"}, {"arg", "open"}};
        return ordered_json{{"name", "Obj" + std::to_string(i)},
                            {"position", {i % 7, i % 5, 0}},
                            {"components", ordered_json::array({{{"type", "Idle"}, {"fields", fields}}})}};
    };
    while (made < count) {
        const std::string rootName = "Obj" + std::to_string(made);
        ordered_json root = object(rootName);
        root["children"] = ordered_json::array();
        for (int c = 0; c < 7 && made < count; ++c) {
            ordered_json child = object(rootName);
            child["children"] = ordered_json::array();
            for (int g = 0; g < 6 && made < count; ++g) child["children"].push_back(object(rootName));
            root["children"].push_back(std::move(child));
        }
        roots.push_back(std::move(root));
    }
    return ordered_json{{"objects", roots}};
}

}  // namespace bench
