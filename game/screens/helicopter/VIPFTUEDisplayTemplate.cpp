/*
 * Registers the overlay's builder under the same path that VIPFTUEDisplay::Show loads, so the two
 * must keep sharing that constant. The builder makes the strip, its label and an animation with
 * the show and hide clips, then passes label and animation to the display component.
 */
#include "game/screens/helicopter/VIPFTUEDisplayTemplate.h"

#include <string>

#include "game/screens/helicopter/VIPFTUEDisplay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/TemplateParts.h"

namespace {

using Parts = ZRCore::UI::TemplateParts;

void BuildOverlay(engine::GameObject& root) {
    Parts::AddRect(root, {0.1f, 0.7f}, {0.9f, 0.8f});
    root.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    auto& text = Parts::AddLabel(Parts::AddChild(root, "Text", {0.0f, 0.0f}, {1.0f, 1.0f}));
    auto& anim = Parts::AddAnimation(root, VIPFTUEDisplayTemplate::ANIMATOR,
                                     {VIPFTUEDisplay::ANIM_SHOWIDLE, VIPFTUEDisplay::ANIM_HIDE});
    root.AddComponent<VIPFTUEDisplay>()->SetParts(&text, &anim);
}

}  // namespace

void VIPFTUEDisplayTemplate::Register() {
    engine::TemplateRegistry::Register(std::string(VIPFTUEDisplay::PATH), BuildOverlay);
}
