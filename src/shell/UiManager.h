#pragma once
// Holder of the link-detail box: its close button hides the box. A new copy takes over the instance.
//
// Scene fields: the object names "hrefDetailRect", "hrefDetailText", "hrefText", "closeButton".

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

namespace engine {
class Text;
}

class UiManager : public engine::Singleton<UiManager, engine::SingletonRule::Overwrite> {
  public:
    static inline engine::Handle<UiManager>& Instance = Inst;

    engine::Handle<engine::SceneObject> hrefDetailRect;
    engine::Handle<engine::Text> hrefDetailText;
    engine::Handle<engine::Text> hrefText;
    engine::Handle<engine::SceneObject> closeButton;

    void readFields(engine::FieldReader& fields) override;
    void Awake() override;
    /// Deactivates the box and its close button.
    void OnCloseButtonClicked();

  private:
    std::string rectName_, detailTextName_, textName_, closeName_;
};
