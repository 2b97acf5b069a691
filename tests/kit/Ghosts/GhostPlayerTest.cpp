// Playing a ghost back: the path handed on, the blend-in, events, speed, the end, and resets.

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Ghosts/GhostManager.h"
#include "kit/Ghosts/GhostPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace ZRGameplay {
namespace {
using engine::Vector3;

struct DrivenCar : engine::MonoBehaviour, IGhostPlayer {
    void SetRecordData(const Vector3& position, const engine::Quaternion& rotation,
                       const std::vector<GhostMetadata>& metadata) override {
        positions.push_back(position);
        rotations.push_back(rotation);
        handedMetadata.push_back(metadata);
    }
    void TriggerEvent(int recordedEvent, const std::vector<GhostMetadata>& metadata) override {
        events.emplace_back(recordedEvent, metadata.size());
    }
    void Finish() override { ++finished; }
    [[nodiscard]] bool IsMoving() const override { return moving; }
    [[nodiscard]] float RubberBandingValue() const override { return rubberBanding; }

    std::vector<Vector3> positions;
    std::vector<engine::Quaternion> rotations;
    std::vector<std::vector<GhostMetadata>> handedMetadata;
    std::vector<std::pair<int, std::size_t>> events;  // event, metadata entries
    int finished = 0;
    bool moving = true;
    float rubberBanding = 1.0f;
};

// At one frame a second, frame i stands at x = 10 i.
std::shared_ptr<const GhostData> StraightGhost(int frames) {
    auto ghost = std::make_shared<GhostData>();
    ghost->m_frameRate = 1.0f;
    for (int i = 0; i < frames; ++i)
        ghost->m_frames.push_back({{10.0f * static_cast<float>(i), 0, 0}, {1, 0, 0, 0}, 0, {}});
    return ghost;
}

class GhostPlayerTest : public zrtest::EngineTest {
protected:
    // A player that steps after every frame (1/60 s), at `start`, driving a car.
    void MakePlayer(const Vector3& start = {0, 0, 0}) {
        auto* object = engine::GameObject::Create("Ghost");
        object->transform()->SetPosition(start);
        m_player = object->AddComponent<GhostPlayer>();
        m_player->SetFixedUpdate(false);
        m_car = object->AddComponent<DrivenCar>();
        m_player->RegisterAIController(m_car);
        RunFrames(1);  // started
    }

    GhostPlayer* m_player = nullptr;
    DrivenCar* m_car = nullptr;
};

TEST_F(GhostPlayerTest, TheGhostBlendsInFromWhereItsObjectStoodThenFollowsThePath) {
    MakePlayer({0, 0, 90});
    m_player->StartPlayback(StraightGhost(6));
    RunFrames(90);  // 1.5 s: halfway between frames 1 and 2, half blended in
    EXPECT_TRUE(zrtest::Near(m_car->positions.back(), {7.5f, 0, 45}, 1e-3f));
    RunFrames(120);  // 3.5 s: past the blend
    EXPECT_TRUE(zrtest::Near(m_car->positions.back(), {35, 0, 0}, 1e-3f));
}

TEST_F(GhostPlayerTest, TheRotationIsInterpolatedBetweenFrames) {
    MakePlayer();
    auto ghost = std::make_shared<GhostData>(*StraightGhost(3));
    ghost->m_frames[1].rotation = engine::Quaternion(0, 0, 1, 0);  // half a turn about y
    m_player->StartPlayback(ghost);
    RunFrames(30);
    EXPECT_NEAR(std::abs(m_car->rotations.back().y), std::sqrt(0.5f), 1e-3f);
}

// Frames at 20 a second: the last pair of three frames is passed at 0.1 s, six frames in.
TEST_F(GhostPlayerTest, TheGhostFinishesOnceTheLastPairOfFramesIsPassed) {
    MakePlayer();
    auto ghost = std::make_shared<GhostData>(*StraightGhost(3));
    ghost->m_frameRate = 20.0f;
    m_player->StartPlayback(ghost);
    RunFrames(5);
    EXPECT_EQ(m_car->finished, 0);
    RunFrames(2);
    EXPECT_EQ(m_car->finished, 1);
    const std::size_t handed = m_car->positions.size();
    RunFrames(10);
    EXPECT_EQ(m_car->finished, 1);
    EXPECT_EQ(m_car->positions.size(), handed);
}

TEST_F(GhostPlayerTest, EachPassedFrameTriggersItsEventBitsInOrderWithItsMetadata) {
    MakePlayer();
    auto ghost = std::make_shared<GhostData>(*StraightGhost(5));
    ghost->m_frames[1].events = 1 << 1;  // recorded as event 33
    ghost->m_frames[1].metadata = {{.key = 1}};
    ghost->m_frames[2].events = (1 << 0) | (1 << 31);
    ghost->m_frames[2].metadata = {{.key = 2}, {.key = 3}};
    m_player->StartPlayback(ghost);

    RunFrames(150);  // 2.5 s: frames 1 and 2 passed, one a second
    const std::vector<std::pair<int, std::size_t>> expected = {{1, 1}, {0, 2}, {31, 2}};
    EXPECT_EQ(m_car->events, expected);
    // The frame just reached hands its metadata on with the position; frames between hand none.
    const auto withMetadata = std::count_if(m_car->handedMetadata.begin(), m_car->handedMetadata.end(),
                                            [](const auto& metadata) { return !metadata.empty(); });
    EXPECT_EQ(withMetadata, 2);
}

struct SpeedCase {
    const char* name;
    bool rubberBandingOnPlay;
    float rubberBanding;
    float speedModifier;
    bool moving;
    float expectedTime;  // playback seconds after one second of frames
    bool placeManager = true;  // else the player's first reset makes one
};

void PrintTo(const SpeedCase& c, std::ostream* out) { *out << c.name; }

class GhostPlayerSpeedTest : public GhostPlayerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(GhostPlayerSpeedTest, PlaybackTimeFollowsTheSpeedOfTheDrivenObject) {
    const SpeedCase& c = GetParam();
    if (c.placeManager)
        engine::GameObject::Create("Ghosts")->AddComponent<GhostManager>()->SetUseRubberBandingOnPlay(
            c.rubberBandingOnPlay);
    MakePlayer();
    ASSERT_TRUE(GhostManager::Exist());
    EXPECT_EQ(GhostManager::Instance()->name(), c.placeManager ? "Ghosts" : "ZRGameplay.GhostManager");
    m_car->rubberBanding = c.rubberBanding;
    m_car->moving = c.moving;
    m_player->SetSpeedModifier(c.speedModifier);
    m_player->StartPlayback(StraightGhost(10));
    RunFrames(60);

