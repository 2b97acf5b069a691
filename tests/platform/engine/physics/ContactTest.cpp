// The physics step: bodies moving into triggers and into each other, and the messages that
// tell their behaviours.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-3f;

// Records the physics messages its object hears, as "<message> <other object>".
class ContactLog : public MonoBehaviour {
public:
    std::vector<std::string> messages;
    std::vector<Collision> collisions;

    [[nodiscard]] int Count(const std::string& message) const {
        return static_cast<int>(std::count(messages.begin(), messages.end(), message));
    }

protected:
    void OnTriggerEnter(Collider* other) override { messages.push_back("TriggerEnter " + other->name()); }
    void OnTriggerStay(Collider* other) override { messages.push_back("TriggerStay " + other->name()); }
    void OnTriggerExit(Collider* other) override { messages.push_back("TriggerExit " + other->name()); }
    void OnCollisionEnter(const Collision& collision) override { Record("CollisionEnter", collision); }
    void OnCollisionExit(const Collision& collision) override { Record("CollisionExit", collision); }

private:
    void Record(const char* message, const Collision& collision) {
        messages.push_back(message + (" " + collision.gameObject->name()));
        collisions.push_back(collision);
    }
};

// Drives its kinematic body at a steady velocity, as the game's cars move.
class Driver : public MonoBehaviour {
public:
    Vector3 velocity{0.0f};

protected:
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        body->MovePosition(body->position() + velocity * Time::fixedDeltaTime());
    }
};

class Thrower : public MonoBehaviour {
protected:
    void OnTriggerEnter(Collider*) override { throw std::runtime_error("bad contact"); }
};

// On entering, adds a log to its object and destroys the behaviour it was given, in the middle of
// the message's delivery to its object.
class Rearranger : public MonoBehaviour {
public:
    MonoBehaviour* victim = nullptr;
    ContactLog* added = nullptr;

protected:
    void OnTriggerEnter(Collider* /*other*/) override {
        added = gameObject()->AddComponent<ContactLog>();
        Object::DestroyImmediate(victim);
    }
};

class ContactTest : public zrtest::EngineTest {
protected:
    static GameObject* Place(const char* name, const Vector3& position) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        return object;
    }
    static BoxCollider* AddBox(GameObject& object, const Vector3& size, bool trigger = false) {
        auto* box = object.AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    static Rigidbody* AddBody(GameObject& object, bool kinematic) {
        auto* body = object.AddComponent<Rigidbody>();
        body->SetIsKinematic(kinematic);
        return body;
    }
    // A trigger gate 2 units across at z = 10 and a kinematic car behind it driving at it; the
    // car's collider sits on a child of the body's object.
    struct Road {
        GameObject* gate;
        GameObject* car;
        Driver* driver;
    };
    static Road MakeRoad() {
        GameObject* gate = Place("Gate", {0, 0, 10});
        AddBox(*gate, Vector3(2.0f), true);
        GameObject* car = Place("Car", {0, 0, 0});
        AddBody(*car, true);
        auto* driver = car->AddComponent<Driver>();
        GameObject* shell = Place("Shell", {0, 0, 0});
        shell->transform()->SetParent(car->transform(), false);
        AddBox(*shell, {2.0f, 1.5f, 4.5f});
        return {gate, car, driver};
    }
};

TEST_F(ContactTest, ACarPassingThroughATriggerEntersOnceStaysAndExitsOnce) {
    const Road road = MakeRoad();
    auto* gateLog = road.gate->AddComponent<ContactLog>();
    auto* carLog = road.car->AddComponent<ContactLog>();
    AddBox(*Place("Wall", {0, 0, 10.5f}), Vector3(2.0f));  // no body: it never meets the gate
    road.driver->velocity = {0, 0, 10};

    // 0.2 a step: the car's front passes the gate's back (z 9) at step 34, its back passes the
    // gate's front (z 11) at step 67.
    RunFor(3.0f);
    std::vector<std::string> expected{"TriggerEnter Shell"};
    expected.insert(expected.end(), 32, "TriggerStay Shell");
    expected.push_back("TriggerExit Shell");
    EXPECT_EQ(gateLog->messages, expected);
    // The body's object hears what its child collider meets.
    EXPECT_EQ(carLog->Count("TriggerEnter Gate"), 1);
    EXPECT_EQ(carLog->Count("TriggerStay Gate"), 32);
    EXPECT_EQ(carLog->Count("TriggerExit Gate"), 1);
}

