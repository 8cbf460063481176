#include "engine/ui/UiModule.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Light.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void UiModule::registerTypes(ComponentRegistry& r) {
    r.add<RectTransform>("RectTransform");
    r.add<Canvas>("Canvas");
    r.add<Camera>("Camera");
    r.add<Text>("Text").method("SetText", &Text::setText);
    r.add<Image>("Image");
    r.add<Button>("Button");
    r.add<EventTrigger>("EventTrigger");
    r.add<InputField>("InputField").method("ActivateInputField", &InputField::activate);
    r.add<Toggle>("Toggle");
    r.add<Slider>("Slider");
    r.add<Dropdown>("Dropdown");
    r.add<ScrollRect>("ScrollRect");
    r.add<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.add<ContentSizeFitter>("ContentSizeFitter");
    r.add<LayoutElement>("LayoutElement");
    r.add<LineRenderer>("LineRenderer");
    r.add<SpriteRenderer>("SpriteRenderer");
    r.add<MeshRenderer>("MeshRenderer");
    r.add<Light>("Light");
}

}  // namespace engine
