#pragma once
// The persistent root of the first scene: the first instance stays and, when it starts, keeps its object
// (with every run-wide component below it) across every later scene load. A later copy, such as the one
// in "Splash" when that scene loads again, destroys its own object and everything below it.

#include "engine/core/Singleton.h"

class PersistentObject : public engine::Singleton<PersistentObject> {
  public:
    void Start() override;
};
