#pragma once
// The pool cue's drag input. Until the pool table is built each call only notes itself in the log.

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

class StickDragController : public engine::Singleton<StickDragController> {
  public:
    void ResetStick() { engine::Log::info("StickDragController.ResetStick"); }
};
