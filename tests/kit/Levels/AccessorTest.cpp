/*
 * Exercises Accessor through Numbers, a small concrete list whose place for saving its index is
 * chosen by each test. The parametrised cases feed single indexes through the looping and clamping
 * rules without saving anything. The other tests cover the empty list and the saved index, which
 * goes to the preferences or to the game-core bucket and is read back through GetCurrent. The
 * preferences are shared by the whole run, so the fixture clears them after each test.
 */
#include "kit/Levels/Accessor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "tests/support/EngineTest.h"

namespace ZRGameplay {
namespace {
using ZRCore::SaveData::BucketGameCore;

// Where an accessor of the test saves its index.
struct Saving {
    // Key and sub-key are joined for the preferences ("level" and "_city" give "level_city") but
    // handed over separately to the bucket.
    std::string key;
    std::string subKey;
    // Asks for the bucket; the preferences still serve when no bucket is registered.
    bool useBuckets = false;
};

// Ten elements, 100 to 109, so that the default answer 0 stands out.
class Numbers final : public Accessor<Numbers, int> {
public:
    explicit Numbers(Saving saving = {}) : m_saving(std::move(saving)) {
        for (int value = 100; value < 110; ++value) Add(value);
    }
    using Accessor::SetList;

private:
    [[nodiscard]] std::string SetIndexSaveKey() const override { return m_saving.key; }
    [[nodiscard]] std::string SetIndexSaveSubKey() const override { return m_saving.subKey; }
    [[nodiscard]] bool UseBuckets() const override { return m_saving.useBuckets; }

    Saving m_saving;
};

class AccessorTest : public zrtest::EngineTest {
protected:
    // The preferences live in memory here: what one test stored must not reach the next.
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        EngineTest::TearDown();
    }
    [[nodiscard]] static Numbers* Make(Saving saving = {}) {
        return engine::GameObject::Create("Numbers")->AddComponent<Numbers>(std::move(saving));
    }
};

struct GetCase {
    bool loop;
    bool clamp;
    // How many elements at the end of the list repeat; -1 repeats the whole list.
    int loopLastX;
    int index;
    int expected;  // 0: refused and logged
};

class AccessorGetTest : public AccessorTest, public ::testing::WithParamInterface<GetCase> {};

TEST_P(AccessorGetTest, IndexesWrapClampOrStayAsTheSettingsSay) {
    Numbers* numbers = Make();
    numbers->SetLoop(GetParam().loop);
    numbers->SetClamp(GetParam().clamp);
    numbers->SetLoopLastX(GetParam().loopLastX);
    // A refused index answers int's default, 0, which no element equals, and leaves exactly one
    // error.
    EXPECT_EQ(numbers->Get(GetParam().index), GetParam().expected);
    EXPECT_EQ(m_log.Count(engine::LogType::Error), GetParam().expected == 0 ? 1 : 0);
}

// With the last three looping, an index past the end reads 7 + (index - 10) % 3: 13 gives 7 and 12
// gives 9. A loop length of 0, below -1 or above the ten elements is refused once the index needs
// wrapping. Clamping works only at the upper end: 15 reads the last element, while -1 is refused.
INSTANTIATE_TEST_SUITE_P(Rules, AccessorGetTest,
                         ::testing::Values(
                             // The whole list loops; the remainder keeps the sign, and negatives read the first.
                             GetCase{true, false, -1, 3, 103}, GetCase{true, false, -1, 10, 100},
                             GetCase{true, false, -1, 23, 103}, GetCase{true, false, -1, -3, 100},
                             // The last three loop: 10 reads 7, 11 reads 8, 12 reads 9, 13 reads 7.
                             GetCase{true, false, 3, 9, 109}, GetCase{true, false, 3, 10, 107},
                             GetCase{true, false, 3, 12, 109}, GetCase{true, false, 3, 13, 107},
                             GetCase{true, false, 3, 1000, 107}, GetCase{true, false, 10, 25, 105},
                             GetCase{false, true, -1, 15, 109}, GetCase{false, false, -1, 4, 104},
                             // A wrap that could never end, and indexes left outside the list.
                             GetCase{true, false, 0, 12, 0}, GetCase{true, false, -2, 12, 0},
                             GetCase{true, false, 11, 12, 0}, GetCase{false, false, -1, 10, 0},
                             GetCase{false, true, -1, -1, 0}));

TEST_F(AccessorTest, AnEmptyListAnswersTheDefaultEverywhere) {
    Numbers* numbers = Make();
    numbers->SetList({});
    for (const bool loop : {true, false}) {
        numbers->SetLoop(loop);
        EXPECT_EQ(numbers->Get(5), 0);
    }
    numbers->SetLoopLastX(3);
    numbers->SetLoop(true);
    EXPECT_EQ(numbers->Get(5), 0);
    EXPECT_EQ(numbers->GetRandom(), 0);
    EXPECT_EQ(numbers->GetCurrent(), 0);
    // Five reads leave four errors, so not every read of an empty list logs one.
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 4);
}

TEST_F(AccessorTest, TheIndexIsSavedUnderKeyAndSubKeyInThePreferences) {
    Numbers* numbers = Make({"level", "_city"});
    // Nothing is saved yet, so the caller's default comes back.
    EXPECT_EQ(numbers->GetIndex(7), 7);
    numbers->SetIndex(4);
    numbers->IncrementIndex(8);
    // 4 + 8 is stored as it is, beyond the ten elements; wrapping happens only on reading, where
    // 12 % 10 = 2 gives 102.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("level_city"), 12);
    EXPECT_EQ(numbers->GetCurrent(), 102);
}

TEST_F(AccessorTest, WithBucketsTheIndexLivesInTheGameCoreBucketUnderKeyAndSubKey) {
    ZRCore::SaveData::SaveDataManager saveData;
    saveData.Initialise(nullptr, {}, nullptr);
    // The accessor reaches the bucket through the umbrella, so the save data has to be initialised
    // and handed over before the index is first used.
    ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &saveData, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, nullptr, nullptr);
    Numbers* numbers = Make({"level", "_city", true});
    // With nothing saved the count starts from 0, so this stores 3.
    numbers->IncrementIndex(3);
    EXPECT_EQ(BucketGameCore::GetBucket()->GetInt("level", 0, "_city"), 3);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("level_city"));
    EXPECT_EQ(numbers->GetCurrent(), 103);
}

// Asks for buckets while no save data exists: the index must not be lost, so writing and reading
// both fall back to the preferences.
TEST_F(AccessorTest, WithoutARegisteredBucketTheMissingBucketIsReportedAndThePreferencesKeepTheIndex) {
    Numbers* numbers = Make({"level", "_city", true});
    numbers->SetIndex(5);
    EXPECT_TRUE(m_log.Contains("has none"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("level_city"), 5);
    // The default passed is 0, so a 5 can only be the saved index.
    EXPECT_EQ(numbers->GetIndex(0), 5);
}

}  // namespace
}  // namespace ZRGameplay
