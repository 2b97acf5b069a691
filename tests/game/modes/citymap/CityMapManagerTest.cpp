// The city map's element managers on a navigation mesh of their own: placement on the border of
// the walkable area, clear of the nearest element; the nearest-element rule shared with the
// registry; and the bounded retries when no point of the sampling area reaches the mesh.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/modes/citymap/ActiveTransforms.h"
#include "game/modes/citymap/CityElement.h"
#include "game/modes/citymap/CityMapManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/records/RecordJson.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace {

using engine::Vector3;
using Manager = CityMapManager<CityElement>;

constexpr const char* TEMPLATE = "Tests/CityElement";

class CityMapManagerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::TemplateRegistry::Register(TEMPLATE,
                                           [](engine::GameObject& root) { root.AddComponent<CityElement>(); });
        m_manager = engine::GameObject::Create("Manager")->AddComponent<Manager>();
        m_manager->SetPrefab(engine::TemplateRegistry::Find(TEMPLATE));
        m_registry.AddCityManager(*m_manager);
    }
    void TearDown() override {
        engine::NavMesh::RemoveAllNavMeshData();
        EngineTest::TearDown();
    }

    // A road 40 long and 4 wide along x, centred on the origin.
    static void InstallRoad() {
        engine::NavMeshData data;
        data.polygons.push_back({{{-20, 0, -2}, {20, 0, -2}, {20, 0, 2}, {-20, 0, 2}}, 0});
        ASSERT_TRUE(engine::NavMesh::SetData(data));
    }
    void SampleArea(float x, float z, float offsetX = 0.0f) {
        CityMapSettings settings;
        settings.navMeshSize = {x, z};
        settings.navMeshOffset = {offsetX, 0.0f};
        m_manager->SetSettings(settings);
    }
    CityElement* ElementAt(const Vector3& position) {
        CityElement* element = m_manager->GetElement();
        element->transform()->SetPosition(position);
        return element;
    }

    Manager* m_manager = nullptr;
    ActiveTransforms m_registry;
    zrtest::SdkLogCapture m_sdkLog;
};

TEST_F(CityMapManagerTest, TheRetryBoundIsTheProductOfTheTruncatedAreaSizes) {
    EXPECT_EQ(m_manager->MaxIterations(), Manager::DEFAULT_MAX_ITERATIONS);
    SampleArea(10.9f, 3.7f);
    EXPECT_EQ(m_manager->MaxIterations(), 30);
}

TEST_F(CityMapManagerTest, ElementsStandOnTheRoadsBorderClearOfTheNearestElement) {
    InstallRoad();
    SampleArea(30.0f, 4.0f);  // far enough from the road's ends that the long borders are nearest
    for (int placed = 0; placed < 6; ++placed) {
        CityElement* element = m_manager->GetElement();
        element->SetSize(3.0f);
        const Vector3 position = m_manager->GetPositionAvoidingTransforms();
        EXPECT_NEAR(std::abs(position.z), 2.0f, 1e-4f) << "on the border of the road";
        for (const CityElement* other : m_registry.Elements()) {
            if (other == element) continue;
            EXPECT_GE(glm::distance(position, other->transform()->position()), 3.0f);
        }
        element->transform()->SetPosition(position);
    }
    EXPECT_EQ(m_sdkLog.Count(Manager::ITERATOR_MAXED_OUT), 0);
}

TEST_F(CityMapManagerTest, AnAreaOfNoSizeMakesOneQueryAndLogsAtOnce) {
    InstallRoad();
    SampleArea(0.0f, 0.0f, 100.0f);  // its one point lies off the road
    Vector3 position;
    EXPECT_FALSE(m_manager->GetPositionOnNavMesh(position));
    EXPECT_EQ(position, Vector3(100.0f, 0.0f, 0.0f)) << "the failed query's point";
    EXPECT_EQ(m_sdkLog.Count(Manager::ITERATOR_MAXED_OUT), 1);
}

TEST_F(CityMapManagerTest, AnUnreachableAreaTriesTheBoundAndLogs) {
    InstallRoad();
    SampleArea(2.0f, 2.0f, 100.0f);
    ElementAt({100.0f, 0.0f, 0.0f})->SetSize(50.0f);
    (void)m_manager->GetPositionAvoidingTransforms();
    // One for the first placement, one for each of the retries, one for running out of them.
    EXPECT_EQ(m_sdkLog.Count(Manager::ITERATOR_MAXED_OUT), 1 + 4 + 1);
}

TEST_F(CityMapManagerTest, TheNearestIsStrictlyNearerSoTiesGoToTheFirstAdded) {
    CityElement* first = ElementAt({4.0f, 0.0f, 0.0f});
    ElementAt({-4.0f, 0.0f, 0.0f});
    CityElement* near = ElementAt({0.0f, 0.0f, 3.0f});
    EXPECT_EQ(m_manager->GetNearestElement({0.0f, 0.0f, 0.0f}), near);
    EXPECT_EQ(m_registry.GetNearest({0.0f, 0.0f, -3.0f}), first) << "the first of two at the same distance";
    EXPECT_EQ(m_registry.GetNearestPosition({0.0f, 0.0f, 10.0f}), Vector3(0.0f, 0.0f, 3.0f));
}

TEST_F(CityMapManagerTest, AReturnedElementLeavesTheMapAndTheRegistry) {
    CityElement* element = ElementAt({1.0f, 0.0f, 0.0f});
    m_manager->ReturnElement(element);
    m_manager->ReturnElement(element);  // a second return changes nothing
    EXPECT_EQ(m_manager->GetNumActiveElements(), 0);
    EXPECT_TRUE(m_registry.Elements().empty());
    EXPECT_FALSE(element->gameObject()->activeSelf());
    EXPECT_EQ(m_registry.GetNearestPosition({5.0f, 0.0f, 5.0f}), Vector3(0.0f)) << "none registered";
    EXPECT_EQ(m_manager->GetElement(), element) << "the pool hands it out again";
}

}  // namespace
