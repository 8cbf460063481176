#pragma once
// The picture chooser and the avatar grid. The profile's "edit" opens the chooser (`SelectPhoto`: "camera",
// "gallary", "avtar"); "avtar" opens the grid (`AvtarScreen`), whose tiles (`Avtar`) each stand for one
// avatar number. A tile sends "UA"; the answer "UA" makes the number the player's picture everywhere.
// Both panels are shown by scale.

#include <cstdint>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

/// The chooser. Each new chooser takes over the instance. A press outside the panel hides it.
class SelectPhoto : public engine::Singleton<SelectPhoto, engine::SingletonRule::Overwrite> {
  public:
    /// True while the pointer is over the chooser panel.
    bool isAvtaarClicked = false;

    void Update() override;

    void OpenSelectPhotoScreen();
    void CloseSelectPhotoScreen();
    /// "camera", "gallary", "avtar".
    void OnClickBtn(const std::string& btnName);
    void OnPointerEnterSelectPhoto();
    void OnPointerExitSelectPhoto();
};

/// The avatar grid. Each new grid takes over the instance. While enabled it follows the avatar-changed
/// event.
class AvtarScreen : public engine::Singleton<AvtarScreen, engine::SingletonRule::Overwrite> {
  public:
    void OnEnable() override;
    void OnDisable() override;

    void OpenAvtarScreen();
    void CloseAvtarAcreen();
    /// A tile: sends "UA" with the number and hides the grid; the picture changes with the answer.
    void OnClickAvtarObj(int avtarIndex);
    /// "UA": the record, the profile picture, the avatar-changed event, the shared picture, in that order.
    void OnReceiveUpdateAvtaar(const engine::Json& data);
    /// Puts the avatar on the profile screen's picture.
    void UpdateAvtar(std::int32_t AvtarId);
};

/// One tile of the grid; its number is set in the scene ("Index").
class Avtar : public engine::Component {
  public:
    int Index = 0;
    void readFields(engine::FieldReader& fields) override;
    void OnClickAvtar();
};
