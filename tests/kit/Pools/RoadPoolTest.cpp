/*
 * Checks RoadPool, which makes one copy of each template it is given and hands them out by piece
 * type. The constructor shuffles the caller's own vector, and that new order is the order in which
 * pieces come out. Small road types stand in for real pieces, so a test can ask for the base type
 * to take whatever is next, or for a derived type to filter. Returned pieces go back inactive
 * under the pool's parent.
 */
#include "kit/Pools/RoadPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

namespace ZRGameplay {
namespace {

// Two kinds under one base: a request for Road matches both, a request for CurveRoad does not
// match a StraightRoad.
struct Road : engine::MonoBehaviour {};
struct StraightRoad : Road {};
struct CurveRoad : Road {};

class RoadPoolTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_parent = engine::GameObject::Create("Roads")->transform();
    }

    // Registers a template under "Roads/" whose root carries the given piece type. Copies are
    // later recognised by the bare name, so "Roads/A" gives a piece named "A".
    template <typename Piece>
    [[nodiscard]] static engine::TemplateRef RoadTemplate(const std::string& name) {
        return engine::TemplateRegistry::Register("Roads/" + name,
                                                  [](engine::GameObject& root) { root.AddComponent<Piece>(); });
    }

    engine::Transform* m_parent = nullptr;
};

TEST_F(RoadPoolTest, OneCopyOfEachTemplateIsHandedOutInTheShuffledOrder) {
    std::vector<engine::TemplateRef> templates;
    // Six names allow 720 orders, so a shuffle seldom ends in the order given; with a shorter list
    // that would happen more often and the inequality below would mean less.
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) templates.push_back(RoadTemplate<StraightRoad>(name));
    // Copied before the pool is built, because the constructor reorders the vector passed to it.
    const std::vector<engine::TemplateRef> given = templates;
    RoadPool<Road> pool(templates, m_parent);
    EXPECT_NE(templates, given);  // shuffled in place
    EXPECT_TRUE(std::is_permutation(templates.begin(), templates.end(), given.begin()));

    for (const engine::TemplateRef& road : templates) {
        const Road* piece = pool.GetElement<Road>();
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->name(), road->Name());
        EXPECT_TRUE(piece->gameObject()->activeSelf());
    }
    EXPECT_EQ(pool.GetElement<Road>(), nullptr);  // it never grows
}

// The refused request must not use up the piece: the pool holds just this one, so the StraightRoad
// request after it succeeds only if the piece was left in place.
TEST_F(RoadPoolTest, APieceOfTheWrongKindStaysInThePool) {
    std::vector<engine::TemplateRef> templates = {RoadTemplate<StraightRoad>("Straight")};
    RoadPool<Road> pool(templates, m_parent);
    EXPECT_EQ(pool.GetElement<CurveRoad>(), nullptr);
    const StraightRoad* straight = pool.GetElement<StraightRoad>();
    ASSERT_NE(straight, nullptr);
    EXPECT_EQ(straight->name(), "Straight");
}

// The last two requests show the piece was queued once: the first gets it back, the second finds
// nothing.
TEST_F(RoadPoolTest, APieceReturnedTwiceIsHandedOutOnce) {
    std::vector<engine::TemplateRef> templates = {RoadTemplate<StraightRoad>("Straight")};
    RoadPool<Road> pool(templates, m_parent);
    Road* piece = pool.GetElement<Road>();
    pool.ReturnElement(piece);
    pool.ReturnElement(piece);
    EXPECT_FALSE(piece->gameObject()->activeSelf());
    EXPECT_EQ(piece->transform()->parent(), m_parent);
    EXPECT_EQ(pool.GetElement<Road>(), piece);
    EXPECT_EQ(pool.GetElement<Road>(), nullptr);
}

TEST_F(RoadPoolTest, ClearDestroysTheQueuedPieces) {
    std::vector<engine::TemplateRef> templates = {RoadTemplate<StraightRoad>("A"), RoadTemplate<CurveRoad>("B")};
    RoadPool<Road> pool(templates, m_parent);
    // The shuffle decides whether A or B comes out, so the piece is asked for as the base type
    // Road.
    const engine::Ref<Road> out = pool.GetElement<Road>();
    pool.Clear();
    RunFrames(1);
    // The child left is the piece handed out, which stays under m_parent because GetElement was
    // given no other place for it.
    EXPECT_EQ(m_parent->childCount(), 1);
    EXPECT_TRUE(out);
}

}  // namespace
}  // namespace ZRGameplay
