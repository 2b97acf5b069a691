/*
 * Turns every character record of the folder into a registered template builder, which assembles
 * the animator, helper, controller and child objects from that record.
 */
#include "game/patrol/drivers/CharacterTemplates.h"

#include <memory>
#include <string>

#include "game/patrol/drivers/CharacterController.h"
#include "game/patrol/drivers/CharacterData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ChildObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "sdk/core/UI/AnimatorHelper.h"

namespace {

using engine::CreateChild;
using engine::GameObject;

void BuildCharacter(GameObject& root, const CharacterData& data) {
    root.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>(CharacterTemplates::ANIMATOR));
    // Must stay ahead of the controller, whose Awake looks this helper up on the same object.
    root.AddComponent<AnimatorHelper>();
    // C++ does not fix which argument is evaluated first, so do not rely on the order of the two
    // children.
    root.AddComponent<CharacterController>()->Configure(data, data.mugShot.Get(), CreateChild(root, "Head"),
                                                        CreateChild(root, "Seatbelt"));
}

}  // namespace

void CharacterTemplates::Register() {
    // The lambda copies the shared pointer, which keeps the record alive for as long as its
    // builder exists.
    for (const std::shared_ptr<CharacterData>& data : engine::Resources::LoadAll<CharacterData>(FOLDER))
        engine::TemplateRegistry::Register(std::string(FOLDER) + "/" + data->name,
                                           [data](GameObject& root) { BuildCharacter(root, *data); });
}
