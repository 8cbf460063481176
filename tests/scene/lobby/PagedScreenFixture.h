#pragma once
// The lobby's screens with a strip of pages turned by swiping (the rummy rules' point calculation, the
// chess tutorial's movements): their rectangles and scroll views, the strip's dots and the swipe itself.

#include <string>

#include "LobbySceneFixture.h"
#include "SceneParts.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace lobbytest {

class PagedScreen : public LobbyScene {
  protected:
    engine::RectTransform& rect(const std::string& name) {
        return NeedComponent<engine::RectTransform>(find(name), name);
    }
    bool scrolling(const std::string& view) {
        return NeedComponent<engine::ScrollRect>(find(view), view).enabled();
    }
    /// The dots under `handler`: "x" for the marked one, "." for the others.
    std::string dotsOf(const std::string& handler) {
        std::string out;
        for (engine::SceneObject* d : Need(find(handler), handler).children())
            out += Need(d->children().empty() ? nullptr : d->children().front(), "a dot's mark")
                               .transform()
                               .localScale()
                               .x > 0
                       ? "x"
                       : ".";
        return out;
    }
    /// Presses on the middle of `view` and releases `dx`, `dy` pixels away.
    void swipeOn(const std::string& view, float dx, float dy) {
        engine::Vec2 centre;
        ASSERT_TRUE(engine::InputDriver::screenCentre(Need(find(view), view), centre));
        facilities().driver().drag(centre, {centre.x + dx, centre.y + dy}, 0.05);
        settle();
    }
};

}  // namespace lobbytest
