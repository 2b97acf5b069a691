// The city map's crimes and cop cars: on the map scene the cars drive along the roads to the
// crimes and solve them; with managers of their own, the assignment rules (nearest car, nearest
// waiting crime, ties to the earlier) and the counts that grow with a territory unlock.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/modes/citymap/CityCrime.h"
#include "game/modes/citymap/CopCar.h"
#include "game/modes/citymap/CopCarManager.h"
#include "game/modes/citymap/CrimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/navigation/NavMesh.h"
#include "tests/game/modes/citymap/CityMapFixture.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;

class CrimesOnTheMapTest : public zrtest::CityMapFixture {};

TEST_F(CrimesOnTheMapTest, CarsDriveTheRoadsToTheCrimesAndSolveThem) {
    CityMapMinigame* map = OpenMap();
    ASSERT_NE(map, nullptr);
    int solved = 0;
    int newCrimes = 0;
    // Subscribed once the map is open, so crimes created during the launch are not counted or
    // checked.
    const auto created = GameplayEvents::NewCrime().Subscribe([&](CityCrime* crime) {
        ++newCrimes;
        // The small radius of 0.01 allows for rounding only; a crime beside a road would find no
        // point of the mesh.
        engine::NavMeshHit hit;
        EXPECT_TRUE(engine::NavMesh::SamplePosition(crime->transform()->position(), hit, 0.01f,
                                                    engine::NavMesh::AllAreas))
            << "a crime stands on the roads";
    });
    // A car announces itself ready again after its crime, so each event stands for one finished
    // job.
    const auto ready = GameplayEvents::CopCarReady().Subscribe([&](CopCar*) { ++solved; });
    RunFor(30.0f);
    const auto* crimes = map->transform()->Find("CrimeManager")->gameObject()->GetComponent<CrimeManager>();
    const auto* cars = map->transform()->Find("CopCarManager")->gameObject()->GetComponent<CopCarManager>();
    EXPECT_EQ(cars->GetNumActiveElements(), 2) << "the default count with no territory unlocked";
    EXPECT_EQ(crimes->NumCrimes(), 3);
    // At most, not exactly, three: a solved crime may still be waiting for its replacement when
    // the time runs out.
    EXPECT_LE(crimes->GetNumActiveElements(), 3);
    // The map keeps three crimes at a time, so more than three new ones can only come about by
    // replacement.
    EXPECT_GT(newCrimes, 3) << "solved crimes are replaced";
    EXPECT_GE(solved, 2);
}

// Calls the managers' handlers directly and runs no frames between the steps, so the cars stay
// where a test puts them and each assignment can be worked out from the x positions.
class CopCarRulesTest : public zrtest::EngineTest {
protected:
    static constexpr const char* CAR = "Tests/CopCar";
    static constexpr const char* CRIME = "Tests/Crime";

    void SetUp() override {
        EngineTest::SetUp();
        // The templates hold the bare component, without the animators and visuals of the map
        // scene.
        engine::TemplateRegistry::Register(CAR, [](engine::GameObject& root) { root.AddComponent<CopCar>(); });
        engine::TemplateRegistry::Register(CRIME, [](engine::GameObject& root) { root.AddComponent<CityCrime>(); });
        m_cars = engine::GameObject::Create("Cars")->AddComponent<CopCarManager>();
        m_cars->SetPrefab(engine::TemplateRegistry::Find(CAR));
        m_crimes = engine::GameObject::Create("Crimes")->AddComponent<CrimeManager>();
        m_crimes->SetPrefab(engine::TemplateRegistry::Find(CRIME));
        CityMapSettings settings;  // no sampling area: one query each, off any mesh
        settings.startingCopCars = 3;
        settings.copCarsPerLevel = 1.0f;
        m_cars->SetSettings(settings);
        m_crimes->SetSettings(settings);
        // Without these frames there would be no cars yet for the tests to place.
        RunFrames(2);  // the cars come a frame after the start
    }
    // Sets the position before the crime is passed to OnNewCrime, because the distances to the
    // cars are measured there.
    CityCrime* CrimeAt(const Vector3& position) {
        CityCrime* crime = m_crimes->GetElement();
        crime->transform()->SetPosition(position);
        return crime;
    }
    // Takes one x per car in the order of the active elements, which is also the order that
    // decides ties. There must not be more values than active cars.
    void PlaceCars(const std::vector<float>& xs) {
        for (std::size_t i = 0; i < xs.size(); ++i)
            m_cars->GetActiveElements()[i]->transform()->SetPosition({xs[i], 0.0f, 0.0f});
    }

