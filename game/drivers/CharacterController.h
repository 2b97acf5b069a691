#pragma once

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/MediaAssets.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class AnimatorHelper;
struct CharacterData;

// The driver character seated in a stopped car: the person's true and claimed name and age, the
// mug shot of the driver details, the head the camera looks at and the seatbelt a tank hides.
class CharacterController : public engine::MonoBehaviour {
public:
    // The template's values.
    void Configure(const CharacterData& data, std::shared_ptr<const engine::Sprite> mugShot,
                   engine::GameObject* head, engine::GameObject* seatbelt);

    [[nodiscard]] const std::shared_ptr<const engine::Sprite>& MugShot() const noexcept { return m_mugShot; }
    [[nodiscard]] engine::GameObject* head() const noexcept { return m_head.Get(); }
    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    [[nodiscard]] const std::string& IncorrectName() const noexcept { return m_incorrectName; }
    [[nodiscard]] int Age() const noexcept { return m_age; }
    [[nodiscard]] int IncorrectAge() const noexcept { return m_incorrectAge; }
    [[nodiscard]] AnimatorHelper* animatorHelper() const noexcept { return m_animatorHelper.Get(); }

    void DisableSeatbelt();

protected:
    void Awake() override;

private:
    engine::Ref<AnimatorHelper> m_animatorHelper;
    std::shared_ptr<const engine::Sprite> m_mugShot;
    engine::Ref<engine::GameObject> m_head;
    engine::Ref<engine::GameObject> m_seatbelt;
    std::string m_name;
    std::string m_incorrectName;
    int m_age = 0;
    int m_incorrectAge = 0;
};
