#pragma once
// Registers the UI component types under the names scene files use.

namespace engine {

class ComponentRegistry;

class UiModule {
  public:
    /// "RectTransform", "Canvas", "Camera", "Text", "Image", "Button", "EventTrigger", "InputField",
    /// "Toggle", "Slider", "Dropdown", "ScrollRect", "VerticalLayoutGroup", "HorizontalLayoutGroup",
    /// "ContentSizeFitter", "LayoutElement", "LineRenderer", "SpriteRenderer". Bindable: "Text.SetText",
    /// "InputField.ActivateInputField".
    static void registerTypes(ComponentRegistry& registry);
};

}  // namespace engine
