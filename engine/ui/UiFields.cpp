#include "engine/ui/UiFields.h"

namespace engine {

void readColor(FieldReader& fields, std::string_view key, Color& out) {
    const auto* v = fields.raw(key);
    if (!v) return;
    float c[4] = {0, 0, 0, 1};
    if (readFloats(*v, c, 3) || readFloats(*v, c, 4)) {
        out = {c[0], c[1], c[2], c[3]};
    } else {
        fields.fail(key, "must be [r, g, b] or [r, g, b, a]");
    }
}

}  // namespace engine
