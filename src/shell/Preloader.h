#pragma once
// The loading overlay: a spinner and a text, shown and hidden by scale. A text containing "Loading" or
// "Payment Processing..." closes the overlay after 10 s; any other text cancels that pending close and
// stays until its owner stops the overlay. First instance wins.
//
// Children found when the scene starts: "Img_Preloader" (the spinner, animator state "Preloader") and
// "Txt_Preloader" (the text).

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

namespace engine {
class Text;
}

class Preloader : public engine::Singleton<Preloader> {
  public:
    /// Seconds after which a loading or payment text closes the overlay.
    static constexpr double kSelfCloseSeconds = 10.0;

    engine::Handle<engine::SceneObject> Img_Preloader;
    engine::Handle<engine::Text> Txt_Preloader;

    void Awake() override;
    void Start() override;

    /// Hides the message pop-up's panel, shows the overlay and runs the spinner; the text is left as it is.
    void StartPreLoader();
    /// Sets and shows the text; schedules or cancels the self-close by the text.
    void SetPreLoaderText(const std::string& txt);
    /// Hides the overlay and its text and stops the spinner.
    void stopPreLoader();

    /// The overlay is shown.
    bool IsShown() const { return transform().localScale().x > 0; }

  private:
    void FindChildren();
};
