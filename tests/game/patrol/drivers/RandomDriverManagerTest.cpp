/*
 * Draws drivers from a category of three and checks which of them may come up next. Two records
 * steer a pick: the used list saved in BucketGameplay, which a scan extends, and the manager's own
 * memory of picks since the last scan. Once the two together cover the category, the pick is made
 * from all of it again. A pick leaves the saved list alone, so tests use Pick to draw and Scan to
 * record.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/RandomDriverManager.h"
#include "game/save/BucketGameplay.h"
#include "tests/game/patrol/drivers/DriverFixture.h"

namespace {

using Category = RandomDriverManager::RandomDriverEnum;

// Three good drivers; the medium and bad categories are empty.
class RandomDriverManagerTest : public zrtest::DriverFixture {
protected:
    // The driver assets are written before their paths are given to the manager, so that a pick
    // finds something to load.
    void SetUp() override {
        DriverFixture::SetUp();
        for (const std::string& path : GOOD) WriteDriver(path, R"("randomDriver": 0, "numberPlate": "PLATE")");
        m_drivers = RandomDriverManager::Instance();
        m_drivers->SetDrivers(GOOD, {}, {});
    }
    // An empty string stands for no driver, which keeps a failed pick from being dereferenced.
    [[nodiscard]] std::string Pick() const {
        const auto driver = m_drivers->GetRandomDriver(Category::GOOD);
        return driver ? driver->clientID : "";
    }
    // The category comes from the asset's own randomDriver value, not from the path, so a scanned
    // asset has to be written with the right one.
    void Scan(const std::string& path) const {
        const Driver driver(Load(path), nullptr);
        m_drivers->MarkDriverAsUsed(driver);
    }
    [[nodiscard]] static std::vector<std::string> Saved() { return BucketGameplay::GetRandomDriversUsed("GOOD", {}); }

    const std::vector<std::string> GOOD{"Drivers/Good/A", "Drivers/Good/B", "Drivers/Good/C"};
    RandomDriverManager* m_drivers = nullptr;
};

TEST_F(RandomDriverManagerTest, APickAvoidsSavedDriversAndEarlierPicksThenFallsBackToTheWholeCategory) {
    BucketGameplay::SetRandomDriversUsed("GOOD", {"Drivers/Good/A"});

    const std::string first = Pick();
    const std::string second = Pick();
    EXPECT_NE(first, "Drivers/Good/A");
    EXPECT_NE(second, "Drivers/Good/A");
    EXPECT_NE(first, second);

    // Every driver is saved or picked: the category starts over, the picks since the scan forgotten.
    std::set<std::string> seen;
    // While B and C are still open, A is barred by the saved list; it can return only in a draw
    // from the whole category. Sixty picks give that draw many chances.
    for (int i = 0; i < 60; ++i) seen.insert(Pick());
    EXPECT_EQ(seen, std::set<std::string>(GOOD.begin(), GOOD.end()));
    EXPECT_EQ(Saved(), std::vector<std::string>{"Drivers/Good/A"});  // picking never changes the saved list
}

TEST_F(RandomDriverManagerTest, AScanForgetsThePicksSinceTheLastScanOfTheCategory) {
    const std::string first = Pick();
    Scan(first);
    std::set<std::string> picks;
    picks.insert(Pick());
    picks.insert(Pick());
    // Only the scanned driver is kept out: the two others come, though one may have been picked before.
    EXPECT_EQ(picks.count(first), 0u);
    EXPECT_EQ(picks.size(), 2u);
}

TEST_F(RandomDriverManagerTest, TheSavedListHoldsEachDriverOnceAndStartsOverOnceItCoversTheCategory) {
    Scan("Drivers/Good/A");
    // A repeat must not add an entry: A, A, B would be three entries although C was never scanned.
    Scan("Drivers/Good/A");
    Scan("Drivers/Good/B");
    EXPECT_EQ(Saved(), (std::vector<std::string>{"Drivers/Good/A", "Drivers/Good/B"}));
    // C is the only driver left, so this random pick has one possible result.
    EXPECT_EQ(Pick(), "Drivers/Good/C");

    Scan("Drivers/Good/C");
    // The third distinct driver empties the list instead of leaving all three barred.
    EXPECT_TRUE(Saved().empty());
}

TEST_F(RandomDriverManagerTest, AFixedDriverIsNeverRemembered) {
    // The asset has no randomDriver member, which makes it a fixed driver outside the three
    // categories.
    WriteDriver("Drivers/Fixed", R"("numberPlate": "PLATE")");
    Scan("Drivers/Fixed");
    for (const char* category : {"GOOD", "MEDIUM", "BAD"})
        EXPECT_TRUE(BucketGameplay::GetRandomDriversUsed(category, {}).empty()) << category;
}

TEST_F(RandomDriverManagerTest, AnEmptyCategoryOrAFixedOneGivesNoDriverAndSaysSo) {
    EXPECT_EQ(m_drivers->GetRandomDriver(Category::BAD), nullptr);
    EXPECT_EQ(m_drivers->GetRandomDriver(Category::NO_RANDOM), nullptr);
    EXPECT_TRUE(Logged("No random drivers to pick from in the category BAD"));
}

TEST_F(RandomDriverManagerTest, UnloadingReleasesThePickedAssets) {
    // A weak pointer is used so that the test itself does not keep the asset alive. The first drop
    // must leave it loaded because the manager holds it; only after UnloadDrivers may the second
    // drop free it.
    std::weak_ptr<DriverData> picked = m_drivers->GetRandomDriver(Category::GOOD);
    engine::Resources::DropUnusedAssets();
    ASSERT_FALSE(picked.expired());

    m_drivers->UnloadDrivers();
    engine::Resources::DropUnusedAssets();
    EXPECT_TRUE(picked.expired());
}

}  // namespace
