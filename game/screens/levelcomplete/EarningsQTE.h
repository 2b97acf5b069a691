#pragma once
// The earnings needle: a needle swings over a dial of multiplier labels, and the player either
// collects the plain reward or presses the reward-video button, which stops the needle and, after
// a watched video, pays the reward times the multiplier under the needle. Every few needles a
// collect made while the needle points at the centre label opens a pop-up that offers the centre
// multiplier once more for a video. A saved count decides when that pop-up may come. The needle
// finishes once; its owner pays. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "sdk/settings/HalvornGameSettings.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
}
namespace ZRLocalisation::Localisation {
class UITextWrapper;
}

class EarningsQTE : public engine::MonoBehaviour {
public:
    using UITextWrapper = ZRLocalisation::Localisation::UITextWrapper;
    using Settings = ZRVorna::EarningsQTESettings;
    // The amount and the multiplier applied, 0 for a plain collect.
    using FinishedCallback = std::function<void(std::int64_t, int)>;

    // The needle's swing, in degrees about its local z axis.
    static constexpr float NEEDLE_MIN_ANGLE = -70.0f;
    static constexpr float NEEDLE_MAX_ANGLE = 70.0f;

    struct Parts {
        // The dial's labels, index for index with the multipliers; their world positions are what
        // the needle's tip points at.
        std::vector<UITextWrapper*> multiTexts;
        UITextWrapper* rvButtonText = nullptr;
        UITextWrapper* collectButtonText = nullptr;
        engine::Transform* needle = nullptr;
        engine::Transform* needleTip = nullptr;
        engine::ui::Button* rvButton = nullptr;
        engine::ui::Button* collectButton = nullptr;
        // Localisation keys used as the formats of both button labels and of the dial labels;
        // empty shows the plain number.
        std::string rvButtonFormat;
        std::string multTextFormat;
    };

    // Template data: binds both buttons.
    void SetParts(const Parts& parts);

    // Starts the needle for one reward.
    void Config(std::int64_t earnings, const Settings& settings, FinishedCallback finished);
    // Replaces the reward and refreshes the collect label.
    void UpdateEarnings(std::int64_t amount);

    void OnRVPressed();
    // Also the pop-up's miss-out action.
    void OnCollectPressed();

    // The multiplier of the finish, 0 for a plain collect, -1 before it.
    [[nodiscard]] int GetSelectedMult() const noexcept { return m_selectedMult; }
    // The label nearest to the needle's tip, the lower index on equal distances; -1 without labels.
    [[nodiscard]] int NearestLabel() const;
    [[nodiscard]] int CentreIndex() const noexcept { return m_maxMulti; }

protected:
    void Update() override;

private:
    engine::Routine ShowCollectAfterDelay(float delay);
    void SetButtonsInteractable(bool interactable) const;
    [[nodiscard]] std::string ButtonLabel(std::int64_t amount) const;
    [[nodiscard]] int MultiplierAt(int index) const;
    void OpenRewardPopUp();
    void Finish(std::int64_t amount, int mult);

    std::vector<engine::Ref<UITextWrapper>> m_multiTexts;
    engine::Ref<UITextWrapper> m_RVButtonText;
    engine::Ref<UITextWrapper> m_collectButtonText;
    engine::Ref<engine::Transform> m_needle;
    engine::Ref<engine::Transform> m_needleTip;
    engine::Ref<engine::ui::Button> m_rvButton;
    engine::Ref<engine::ui::Button> m_collectButton;
    std::string m_rvButtonFormat;
    std::string m_multTextFormat;

    std::int64_t m_earnings = 0;
    bool m_moveNeedle = true;
    bool m_popUpShown = false;
    bool m_finished = false;
    FinishedCallback m_finishedCallBack;
    float m_needleSpeed = 0.0f;
    std::vector<int> m_mults;
    std::string m_adLocation;
    int m_selectedMult = -1;
    int m_maxMulti = 0;
    int m_qtePopupEveryXTry = 0;
    Settings m_settings;
};
