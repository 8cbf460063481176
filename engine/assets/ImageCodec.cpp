/*
 * Turns PNG or JPEG bytes into RGBA textures and textures back into picture bytes. Decoding checks
 * the input length, then the dimensions in the header, and only then unpacks pixels; decodeFile
 * reads a whole file and hands it to the same path. Failures come back as a null texture with a
 * reason, while the encoders signal them by an empty vector.
 */
#include "engine/assets/ImageCodec.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/assets/PngEncoder.h"

// The one place the image libraries are compiled. Only the formats we accept are built in.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

namespace {

ImageDecodeResult failure(std::string why) {
    return {nullptr, std::move(why)};
}

// The JPEG writer calls this repeatedly with small chunks; context is the output vector, so
// appending in call order builds the file.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

ImageDecodeResult ImageCodec::decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return failure("no picture data");
    // stb takes the length as an int, so a larger size must be refused before the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return failure("picture data too large");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads only the picture's header, so the size limit applies before memory for the pixels is
    // allocated.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        return failure(std::string("not a PNG or JPEG picture: ") + stbi_failure_reason());
    }
    // The product is taken in 64 bits, since 65536 x 65536 would overflow an int. The limit itself
    // is accepted: 8192 x 8192 is exactly kMaxPixels and passes, 8193 x 8192 does not.
    if (width <= 0 || height <= 0 || static_cast<std::int64_t>(width) * height > kMaxPixels) {
        return failure("picture too large: " + std::to_string(width) + "x" + std::to_string(height));
    }
    // The final 4 forces RGBA output whatever the file holds; channels still reports the file's
    // own count and is not used.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (pixels == nullptr) return failure(std::string("picture does not decode: ") + stbi_failure_reason());
    // Copies exactly width x height x 4 bytes, the size the Texture constructor insists on; stb's
    // own buffer then goes back through stbi_image_free.
    std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return {std::make_shared<Texture>(width, height, std::move(rgba)), {}};
}

ImageDecodeResult ImageCodec::decodeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return failure("cannot open picture file " + path);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return failure("cannot read picture file " + path);
    auto result = decode(bytes);
    if (!result) result.error += " (" + path + ")";
    return result;
}

std::vector<std::uint8_t> ImageCodec::encodePng(const Texture& texture) {
    return encodePngFast(texture);
}

std::vector<std::uint8_t> ImageCodec::encodeJpeg(const Texture& texture, int quality) {
    std::vector<std::uint8_t> out;
    if (texture.empty()) return out;
    // Quality is clamped, so 0 encodes as 1 and 250 as 100.
    if (!stbi_write_jpg_to_func(appendBytes, &out, texture.width(), texture.height(), 4,
                                texture.pixels().data(), std::clamp(quality, 1, 100))) {
        // Chunks may already have been appended when the writer fails; clearing them keeps a
        // truncated picture from reaching the caller.
        out.clear();
    }
    return out;
}

}  // namespace engine
