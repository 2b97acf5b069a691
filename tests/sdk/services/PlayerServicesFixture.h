#pragma once
// The SDK as the consent, rating and widget tests meet it after start-up: real save buckets on a
// private preferences file, usage statistics, the start-up pop-up queue, the core canvas (with the
// core pop-ups) and a gameplay canvas, the English localisation table, core settings of the test's
// own, the main-thread dispatcher, and the device clock held at T0. The audio service, over the
// shipped sound catalogue and mixer, is published on request.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/EventsQueue.h"
#include "sdk/core/Interface/CoreUIInterface.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/UI/CorePopUpTemplates.h"
#include "sdk/core/UI/CoreUI.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/Audio/AudioManager.h"
#include "sdk/services/Localisation/TextManager.h"
#include "sdk/services/UserInterface/WidgetTemplates.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"
#include "tests/support/PublishedCoreSettings.h"
#include "tests/support/ShippedAudio.h"
#include "tests/support/UrlsOpened.h"

namespace zrtest {

class PlayerServicesFixture : public SaveDataFixture {
protected:
    static constexpr std::int64_t T0 = 1'700'000'000'000;

    void SetUp() override {
        engine::Engine::AddStartupHook(&ZRCore::Utils::ActionsDispatcher::Initialize);
        SaveDataFixture::SetUp();
        s_now = T0;
        ZRCore::Utils::TimeUtils::SetClock(&Clock);
        m_saveData.Initialise(nullptr, {}, nullptr);
        ZRCore::UI::CorePopUpTemplates::Register();
        ZRUserInterface::WidgetTemplates::Register();
        BuildCanvases();
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, &m_eventsQueue, &m_stats, nullptr, &m_coreUI,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr);
        m_stats.Initialise();
        m_textManager.Initialise();
        ZRCore::Umbrella::InitialiseLocalisationUmbrella(&m_textManager);
        m_coreSettings.emplace();
    }
    void TearDown() override {
        ZRCore::Utils::TimeUtils::SetClock(nullptr);
        SaveDataFixture::TearDown();
    }

    [[nodiscard]] ZRFirebase::FirebaseGameSettings& CoreSettings() { return m_coreSettings->Settings(); }

    // The audio service of the late start-up step; the effects channel is then readable.
    void PublishAudio() { m_audio.emplace(); }
    [[nodiscard]] engine::AudioSource& EffectsChannel() const { return m_audio->EffectsChannel(); }
    [[nodiscard]] const engine::AudioClip* Clip(ZRAudio::AudioClipReference ZRAudio::AudioSoundList::*clip) const {
        return m_audio->Clip(clip);
    }

    static void Advance(std::int64_t ms) noexcept { s_now += ms; }

    ZRCore::SaveData::SaveDataManager m_saveData;
    ZRCore::Stats::UseStatsManager m_stats{[] { return std::optional<std::string>("session"); }};
    ZRCore::EventsQueue m_eventsQueue{{}};
    ZRCore::UI::CoreUI m_coreUI;
    engine::ui::Canvas* m_gameplayCanvas = nullptr;
    ZRLocalisation::Localisation::TextManager m_textManager;
    std::optional<PublishedCoreSettings> m_coreSettings;
    std::optional<ShippedAudio> m_audio;
    UrlsOpened m_urlsOpened;

private:
    static inline std::int64_t s_now = T0;
    static ZRCore::Utils::DateTime Clock() noexcept {
        return ZRCore::Utils::DateTime{std::chrono::milliseconds(s_now)};
    }

    void BuildCanvases() {
        engine::GameObject* core = engine::GameObject::Create("CoreCanvas");
        auto* coreCanvas = core->AddComponent<engine::ui::Canvas>();
        core->AddComponent<engine::ui::RectTransform>();
        auto* coreInterface = core->AddComponent<ZRCore::Interface::CoreUIInterface>();
        coreInterface->SetCoreCanvas(coreCanvas);
        coreInterface->SetInfoPopUp(engine::TemplateRegistry::Find(ZRCore::UI::CorePopUpTemplates::INFO_POPUP));
        m_coreUI.Initialise(coreInterface);
        engine::GameObject* gameplay = engine::GameObject::Create("GameplayCanvas");
        m_gameplayCanvas = gameplay->AddComponent<engine::ui::Canvas>();
        gameplay->AddComponent<engine::ui::RectTransform>();
        m_coreUI.SetGameplayCanvas(m_gameplayCanvas);
    }
};

}  // namespace zrtest