    CopCarManager* m_cars = nullptr;
    CrimeManager* m_crimes = nullptr;
};

TEST_F(CopCarRulesTest, ANewCrimeGoesToTheNearestIdleCarTiesToTheEarlier) {
    ASSERT_EQ(m_cars->IdleCopCars().size(), 3u);
    // Distances of 10, 4 and 6 from the crime at the origin, so the second car is the nearest.
    PlaceCars({10.0f, 4.0f, 6.0f});
    CopCar* second = m_cars->GetActiveElements()[1];
    m_cars->OnNewCrime(CrimeAt({0.0f, 0.0f, 0.0f}));
    EXPECT_NE(second->Crime(), nullptr);
    EXPECT_EQ(m_cars->IdleCopCars().size(), 2u);

    // The second car is still closest at 4 but is busy with its first crime, so it is passed over.
    // The other two are both 5 away, and the earlier one gets the crime.
    PlaceCars({-5.0f, 4.0f, 5.0f});  // the first and third now tie
    CityCrime* tied = CrimeAt({0.0f, 0.0f, 0.0f});
    m_cars->OnNewCrime(tied);
    EXPECT_EQ(m_cars->GetActiveElements()[0]->Crime(), tied);
}

TEST_F(CopCarRulesTest, AReadyCarTakesTheNearestWaitingCrimeAndTheRestKeepTheirOrder) {
    // Gives each of the three cars a crime, so that those announced next have to wait.
    for (int car = 0; car < 3; ++car) m_cars->OnNewCrime(CrimeAt({50.0f, 0.0f, 0.0f}));
    CityCrime* far = CrimeAt({9.0f, 0.0f, 0.0f});
    CityCrime* near = CrimeAt({2.0f, 0.0f, 0.0f});
    CityCrime* middle = CrimeAt({5.0f, 0.0f, 0.0f});
    // Announced in the order 9, 2, 5, so that neither the first nor the last to arrive is the
    // nearest.
    for (CityCrime* crime : {far, near, middle}) m_cars->OnNewCrime(crime);
    ASSERT_EQ(m_cars->WaitingCrimes().size(), 3u) << "every car is busy";

    CopCar* car = m_cars->GetActiveElements()[0];
    // At the origin the distances are simply the crimes' x values.
    car->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    m_cars->OnCopCarReady(car);
    EXPECT_EQ(car->Crime(), near);
    // Taking out the nearest leaves 9 before 5: the list keeps its order of arrival and is not
    // sorted by distance.
    EXPECT_EQ(m_cars->WaitingCrimes(), (std::vector<CityCrime*>{far, middle}));
}

TEST_F(CopCarRulesTest, AnUnlockRaisesTheCountsToItsTargets) {
    // Orders count from zero, so order 1 means two territories: 3 + 2 * 1 cars and 3 + 2 * 2
    // crimes. The cars are added during the event, with no frame in between.
    GameplayEvents::SendZoneUnlockedEvent(1);  // three cars plus one per territory: 5
    EXPECT_EQ(m_cars->GetNumActiveElements(), 5);
    EXPECT_EQ(m_crimes->NumCrimes(), 7) << "three crimes plus two per territory";
    // Order 0 alone would give 3 + 2 = 5 crimes, but the count reached before stays.
    GameplayEvents::SendZoneUnlockedEvent(0);
    EXPECT_EQ(m_crimes->NumCrimes(), 7) << "a lower order never lowers the target";
}

}  // namespace
