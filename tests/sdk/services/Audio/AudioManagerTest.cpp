// The audio manager over the shipped sound catalogue and mixer: the switches' snapshots with the
// remote audio area, silence during full-screen ads, volume fades and pause ramps, plays that
// replace plays (and their callbacks), delays, and the channel numbers outside the list.

#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/SaveData/BucketAudio.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/Audio/AudioInterface.h"
#include "sdk/services/Audio/AudioManager.h"
#include "sdk/services/Audio/AudioSoundList.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"
#include "tests/support/AnalyticsEventLog.h"
#include "tests/support/PublishedCoreSettings.h"

namespace ZRAudio {
namespace {

using ZRCore::SaveData::BucketAudio;

constexpr float TOLERANCE = 1e-3f;
constexpr float RAMP_TOLERANCE = 0.05f;  // a ramp is a frame ahead or behind its ideal line
// The position is the channel number, so index 5 is "Driving". The order has to match the order in
// which the manager makes its channels.
const std::vector<std::string> CHANNEL_GROUPS = {"Master", "Music",   "SFX",        "UI",
                                                 "Event",  "Driving", "Background", "SFX2"};

class AudioManagerTest : public zrtest::SaveDataFixture {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the list and
    // the mixer without checking them again.
    void SetUp() override {
        SaveDataFixture::SetUp();
        // Initialised before the umbrella hands it out, so that nobody reaches save data that is
        // not ready. It is the only core service supplied here; the others are null.
        m_saveData.Initialise(nullptr, {}, nullptr);
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
        // Loaded afresh: the cached mixer keeps the snapshot an earlier test of the process moved it to.
        engine::Resources::DropUnusedAssets();
        m_list = engine::Resources::Load<AudioSoundList>("Audio/AudioSoundList");
        ASSERT_NE(m_list, nullptr);
        m_mixer = m_list->audioMixer.Get();
        ASSERT_NE(m_mixer, nullptr);
        // The scene object owns the component, so the fixture keeps just a plain pointer and never
        // deletes it.
        m_interface = engine::GameObject::Create("Audio")->AddComponent<Interface::AudioInterface>();
        m_interface->SetAudioMixerAndSnapshots(m_mixer);
        m_interface->SetAudioSoundList(m_list);
    }

    // As the launch sequence does, then as the loading manager does once loading has completed.
    void StartAfterLoading() {
        // Both steps are needed. Initialise alone leaves the mixer on its start snapshot; the
        // switches take effect only with the loading event.
        m_manager.Initialise(m_interface);
        ZRCore::Loading::LoadingManager::OnLoadingCompleted().Invoke();
    }
    // Mind the order: this helper takes force before delay, while the manager takes delay before
    // force. Bool and integer convert to each other silently, so a mix-up would still compile.
    // Plays are forced by default and so replace whatever the channel is playing.
    void Play(const AudioClipReference& clip, int channel, bool force = true, std::function<void()> callback = {},
              std::uint64_t delay = 0) {
        m_manager.Play(&clip, channel, delay, force, false, std::move(callback), 1.0f);
    }
    // Dereferences the result unchecked, so call it only after Initialise with a real interface,
    // and for a channel in the list.
    [[nodiscard]] engine::AudioSource& Source(int channel) const {
        return *m_manager.GetAudioSourceForChannel(channel);
    }
    // Names the snapshot the mixer is heading for. The tests read it without running a frame, so a
    // switch or an event has to set it within the call itself.
    [[nodiscard]] std::string Snapshot() const { return m_mixer->targetSnapshot().name(); }

