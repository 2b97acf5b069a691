/*
 * Plays a single clip and a random pick from a list, then reads from the effects source which
 * clips sounded and in what order.
 */
#include <gtest/gtest.h>

#include "game/widgets/PlayOneShotAudio.h"
#include "platform/engine/GameObject.h"
#include "tests/kit/Widgets/KitAudioFixture.h"
#include "tests/support/SdkLogCapture.h"

namespace {

class PlayOneShotAudioTest : public zrtest::KitAudioFixture {};

TEST_F(PlayOneShotAudioTest, PlaysItsClipOrOneOfItsListOnTheEffectsChannel) {
    auto* player = engine::GameObject::Create("Player")->AddComponent<PlayOneShotAudio>();
    player->SetAudio(Sounds().coins);
    // With one clip in the list the random pick is certain, so the test can name it.
    player->SetAudioArray({Sounds().mapOpen});
    player->Play();
    player->PlayRandom();

    const auto shots = SfxSource().playingOneShots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, Sounds().coins.audioClip.Get());
    EXPECT_EQ(shots[1].clip, Sounds().mapOpen.audioClip.Get());

    zrtest::SdkLogCapture log;
    // An empty list has nothing to pick from and must end in a log message.
    player->SetAudioArray({});
    player->PlayRandom();
    EXPECT_TRUE(log.Contains("PlayRandomOneShotSFX needs at least one clip"));
}

}  // namespace
