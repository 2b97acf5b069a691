// What a traffic car shows and sounds of the patrol's pursuit: the burst where a ram meets it and
// the crash it causes, and a robber's tyres once the game has started.

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/audio/AudioPlayer.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/game/patrol/TrafficFixture.h"
#include "tests/support/ShippedAudio.h"

namespace {

using Special = DriverData::SpecialDrivers;

// What the test's ram-hit template is made of.
class RamHitMarker : public engine::MonoBehaviour {};

// A car whose trigger contact the test hands over itself, apart from the patrol car's own.
class ContactCar : public Car {
public:
    using Car::OnTriggerEnter;
};

// Adds sounds and a stand-alone hit effect to the traffic scene. A burst is recognised by its
// RamHitMarker, and a sound by the clip playing on the event channel.
class CarFeedbackTest : public zrtest::TrafficFixture {
protected:
    static constexpr const char* RAM_HIT = "Test/RamHit";

    void SetUp() override {
        TrafficFixture::SetUp();
        // The patrol reads its resources from the test's own folder: the shipped sounds join them.
        std::filesystem::copy(engine::Resources::ShippedAssets() / "Resources/Audio", m_assets.Resources() / "Audio",
                              std::filesystem::copy_options::recursive);
        // Built here and not with the fixture, because the sounds have to be in the test's folder
        // first. AudioPlayer is set up after it.
        m_audio.emplace();
        AudioPlayer::Setup();
        engine::TemplateRegistry::Register(RAM_HIT, [](engine::GameObject& root) {
            root.AddComponent<RamHitMarker>();
        });
    }

    // Takes a pointer to a member of the sound list, so one check serves each sound the tests ask
    // about.
    [[nodiscard]] bool EventChannelPlays(ZRAudio::AudioClipReference ZRAudio::AudioSoundList::*clip) {
        const engine::AudioSource& source =
            *m_audio->Manager().GetAudioSourceForChannel(static_cast<int>(AudioPlayer::Channels::CHANNEL_EVENT));
        // Both halves matter: a source that has stopped can still hold its clip, and a playing one
        // may hold another sound.
        return source.isPlaying() && source.clip().get() == m_audio->Clip(clip);
    }

    std::optional<zrtest::ShippedAudio> m_audio;
};

struct RamContactCase {
    const char* name;
    // Hits the target's driver takes until the crash: with 1 the first contact crashes it, with 3
    // it drives on.
    int ramsNeeded;
    bool crashes;
};

class RamContactTest : public CarFeedbackTest, public ::testing::WithParamInterface<RamContactCase> {};

TEST_P(RamContactTest, TheRamBurstsAtTheContactAndOnlyACrashSounds) {
    const RamContactCase& c = GetParam();
    auto* player = MakeCar<PlayerCar>(1, 0.0f, nullptr, 0.0f);
    CarManager::SetCurrentCar(player);
    auto* target = MakeCar<ContactCar>(1, 10.0f, Driver(c.ramsNeeded), 0.0f);
    target->SetRamHitVFX(engine::TemplateRegistry::Find(RAM_HIT));
    player->SetTargetCar(target);
    RunFrames(1);
    // The ram has to be under way before the contact is handed over, which the state check below
    // confirms; otherwise the contact would not be a ram.
    player->StartRam();
    RunFrames(1);
    ASSERT_EQ(player->GetCurrentState(), PlayerCar::CopCarState::RAM);

    // Handed over directly, so the result does not depend on the two cars physically meeting.
    target->OnTriggerEnter(player->GetComponent<engine::BoxCollider>());

    const auto bursts = engine::Object::FindObjectsOfType<RamHitMarker>();
    // One contact gives one burst, whether or not the target crashes.
    ASSERT_EQ(bursts.size(), 1U);
    // The patrol car's box is 4.5 long: its front face, on the line to the target's body.
    const engine::Vector3 at = bursts.front()->transform()->position();
    // Half of the 4.5 length is 2.25, measured forward from the body's centre.
    EXPECT_NEAR(at.z, player->body()->position().z + 2.25f, 1e-3f);
    EXPECT_NEAR(at.x, LaneX(1), 1e-3f);
    // Without a parent the burst stays where the contact was while both cars move on.
    EXPECT_EQ(bursts.front()->transform()->parent(), nullptr);
    EXPECT_EQ(target->Crashed(), c.crashes);
    EXPECT_EQ(EventChannelPlays(&ZRAudio::AudioSoundList::collision1), c.crashes);
}

INSTANTIATE_TEST_SUITE_P(Rams, RamContactTest,
                         ::testing::Values(RamContactCase{"Crashes", 1, true}, RamContactCase{"TakesTheHit", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarFeedbackTest, TheHitEffectGoesUnderTheParentGivenAndNowhereWithoutATemplate) {
    Car* car = MakeCar(0, 0.0f, Driver(), 0.0f);
    // Has to come before the template is set: it shows that the call without one spawns nothing
    // and does not fail.
    car->SpawnHitVFX({1.0f, 2.0f, 3.0f}, car->transform());
    EXPECT_TRUE(engine::Object::FindObjectsOfType<RamHitMarker>().empty());

    car->SetRamHitVFX(engine::TemplateRegistry::Find(RAM_HIT));
    car->SpawnHitVFX({1.0f, 2.0f, 3.0f}, car->transform());
    const auto bursts = engine::Object::FindObjectsOfType<RamHitMarker>();
    ASSERT_EQ(bursts.size(), 1U);
    EXPECT_EQ(bursts.front()->transform()->parent(), car->transform());
    // This is the world position, so the point passed in is kept as given and not offset by the
    // parent car's own place.
    const engine::Vector3 at = bursts.front()->transform()->position();
    EXPECT_NEAR(at.x, 1.0f, 1e-4f);
    EXPECT_NEAR(at.y, 2.0f, 1e-4f);
    EXPECT_NEAR(at.z, 3.0f, 1e-4f);
}

TEST_F(CarFeedbackTest, ARobbersTyresSoundTheSetTimeAfterTheGameStartsAndNoOtherDriversDo) {
    // Set before the cars are made, so that whenever they read the wait they find 1.5.
    m_settings->bankRobberTyreAudioWait = 1.5f;
    Car* robber = MakeCar(0, 0.0f, Driver(1, Special::ROBBER), 0.0f);
    Car* other = MakeCar(2, 0.0f, Driver(1, Special::DRUNK), 0.0f);
    RunFrames(1);

    // The drunk goes first because both checks listen to the same channel. Once the robber's clip
    // plays there, silence from the other car could no longer be shown. The 2 s run is longer than
    // the 1.5 s wait.
    other->OnGameStarted();
    RunFor(2.0f);
    EXPECT_FALSE(EventChannelPlays(&ZRAudio::AudioSoundList::bankRobberCar));

    robber->OnGameStarted();
    // 1.4 s is still short of the 1.5 s wait; the next 0.2 s brings it to 1.6 s, just past it.
    RunFor(1.4f);
    EXPECT_FALSE(EventChannelPlays(&ZRAudio::AudioSoundList::bankRobberCar));
    RunFor(0.2f);
    EXPECT_TRUE(EventChannelPlays(&ZRAudio::AudioSoundList::bankRobberCar));
}

}  // namespace