    ZRCore::SaveData::SaveDataManager m_saveData;
    std::shared_ptr<AudioSoundList> m_list;
    std::shared_ptr<engine::AudioMixer> m_mixer;
    Interface::AudioInterface* m_interface = nullptr;
    AudioManager m_manager;
};

TEST_F(AudioManagerTest, TheInterfaceTakesTheMixersSnapshotsByMeaningAndNoneWithoutAMixer) {
    // Refers to the same component, so the checks after the mixer is taken away see the change.
    const Interface::AudioInterface& audio = *m_interface;
    EXPECT_EQ(audio.GetAudioMixer(), m_mixer);
    EXPECT_EQ(audio.GetAllSnapshot().name(), "All");
    EXPECT_EQ(audio.GetNoneSnapshot().name(), "None");
    EXPECT_EQ(audio.GetMusicSnapshot().name(), "Music");
    EXPECT_EQ(audio.GetSFXSnapshot().name(), "SFX");

    // Clearing the mixer must clear all four snapshots too; otherwise one of the old mixer could
    // still be selected.
    m_interface->SetAudioMixerAndSnapshots(nullptr);
    EXPECT_EQ(audio.GetAudioMixer(), nullptr);
    for (const auto& snapshot :
         {audio.GetAllSnapshot(), audio.GetNoneSnapshot(), audio.GetMusicSnapshot(), audio.GetSFXSnapshot()})
        EXPECT_FALSE(snapshot) << snapshot.name();
}

TEST_F(AudioManagerTest, TheShippedCatalogueAndMixerMakeOneChannelPerGroupInChannelOrder) {
    int clips = 0;
    // Checks a clip as well as counting it: it has to load and have a length above zero, and a
    // failure prints its path.
    const auto count = [&clips](const AudioClipReference& reference) {
        const auto clip = reference.audioClip.Get();
        EXPECT_TRUE(clip && clip->length > 0.0f) << reference.audioClip.Path();
        ++clips;
    };
    // The visitor is compiled once per member type, and if constexpr drops the branches that would
    // not compile for that type, such as passing a whole vector to count. Members of other types
    // are passed over.
    m_list->ZrVisitFields([&](std::string_view, const auto& member) {
        using Member = std::decay_t<decltype(member)>;
        if constexpr (std::is_same_v<Member, AudioClipReference>) count(member);
        if constexpr (std::is_same_v<Member, std::vector<AudioClipReference>>)
            for (const auto& reference : member) count(reference);
        // The inner visitor accepts only clip references, so a field of another type in the block
        // would fail to compile instead of being left out of the count.
        if constexpr (std::is_same_v<Member, AudioSoundList::LeaderboardBlock>)
            member.ZrVisitFields([&](std::string_view, const AudioClipReference& reference) { count(reference); });
    });
    // Has to be changed whenever a clip enters or leaves the catalogue. It also shows that the
    // visit above skipped no group of clips.
    EXPECT_EQ(clips, 61);
    EXPECT_EQ(m_log.Count(engine::LogType::Warning), 0);

    m_manager.Initialise(m_interface);
    for (int i = 0; i < static_cast<int>(CHANNEL_GROUPS.size()); ++i) {
        const auto* channel = m_manager.GetChannel(i);
        ASSERT_NE(channel, nullptr);
        // For i = 1 this gives "Music Channel (1)", which ties the group, the number and the list
        // order together.
        EXPECT_EQ(channel->name(), CHANNEL_GROUPS[i] + " Channel (" + std::to_string(i) + ")");
        EXPECT_EQ(channel->GetAudioSource()->outputAudioMixerGroup(), channel->GetAudioMixerGroup());
        EXPECT_EQ(channel->GetAudioMixerGroup().name(), CHANNEL_GROUPS[i]);
    }
    EXPECT_EQ(m_manager.AudioSoundList(), m_list.get());
}

struct SwitchCase {
    const char* name;
    bool savedMusic;
    bool savedSfx;
    std::optional<bool> remoteMusic;  // nothing: no core settings
    // Must be set whenever remoteMusic is, because the test checks only remoteMusic before it
    // reads both.
    std::optional<bool> remoteSfx;
    const char* snapshot;
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class AudioSwitchTest : public AudioManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AudioSwitchTest, SelectTheSnapshotOnceLoadingHasCompleted) {
    const SwitchCase& c = GetParam();
    BucketAudio::SetMusicEnabled(c.savedMusic);
    BucketAudio::SetSfxEnabled(c.savedSfx);
    // Stays empty for the row without core settings. Declared outside the if, so that published
    // settings live until the end of the test and are still there when loading completes.
    std::optional<zrtest::PublishedCoreSettings> settings;
    if (c.remoteMusic) {
        settings.emplace();
        // A copy: changing it does nothing to the settings until SetAudio puts it back.
        auto audio = settings->Settings().Audio();
        audio.SetEnableMusic(*c.remoteMusic);
        audio.SetEnableSFX(*c.remoteSfx);
        settings->Settings().SetAudio(audio);
    }

    m_manager.Initialise(m_interface);
    EXPECT_EQ(Snapshot(), "All");  // the mixer's start snapshot until loading completes
    ZRCore::Loading::LoadingManager::OnLoadingCompleted().Invoke();
    EXPECT_EQ(Snapshot(), c.snapshot);
    // A sound is on only if the saved switch and the remote one both allow it, and absent settings
    // count as allowing it. RemoteMusicOff gives true && false for music and true && true for
    // effects, hence the "SFX" snapshot.
    EXPECT_EQ(m_manager.MusicEnabled(), c.savedMusic && c.remoteMusic.value_or(true));
    EXPECT_EQ(m_manager.SFXEnabled(), c.savedSfx && c.remoteSfx.value_or(true));
}

// Each snapshot is named after what can still be heard. MusicOff and RemoteMusicOff end on the
// same one: either side can turn a sound off, and neither can turn it back on against the other.
INSTANTIATE_TEST_SUITE_P(Cases, AudioSwitchTest,
                         ::testing::Values(SwitchCase{"BothOn", true, true, true, true, "All"},
                                           SwitchCase{"MusicOff", false, true, true, true, "SFX"},
                                           SwitchCase{"EffectsOff", true, false, true, true, "Music"},
                                           SwitchCase{"BothOff", false, false, true, true, "None"},
                                           SwitchCase{"RemoteMusicOff", true, true, false, true, "SFX"},
                                           SwitchCase{"RemoteEffectsOff", true, true, true, false, "Music"},
                                           SwitchCase{"RemoteBothOff", true, true, false, false, "None"},
                                           SwitchCase{"NoCoreSettings", true, true, std::nullopt, std::nullopt, "All"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, ASwitchIsStoredAndARemoteUpdateAfterLoadingIsApplied) {
    zrtest::PublishedCoreSettings settings;
    StartAfterLoading();
    // Takes effect at once and is saved too, so the choice holds for the next start.
    m_manager.SetMusicEnabled(false);
    EXPECT_FALSE(BucketAudio::MusicEnabled());
    EXPECT_EQ(Snapshot(), "SFX");

    auto audio = settings.Settings().Audio();
    audio.SetEnableSFX(false);
    settings.Settings().SetAudio(audio);
    // Music is still off from the saved switch, so turning the effects off remotely leaves "None".
    // The update has to combine with the player's choice and not replace it.
    zrtest::PublishedCoreSettings::Update();
    EXPECT_EQ(Snapshot(), "None");
}

TEST_F(AudioManagerTest, EachSwitchIsReportedAsAnInteraction) {
    // Created before the switches are touched, so that it is there to record both.
    zrtest::AnalyticsEventLog analytics;
    StartAfterLoading();
    m_manager.SetMusicEnabled(false);
    // Effects are already on in a fresh save, yet the call is reported: what counts is the
    // interaction and not a change of value.
    m_manager.SetSFXEnabled(true);
    EXPECT_EQ(analytics.Interactions(), (std::vector<std::string>{"Audio Music TOGGLED 0", "Audio SFX TOGGLED 1"}));
}

// True ends the ad with the shown event, false with the failed one. Both must bring the sound
// back, or a failed ad would leave the game mute.
class AudioAdTest : public AudioManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AudioAdTest, AFullScreenAdSilencesEverythingUntilItHasShownOrFailed) {
    zrtest::PublishedCoreSettings settings;
    StartAfterLoading();
    Play(m_list->MusicMain, AudioManager::CHANNEL_MUSIC);
    // A second channel outside the music, to show that the ad silences everything and not only the
    // music.
    Play(m_list->carIdle, 5);
    EXPECT_NEAR(Source(AudioManager::CHANNEL_MUSIC).audibleVolume(), 0.7f, TOLERANCE);

    ZRAds::Ads::AdEvents::AdStartedShow().Invoke();
    EXPECT_EQ(Snapshot(), "None");
    EXPECT_FLOAT_EQ(Source(AudioManager::CHANNEL_MUSIC).audibleVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Source(5).audibleVolume(), 0.0f);
    zrtest::PublishedCoreSettings::Update();  // a settings update does not end the silence
    EXPECT_EQ(Snapshot(), "None");

    if (GetParam())
        ZRAds::Ads::AdEvents::AdShown().Invoke("interstitial_after_scan");
    else
        ZRAds::Ads::AdEvents::AdFailedShow().Invoke();
    EXPECT_EQ(Snapshot(), "All");
    // Audible again at its old volume with no new Play: the silence lay over the running sound and
    // did not stop it.
    EXPECT_NEAR(Source(5).audibleVolume(), 0.7f, TOLERANCE);
}

INSTANTIATE_TEST_SUITE_P(Ends, AudioAdTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Shown" : "FailedToShow"; });

TEST_F(AudioManagerTest, AVolumeFadeReachesItsTargetAndALaterChangeReplacesIt) {
    StartAfterLoading();
    Play(m_list->dayComplete, AudioManager::CHANNEL_SFX);
    // From 1 to 0 in one second: about 0.5 after half a second, and exactly 0 once 1.1 seconds
    // have passed.
    m_manager.SetChannelVolumeInTime(AudioManager::CHANNEL_SFX, 0.0f, 1.0f);
    RunFor(0.5f);
    EXPECT_NEAR(Source(AudioManager::CHANNEL_SFX).volume(), 0.5f, RAMP_TOLERANCE);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(Source(AudioManager::CHANNEL_SFX).volume(), 0.0f);

    m_manager.SetChannelVolumeInTime(AudioManager::CHANNEL_SFX, 1.0f, 2.0f);
    RunFor(0.5f);
    // A time of zero sets the volume at once. The two-second fade to 1 is then only a quarter
    // done; had it survived, the volume would stand at 1 after the next two seconds instead of
    // 0.25.
    m_manager.SetChannelVolumeInTime(AudioManager::CHANNEL_SFX, 0.25f, 0.0f);
    RunFor(2.0f);
    EXPECT_FLOAT_EQ(Source(AudioManager::CHANNEL_SFX).volume(), 0.25f);
}

TEST_F(AudioManagerTest, PauseRampsDownAndPausesAndUnpauseResumesAndRampsUp) {
    StartAfterLoading();
    Play(m_list->dayComplete, AudioManager::CHANNEL_SFX);
    const auto& source = Source(AudioManager::CHANNEL_SFX);
    // The channel keeps playing while the volume falls and is paused only at the end of the ramp.
    // The clip lasts 2.5 s and only 0.6 s pass here, so it cannot have stopped by running out.
    m_manager.PauseChannel(AudioManager::CHANNEL_SFX, 0.5f);
    RunFor(0.25f);
    EXPECT_NEAR(source.volume(), 0.5f, RAMP_TOLERANCE);
    EXPECT_TRUE(source.isPlaying());
    RunFor(0.35f);
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(m_manager.GetChannel(AudioManager::CHANNEL_SFX)->GetChannelPaused());

    m_manager.UnpauseChannel(AudioManager::CHANNEL_SFX, 0.5f);
    // Checked before any frame runs: the source resumes at once and the volume climbs afterwards,
    // so the ramp up is heard.
    EXPECT_TRUE(source.isPlaying());
    RunFor(0.25f);
    EXPECT_NEAR(source.volume(), 0.5f, RAMP_TOLERANCE);
    RunFor(0.35f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    EXPECT_FALSE(m_manager.GetChannel(AudioManager::CHANNEL_SFX)->GetChannelPaused());
}

TEST_F(AudioManagerTest, AnInstantPauseOrUnpauseWinsOverARampAndARampResumesAnyPause) {
    StartAfterLoading();
    Play(m_list->dayComplete, AudioManager::CHANNEL_SFX);
    const auto& source = Source(AudioManager::CHANNEL_SFX);
    m_manager.PauseChannel(AudioManager::CHANNEL_SFX, 0.5f);
    RunFor(0.25f);
    // Comes halfway through the ramp down. The half second that follows goes past the moment the
    // ramp would have paused the channel, so a ramp left running would show up.
    m_manager.UnpauseChannel(AudioManager::CHANNEL_SFX, 0.0f);
    RunFor(0.5f);
    EXPECT_TRUE(source.isPlaying());  // the ramp down did not pause it after all

    // With no ramp the volume never drops, so the resume has to go by the paused state and cannot
    // rely on a volume of 0.
    m_manager.PauseChannel(AudioManager::CHANNEL_SFX, 0.0f);
    m_manager.UnpauseChannel(AudioManager::CHANNEL_SFX, 0.5f);
    EXPECT_TRUE(source.isPlaying());  // paused at full volume, resumed all the same
}

TEST_F(AudioManagerTest, ANewPlayCancelsTheCallbackOfThePlayItReplaces) {
    StartAfterLoading();
    // Counters and not flags, so that a callback called twice would also be caught.
    int first = 0;
    int second = 0;
    Play(m_list->dayComplete, AudioManager::CHANNEL_SFX, false, [&first] { ++first; });  // 2.5 s
    RunFor(0.5f);
    // Replaces the first clip after 0.5 s. Its own callback is due after 0.2 s: not yet at 0.1 s,
    // done by 0.25 s.
    Play(m_list->ButtonNegative, AudioManager::CHANNEL_SFX, true, [&second] { ++second; });  // 0.2 s
    RunFor(0.1f);
    EXPECT_EQ(second, 0);
    RunFor(0.15f);
    EXPECT_EQ(second, 1);
    // Runs well past the 2.5 s at which the replaced clip would have ended, so a callback that was
    // only postponed would be noticed.
    RunFor(3.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AudioManagerTest, AChannelPlaysForItsClipLengthAndIgnoresAnUnforcedPlayMeanwhile) {
    StartAfterLoading();
    int ignored = 0;
    Play(m_list->ButtonNegative, AudioManager::CHANNEL_SFX);  // 0.2 s
    RunFor(0.1f);
    // The channel is busy for another 0.1 s, so the unforced play is dropped together with its
    // callback, not queued.
    Play(m_list->ButtonPositive, AudioManager::CHANNEL_SFX, false, [&ignored] { ++ignored; });
    EXPECT_EQ(Source(AudioManager::CHANNEL_SFX).clip()->name, "ButtonNegative");
    RunFor(0.15f);
    EXPECT_FALSE(Source(AudioManager::CHANNEL_SFX).isPlaying());

    // The same unforced call is accepted now, because the 0.2 s clip has run out and the channel
    // is free.
    Play(m_list->ButtonPositive, AudioManager::CHANNEL_SFX, false);
    EXPECT_EQ(Source(AudioManager::CHANNEL_SFX).clip()->name, "ButtonPositive");
    RunFor(1.0f);
    EXPECT_EQ(ignored, 0);
}

TEST_F(AudioManagerTest, ADelayedPlayWaitsItsSamplesBeforeTheClipMoves) {
    StartAfterLoading();
    // The delay is counted in samples: 44100 of them make one second here. After 0.5 s the clip
    // has not moved, and after 1.5 s it stands at 1.5 - 1.0 = 0.5 s.
    Play(m_list->dayComplete, AudioManager::CHANNEL_SFX, true, {}, 44100);
    RunFor(0.5f);
    // A play still waiting out its delay already counts as playing.
    EXPECT_TRUE(Source(AudioManager::CHANNEL_SFX).isPlaying());
    EXPECT_FLOAT_EQ(m_manager.GetPlaybackTime(AudioManager::CHANNEL_SFX), 0.0f);
    RunFor(1.0f);
    EXPECT_NEAR(m_manager.GetPlaybackTime(AudioManager::CHANNEL_SFX), 0.5f, TOLERANCE);
}

TEST_F(AudioManagerTest, APlayFromTheLastPlaybackTimeResumesWhereTheChannelStood) {
    StartAfterLoading();
    Play(m_list->dayComplete, AudioManager::CHANNEL_SFX);
    RunFor(1.0f);
    // The new clip starts where the channel stood, 1 s in, and not where that clip itself last
    // stopped.
    m_manager.PlaySFXFromLastPlaybackTime(&m_list->policeRadio, AudioManager::CHANNEL_SFX, 0, true, false, {}, 1.0f);
    EXPECT_NEAR(m_manager.GetPlaybackTime(AudioManager::CHANNEL_SFX), 1.0f, TOLERANCE);

    // No time has passed, so the channel still stands at 1 s, beyond the end of this clip. It
    // starts from the beginning, since there is nothing to play at that position.
    m_manager.PlaySFXFromLastPlaybackTime(&m_list->Talk, AudioManager::CHANNEL_SFX, 0, true, false, {}, 1.0f);
    EXPECT_FLOAT_EQ(m_manager.GetPlaybackTime(AudioManager::CHANNEL_SFX), 0.0f);  // shorter than 1 s
}

TEST_F(AudioManagerTest, AOneShotTakesTheClipVolumeTimesTheGivenOneAndThenThePitch) {
    StartAfterLoading();
    m_manager.GetChannel(AudioManager::CHANNEL_SFX)->SetVolume(0.5f);  // not applied to one-shots
    // The clip's own volume is 0.7, so 0.7 * 0.5 = 0.35. Had the channel's 0.5 been applied as
    // well, the result would be 0.175. The pitch goes to the source, not to the single shot.
    m_manager.PlayOneShot(&m_list->carIdle, AudioManager::CHANNEL_SFX, 0.5f, 1.5f);
    const auto shots = Source(AudioManager::CHANNEL_SFX).playingOneShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0].volumeScale, 0.35f);
    EXPECT_FLOAT_EQ(Source(AudioManager::CHANNEL_SFX).pitch(), 1.5f);
}

TEST_F(AudioManagerTest, NumbersOutsideTheChannelListPlayAtTheOriginAndStopNothing) {
    StartAfterLoading();
    // The same number means different things to the two calls: Stop only logs a warning, because
    // no channel has it, while Play accepts it and makes a separate object for the sound.
    m_manager.Stop(AudioManager::CHANNEL_ONESHOT);
    EXPECT_TRUE(Logged("AUDIO WARNING :: Channel index out of range, no channel will stop"));

    Play(m_list->ButtonNegative, AudioManager::CHANNEL_ONESHOT);
    const auto* shot = engine::GameObject::Find("One shot audio");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetComponent<engine::AudioSource>()->clip()->name, "ButtonNegative");

    // The list ends at channel 7. A number beyond it gives null and a log line, so callers have to
    // check the result.
    EXPECT_EQ(m_manager.GetChannel(12), nullptr);
    EXPECT_TRUE(Logged("AudioManager.GetChannel: there is no audio channel 12"));
}

TEST_F(AudioManagerTest, WithoutADelegateEveryPlayGoesToTheOrigin) {
    // Without an interface there are no channels, so even a number that is normally in the list
    // plays as a separate one-shot object. Completing the loading must also work with no mixer to
    // switch, which is why the snapshot stays on "All".
    m_manager.Initialise(nullptr);
    ZRCore::Loading::LoadingManager::OnLoadingCompleted().Invoke();
    Play(m_list->ButtonNegative, AudioManager::CHANNEL_SFX);
    EXPECT_NE(engine::GameObject::Find("One shot audio"), nullptr);
    EXPECT_EQ(m_manager.AudioSoundList(), nullptr);
    EXPECT_EQ(Snapshot(), "All");
}

}  // namespace
}  // namespace ZRAudio
