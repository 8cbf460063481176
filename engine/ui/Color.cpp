/*
 * Formats a colour as text, its channels in r, g, b, a order.
 */
#include "engine/ui/Color.h"

#include "engine/core/Numbers.h"

namespace engine {

std::string Color::text() const {
    return "RGBA(" + formatFloat(r) + ", " + formatFloat(g) + ", " + formatFloat(b) + ", " + formatFloat(a) +
           ")";
}

}  // namespace engine
