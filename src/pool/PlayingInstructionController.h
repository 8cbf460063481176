#pragma once
// The pool footer hints. Until the pool table is built each call only notes itself in the log.

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

class PlayingInstructionController : public engine::Singleton<PlayingInstructionController> {
  public:
    void ShowTimeUpInstruction() { engine::Log::info("PlayingInstructionController.ShowTimeUpInstruction"); }
};
