/*
 * Plays small timelines built from JSON through a director and checks what the audio track does to
 * a channel's source as time enters and leaves its clips. A clip's settings choose the channel,
 * the looping and whether the sound stops when the clip ends or the director is stopped. The track
 * type has to be registered before a timeline uses it, which SetUp does for each test.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/audio/AudioTrackAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/records/RecordJson.h"
#include "platform/engine/timeline/PlayableDirector.h"
#include "platform/engine/timeline/TimelineAsset.h"
#include "tests/game/audio/GameAudioFixture.h"

namespace {

using engine::timeline::PlayableDirector;
using engine::timeline::TimelineAsset;
using ZRAudio::AudioSoundList;

// An audio track with two looping clips on the event channel: the arrest from 0 to 1 s, the fine
// from 1.5 to 2.5 s.
std::shared_ptr<const TimelineAsset> TwoClips(bool stopOnTrackEnd) {
    // The options both clips share; each clip takes a copy and adds its own audio, so the two
    // differ in sound and time only.
    const nlohmann::json settings{{"looping", true}, {"stopOnTrackEnd", stopOnTrackEnd}, {"channel", 4}};
    nlohmann::json arrest = settings;
    arrest["audio"] = {{"audioClip", "Audio/Clips/Arrest"}};
    nlohmann::json fine = settings;
    fine["audio"] = {{"audioClip", "Audio/Clips/Fine"}};
    const nlohmann::json timeline{{"duration", 3.0},
                                  {"tracks",
                                   {{{"name", "Sound"},
                                     {"kind", 2},
                                     {"trackType", std::string(AudioTrackAsset::TRACK_TYPE)},
                                     {"clips",
                                      {{{"start", 0.0}, {"duration", 1.0}, {"settings", arrest}},
                                       {{"start", 1.5}, {"duration", 1.0}, {"settings", fine}}}}}}}};
    return std::make_shared<const TimelineAsset>(engine::RecordJson::Read<TimelineAsset>(timeline));
}

class PlayableAudioMixerTest : public zrtest::GameAudioFixture {
protected:
    void SetUp() override {
        GameAudioFixture::SetUp();
        AudioTrackAsset::Register();
    }
    void Play(bool stopOnTrackEnd) {
        m_director->SetExtrapolationMode(engine::timeline::DirectorWrapMode::Hold);
        m_director->Play(TwoClips(stopOnTrackEnd));
    }
    [[nodiscard]] const engine::AudioSource& Event() { return Source(Channels::CHANNEL_EVENT); }

    // Created along with the fixture object, before SetUp runs. The component belongs to its game
    // object, and this pointer does not own it.
    PlayableDirector* m_director = engine::GameObject::Create("Director")->AddComponent<PlayableDirector>();
};

TEST_F(PlayableAudioMixerTest, AClipThatStopsAtTrackEndEndsWithItsClipAndLetsTheNextPlay) {
    Play(true);
    RunFor(0.5f);
    EXPECT_EQ(Event().clip().get(), Clip(&AudioSoundList::arrest));
    EXPECT_TRUE(Event().isPlaying());
    EXPECT_TRUE(Event().loop());

    // The checks fall at 0.5 s inside the arrest, 1.25 s in the gap from 1 to 1.5 s, and 2 s
    // inside the fine.
    RunFor(0.75f);  // between the clips
    EXPECT_FALSE(Event().isPlaying());
    RunFor(0.75f);
    EXPECT_EQ(Event().clip().get(), Clip(&AudioSoundList::fine));
    EXPECT_TRUE(Event().isPlaying());

    // Stopping the director in the middle of the fine counts as the clip's end, so its sound stops
    // too.
    m_director->Stop();
    EXPECT_FALSE(Event().isPlaying());
}

TEST_F(PlayableAudioMixerTest, ALoopThatDoesNotStopPlaysOnAndTheNextClipStartsNothing) {
    Play(false);
    RunFor(2.0f);  // past the arrest, inside the fine
    // The fine has been due since 1.5 s, but the arrest still loops on the channel, and a busy
    // channel is left as it is.
    EXPECT_EQ(Event().clip().get(), Clip(&AudioSoundList::arrest));
    EXPECT_TRUE(Event().isPlaying());

    m_director->Stop();
    EXPECT_TRUE(Event().isPlaying());
}

TEST_F(PlayableAudioMixerTest, AClipLeftUnsetPlaysOnTheEffectsChannelWithoutLoopingOrStopping) {
    // The clip gives its audio alone and leaves out looping, stopOnTrackEnd and channel, so the
    // test pins the default of each.
    const nlohmann::json timeline{{"duration", 1.0},
                                  {"tracks",
                                   {{{"kind", 2},
                                     {"trackType", std::string(AudioTrackAsset::TRACK_TYPE)},
                                     {"clips",
                                      {{{"start", 0.0},
                                        {"duration", 0.5},
                                        {"settings", {{"audio", {{"audioClip", "Audio/Clips/Arrest"}}}}}}}}}}}};
    m_director->Play(std::make_shared<const TimelineAsset>(engine::RecordJson::Read<TimelineAsset>(timeline)));
    RunFor(0.25f);
    const engine::AudioSource& effects = Source(Channels::CHANNEL_SFX);
    EXPECT_EQ(effects.clip().get(), Clip(&AudioSoundList::arrest));
    EXPECT_FALSE(effects.loop());
    // At 0.25 s the clip, which lasts 0.5 s, is still active. The sound plays on because stopping
    // is off by default.
    m_director->Stop();
    EXPECT_TRUE(effects.isPlaying());
}

}  // namespace
