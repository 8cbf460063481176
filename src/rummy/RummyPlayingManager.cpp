#include "rummy/RummyPlayingManager.h"

#include "shell/EnumField.h"

void RummyPlayingManager::readFields(engine::FieldReader& fields) {
    ReadEnumField(fields, "_GameMode", _GameMode,
                  {{"Practice", GameMode::Practice},
                   {"Cash", GameMode::Cash},
                   {"PLAYWITHFRIEND", GameMode::PLAYWITHFRIEND}});
}
