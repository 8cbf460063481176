#pragma once
// The PNG writer behind ImageCodec::encodePng. A large picture is cut into bands of rows that are filtered
// and deflated on several threads at once; the bands join into one zlib stream (each but the last ends on
// a sync flush, the checksums are combined), so the file is an ordinary single-stream PNG. Opaque pictures
// are written as RGB, others as RGBA. Safe to use from any thread.

#include <cstdint>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

/// PNG bytes of the texture; empty for an empty texture or when memory runs out.
std::vector<std::uint8_t> encodePngFast(const Texture& texture);

}  // namespace engine
