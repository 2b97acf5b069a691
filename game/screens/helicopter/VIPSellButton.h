#pragma once
// The helicopter offer over the hovering helicopter on a VIP level's patrol screen. The VIP
// settings decide how the chase starts: free (no sticker, no badge and no way to decline), after a
// reward ad (the badge shows), or directly (the sticker shows). Unless it is free, the no-thanks
// button appears after the settings' delay. Starting fades into the helicopter chase; a reward ad
// that fails or is skipped starts nothing and leaves the offer as it is. Declining raises
// VIPNoThanks and hides the offer. Main thread only.

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "sdk/settings/HalvornGameSettings.h"

class VIPSellButton : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::GameObject* noThanks = nullptr;
        engine::GameObject* speechBlurb = nullptr;
        engine::GameObject* vipSticker = nullptr;
        engine::GameObject* rv = nullptr;  // the reward-ad badge
    };

    // Template settings.
    void SetParts(const Parts& parts);

    // Button handlers.
    void OnStartChopperPressed();
    void OnNoThanksPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine ShowNoThanksAfterDelay();
    void StartChopperGame();

    engine::Ref<engine::GameObject> m_noThanks;
    engine::Ref<engine::GameObject> m_speechBlurb;
    engine::Ref<engine::GameObject> m_vipSticker;
    engine::Ref<engine::GameObject> m_rv;
};