    if (!c.moving) {
        EXPECT_TRUE(m_car->positions.empty());
        return;
    }
    // x = 10 t, blended in over 3 s from the origin.
    const float t = c.expectedTime;
    EXPECT_NEAR(m_car->positions.back().x, 10.0f * t * std::min(t / m_player->LerpTime(), 1.0f), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, GhostPlayerSpeedTest,
                         ::testing::Values(SpeedCase{"plain", false, 2, 1, true, 1},
                                           SpeedCase{"rubber banding", true, 2, 1, true, 2},
                                           SpeedCase{"with a top-speed modifier", true, 2, 0.5f, true, 1},
                                           SpeedCase{"held while not moving", false, 1, 1, false, 0},
                                           SpeedCase{"with the manager it made", true, 2, 1, true, 1, false}));

// Starts its object's ghost when it wakes, as a level's set-up may.
struct GhostStarter : engine::MonoBehaviour {
    void Awake() override { GetComponent<GhostPlayer>()->StartPlayback(StraightGhost(10)); }
};

// The player wakes before the scene's manager does, finds it rather than making one, and takes its
// rubber banding.
TEST_F(GhostPlayerTest, APlayerThatStartsBeforeItsScenesManagerWakesUsesThatManager) {
    engine::SceneRegistry::Register("Race", [] {
        auto* object = engine::GameObject::Create("Ghost");
        auto* player = object->AddComponent<GhostPlayer>();
        player->SetFixedUpdate(false);
        auto* car = object->AddComponent<DrivenCar>();
        car->rubberBanding = 2.0f;
        player->RegisterAIController(car);
        object->AddComponent<GhostStarter>();
        engine::GameObject::Create("Ghosts")->AddComponent<GhostManager>()->SetUseRubberBandingOnPlay(true);
    });
    engine::SceneManager::LoadScene("Race");
    RunFrames(60);

    EXPECT_EQ(GhostManager::Instance()->name(), "Ghosts");
    EXPECT_EQ(engine::GameObject::Find("ZRGameplay.GhostManager"), nullptr);
    // Twice the ghost's speed: x = 10 t at t = 2 s a second, blended in over 3 s from the origin.
    const auto* car = engine::GameObject::Find("Ghost")->GetComponent<DrivenCar>();
    ASSERT_FALSE(car->positions.empty());
    const float t = 2.0f * static_cast<float>(car->positions.size()) / 60.0f;
    EXPECT_NEAR(car->positions.back().x, 10.0f * t * (t / 3.0f), 1e-3f);
}

TEST_F(GhostPlayerTest, AResetSendsEveryPlayerBackToTheStartFromWhereItStands) {
    MakePlayer();
    m_player->StartPlayback(StraightGhost(10));
    RunFrames(240);
    const Vector3 standing{0, 0, 30};
    m_player->transform()->SetPosition(standing);
    GhostPlayer::SendGhostResetEvent();
    RunFrames(1);
    // One frame into playback, blended in from where the object stood.
    const float t = 1.0f / 60.0f;
    const Vector3 oneFrameIn = standing + (Vector3(10 * t, 0, 0) - standing) * (t / m_player->LerpTime());
    EXPECT_TRUE(zrtest::Near(m_car->positions.back(), oneFrameIn, 1e-4f));

    m_player->Rewind(100);
    RunFrames(1);
    EXPECT_TRUE(zrtest::Near(m_car->positions.back(), oneFrameIn, 1e-4f));
}

TEST_F(GhostPlayerTest, AGhostWithoutAFrameRateIsRefused) {
    MakePlayer();
    auto ghost = std::make_shared<GhostData>(*StraightGhost(3));
    ghost->m_frameRate = 0.0f;
    m_player->StartPlayback(ghost);
    RunFrames(10);
    EXPECT_TRUE(m_car->positions.empty());
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 1);
}

}  // namespace
}  // namespace ZRGameplay
