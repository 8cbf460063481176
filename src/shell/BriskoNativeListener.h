#pragma once
// The bridge to the Android image picker: opens the camera or the gallery through the picker plug-in and
// takes the picked file back as a message to this component's object ("OnPhotoPick",
// "onImagePickFromPicker", "UploadPhoto", "onImagePickError"). The picture is not handled in the callback:
// GlobalClass routes it at its next frame. First instance wins.

#include <cstdint>
#include <string>

#include "engine/core/Singleton.h"

class BriskoNativeListener : public engine::Singleton<BriskoNativeListener> {
  public:
    static constexpr const char* kPluginClass = "com.brisko.brisko_imagegetter.UnituBinder";
    /// The app's file-provider content authority, which the camera call names.
    static constexpr const char* kContentAuthority = "com.tamblo.rummy";
    static constexpr std::int32_t kAnySize = -1;

    /// The camera (or the picker's choice); a failing plug-in leaves the screen as it was.
    void OnCameraOpen();
    /// The gallery.
    void OnGalleryOpen();
    /// The system picker.
    void openImagePicker();

    // The plug-in's messages.
    void OnPhotoPick(const std::string& filePath);
    void onImagePickFromPicker(const std::string& filePath);
    void onImagePickError(const std::string& error);
    /// Hands the picked file to GlobalClass for its next frame.
    void UploadPhoto(const std::string& filePath);
};
