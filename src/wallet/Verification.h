#pragma once
// The identity-document form on the wallet's "Verification" tab: the document type from a drop-down of
// buttons, the sample of that document, the front (and for Aadhaar the back) photo box, the number and
// the submission "UDV" with the server paths of the uploaded photos. Each photo box opens the image picker
// once the camera permission is granted, and asks for the permission otherwise. The picked photo comes
// back through GlobalClass, which stores its path here, starts its upload and shows its preview. First
// instance wins.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

namespace engine {
class TextureSprite;
}

enum class IDType { None = 0, PanCard = 1, AdharCard = 2, License = 3, Other = 4 };

class Verification : public engine::Singleton<Verification> {
  public:
    static constexpr float kDoubleBoxX = 207.0f;

    IDType _idType = IDType::None;
    /// The local paths of the picked photos.
    std::string PancardFilePath, AdharcardFilePath, AdharBackFilePath, LicenseFilePath;
    /// The number input "InputField_ValidId".
    engine::Handle<engine::SceneObject> _InputField_DocId;

    void Start() override;
    void OnClickVarificationsBtns(const std::string& btnName);
    void OnClickDropDownOption(const std::string& optType);
    void OnUploadFrontDoc();
    void OnUploadBackDoc();
    void ShowFrontPreview(const std::shared_ptr<const engine::TextureSprite>& sprite);
    void ShowBackPreview(const std::shared_ptr<const engine::TextureSprite>& sprite);
    /// The submission.
    void CheckAndUploadDoc();

    /// The local path field of a document type ("pan", "adharfront", "adharback", "license"); null for
    /// another.
    std::string* FilePathFor(std::string_view docType);
    /// Forgets the picked photos (log-out).
    void ForgetDocuments();

  private:
    engine::SceneObject* Find(std::string_view name) const;
    void ShowSample();
    void SetPhotoBoxes(bool twoSides);
    void HidePreviews();
    /// Opens the picker for `tag` when the camera may be used; asks for the permission otherwise.
    void OpenPickerOrAskPermission(std::string_view tag);
};

/// The routing's hand-over into the form: stores the path, starts the upload on GlobalClass and shows the
/// preview. False when there is no form.
bool RouteDocumentPicture(std::string_view docType, const std::string& path,
                          const std::shared_ptr<const engine::TextureSprite>& picture);
