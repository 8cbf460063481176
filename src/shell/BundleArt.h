#pragma once
// Three components that take their art from the current asset bundle when they are created (SetSprite:
// when it starts): the picture of the object's image, the sprite of its sprite renderer, and its
// animator's controller with replaced clips. A name missing from the bundle clears the picture, or
// leaves the controller or the clip as it was.
//
// Scene fields: SetAssets and SetSprite "oname"; SetAnimator "AnimatorName", "ClipName",
// "AnimationClipList".

#include <string>
#include <vector>

#include "engine/core/Component.h"

class SetAssets : public engine::Component {
  public:
    std::string oname;
    void readFields(engine::FieldReader& fields) override;
    void Awake() override;
};

class SetSprite : public engine::Component {
  public:
    std::string oname;
    void readFields(engine::FieldReader& fields) override;
    void Start() override;
};

class SetAnimator : public engine::Component {
  public:
    std::string AnimatorName;
    std::string ClipName;
    std::vector<std::string> AnimationClipList;
    void readFields(engine::FieldReader& fields) override;
    void Awake() override;
};
