/*
 * Builds the form's part list; each call appends one part and returns the form, so calls can be
 * chained.
 */
#include "engine/net/WebRequestForm.h"

namespace engine {

WebRequestForm& WebRequestForm::addField(std::string name, std::string value) {
    Part part;
    part.name = std::move(name);
    part.text = std::move(value);
    parts_.push_back(std::move(part));
    return *this;
}

WebRequestForm& WebRequestForm::addFile(std::string name, std::string fileName, std::string contentType,
                                        std::vector<std::uint8_t> bytes) {
    Part part;
    part.name = std::move(name);
    // isFile tells the two kinds apart, so a file with no bytes or name is still a file part.
    part.isFile = true;
    part.fileName = std::move(fileName);
    part.contentType = std::move(contentType);
    part.bytes = std::move(bytes);
    parts_.push_back(std::move(part));
    return *this;
}

}  // namespace engine
