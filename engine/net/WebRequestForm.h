#pragma once
// A multipart form: text fields and file parts, sent in the order they were added.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class WebRequestForm {
  public:
    struct Part {
        std::string name;  ///< the form field name
        std::string text;  ///< text fields: the value
        bool isFile = false;
        std::string fileName;             ///< file parts: the file name sent
        std::string contentType;          ///< file parts: e.g. "image/png"
        std::vector<std::uint8_t> bytes;  ///< file parts: the content
    };

    /// Adds a text field.
    WebRequestForm& addField(std::string name, std::string value);
    /// Adds a file part with its file name, content type and bytes.
    WebRequestForm& addFile(std::string name, std::string fileName, std::string contentType,
                            std::vector<std::uint8_t> bytes);

    const std::vector<Part>& parts() const { return parts_; }
    bool empty() const { return parts_.empty(); }

  private:
    std::vector<Part> parts_;
};

}  // namespace engine