TEST_F(ContactTest, ACollisionTellsEachSideTheOthersRelativeVelocityAndTheContact) {
    Physics::SetGravity(Vector3(0.0f));
    GameObject* ball = Place("Ball", {0, 0, 0});
    Rigidbody* ballBody = AddBody(*ball, false);
    ballBody->SetVelocity({0, 0, 5});
    ball->AddComponent<SphereCollider>();
    auto* ballLog = ball->AddComponent<ContactLog>();
    GameObject* block = Place("Block", {0, 0, 3});
    Rigidbody* blockBody = AddBody(*block, true);
    BoxCollider* blockBox = AddBox(*block, Vector3(2.0f));
    auto* driver = block->AddComponent<Driver>();
    driver->velocity = {0, 0, -2};
    auto* blockLog = block->AddComponent<ContactLog>();

    // The gap of 1.5 closes by 0.14 a step: at step 11 they overlap by 0.04, the ball's centre
    // at z 1.1 and the block's face at z 1.56.
    RunFor(0.5f);
    ASSERT_EQ(ballLog->messages, std::vector<std::string>{"CollisionEnter Block"});
    const Collision& hitBall = ballLog->collisions[0];
    EXPECT_EQ(hitBall.collider, blockBox);
    EXPECT_EQ(hitBall.rigidbody, blockBody);
    EXPECT_EQ(hitBall.transform, block->transform());
    EXPECT_TRUE(zrtest::Near(hitBall.relativeVelocity, {0, 0, -7}, kTolerance));
    ASSERT_EQ(hitBall.contacts.size(), 1u);
    EXPECT_TRUE(zrtest::Near(hitBall.contacts[0].point, {0, 0, 1.56f}, kTolerance));
    EXPECT_TRUE(zrtest::Near(hitBall.contacts[0].normal, {0, 0, -1}, kTolerance));
    EXPECT_NEAR(hitBall.contacts[0].separation, -0.04f, kTolerance);
    ASSERT_EQ(blockLog->collisions.size(), 1u);
    EXPECT_TRUE(zrtest::Near(blockLog->collisions[0].relativeVelocity, {0, 0, 7}, kTolerance));
    EXPECT_TRUE(zrtest::Near(blockLog->collisions[0].contacts[0].point, {0, 0, 1.6f}, kTolerance));
    EXPECT_TRUE(zrtest::Near(blockLog->collisions[0].contacts[0].normal, {0, 0, 1}, kTolerance));
    // Pushed ahead of the block, the ball lost its speed into it.
    EXPECT_TRUE(zrtest::Near(ballBody->velocity(), {0, 0, 0}, kTolerance));
    EXPECT_NEAR(block->transform()->position().z - ball->transform()->position().z, 1.5f, kTolerance);

    driver->velocity = Vector3(0.0f);
    RunFor(0.5f);  // at rest against each other, within the contact offset
    EXPECT_EQ(ballLog->messages.size(), 1u);
    driver->velocity = {0, 0, 2};
    RunFor(0.5f);
    EXPECT_EQ(ballLog->messages, (std::vector<std::string>{"CollisionEnter Block", "CollisionExit Block"}));
    EXPECT_TRUE(ballLog->collisions[1].contacts.empty());
}

TEST_F(ContactTest, ABodyFallsOntoTheGroundUnlessTheirLayersIgnoreEachOther) {
    constexpr int kGhostLayer = 9;
    Physics::IgnoreLayerCollision(kGhostLayer, 0);
    AddBox(*Place("Ground", {0, -0.5f, 0}), {20, 1, 20});
    GameObject* ball = Place("Ball", {0, 3, 0});
    AddBody(*ball, false);
    ball->AddComponent<SphereCollider>();
    auto* log = ball->AddComponent<ContactLog>();
    GameObject* ghost = Place("Ghost", {3, 3, 0});
    ghost->SetLayer(kGhostLayer);
    AddBody(*ghost, false);
    ghost->AddComponent<SphereCollider>();

    RunFor(2.0f);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.01f);
    ASSERT_EQ(log->messages, std::vector<std::string>{"CollisionEnter Ground"});
    EXPECT_GT(log->collisions[0].relativeVelocity.y, 6.0f);  // the ground rises towards the ball
    EXPECT_LT(ghost->transform()->position().y, -10.0f);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, kGhostLayer));
}

TEST_F(ContactTest, AColliderThatStopsTakingPartLeavesWithoutAnExit) {
    const Road road = MakeRoad();
    road.car->transform()->SetPosition({0, 0, 10});
    auto* gateLog = road.gate->AddComponent<ContactLog>();
    auto* shell = road.car->GetComponentInChildren<BoxCollider>();

    RunFor(0.1f);
    shell->SetEnabled(false);
    RunFor(0.1f);
    shell->SetEnabled(true);
    RunFor(0.1f);
    road.car->SetActive(false);
    RunFor(0.1f);
    EXPECT_EQ(gateLog->Count("TriggerEnter Shell"), 2);
    EXPECT_EQ(gateLog->Count("TriggerExit Shell"), 0);
    EXPECT_GT(gateLog->Count("TriggerStay Shell"), 0);
}

TEST_F(ContactTest, MessagesReachDisabledBehavioursAndAFaultyHandlerStopsNoOther) {
    const Road road = MakeRoad();
    road.car->transform()->SetPosition({0, 0, 10});
    road.gate->AddComponent<Thrower>();
    auto* gateLog = road.gate->AddComponent<ContactLog>();
    gateLog->SetEnabled(false);

    RunFor(0.1f);
    EXPECT_EQ(gateLog->Count("TriggerEnter Shell"), 1);
    EXPECT_TRUE(m_log.Contains("OnTriggerEnter of 'Gate'"));
    EXPECT_TRUE(m_log.Contains("bad contact"));
}

TEST_F(ContactTest, ABehaviourAddedOrDestroyedDuringAMessageMissesIt) {
    const Road road = MakeRoad();
    road.car->transform()->SetPosition({0, 0, 10});
    auto* first = road.gate->AddComponent<ContactLog>();
    auto* rearranger = road.gate->AddComponent<Rearranger>();
    rearranger->victim = road.gate->AddComponent<ContactLog>();

    RunFor(0.1f);
    ASSERT_FALSE(first->messages.empty());
    EXPECT_EQ(first->messages.front(), "TriggerEnter Shell");
    ASSERT_NE(rearranger->added, nullptr);
    // The added log hears from the next message on: every stay, as the first log does.
    EXPECT_EQ(rearranger->added->Count("TriggerEnter Shell"), 0);
    EXPECT_GT(first->Count("TriggerStay Shell"), 0);
    EXPECT_EQ(rearranger->added->Count("TriggerStay Shell"), first->Count("TriggerStay Shell"));
}

}  // namespace
}  // namespace engine
