#pragma once
// A step marker of the rummy table chooser's entry slider: shows the category value under its step.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "shell/SceneSearch.h"

class PointFinder : public engine::Component {
  public:
    engine::Handle<engine::Text> ValueTxt;

    void Awake() override {
        if (engine::SceneObject* o = FindInChildren(object(), "ValueTxt"))
            ValueTxt = o->getComponent<engine::Text>();
        if (!ValueTxt) ValueTxt = object().getComponent<engine::Text>();
    }
};
