#pragma once
// The VIP information panel of the rummy lobby: this component's object, shown and hidden by its scale.
// First instance wins.

#include "engine/core/Singleton.h"

class VIPMember : public engine::Singleton<VIPMember> {
  public:
    void OpenVIPMember();
    /// Bound to the panel's close button.
    void CloseVIPMember();
};
