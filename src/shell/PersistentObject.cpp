/*
 * Only a top-level object is handed to dontDestroyOnLoad(); one with a parent is logged and left
 * alone.
 */
#include "shell/PersistentObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void PersistentObject::Start() {
    if (object().parent()) {
        engine::Log::error("the persistent root \"" + name() + "\" must be a top-level object");
        return;
    }
    engine().dontDestroyOnLoad(&object());
}
