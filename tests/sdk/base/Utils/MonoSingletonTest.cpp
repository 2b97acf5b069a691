/*
 * Exercises a singleton that is also an engine component. The first access creates an object to
 * hold it, a component placed by hand takes the role when it wakes, and a surplus one removes
 * itself. A static counter records how often initialisation ran, and a subscription gathers the
 * SDK's log lines, so the tests can tell a silent success from a logged refusal. The counter
 * outlives the engine's runs, so the set-up resets it before each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Utils/MonoSingleton.h"
#include "tests/support/EngineTest.h"

// Named namespace: the object a singleton makes is named after the type's full name.
namespace singleton_test {

class Manager : public ZRCore::Utils::MonoSingleton<Manager> {
public:
    static inline int s_inits = 0;
    using MonoSingleton::OnApplicationQuit;  // the engine's quit callback, delivered by the test

protected:
    void Init() override { ++s_inits; }
};

// Shares the instance slot of Manager, since the singleton base is instantiated for Manager and
// not for this type.
class DerivedManager : public Manager {};

// A second component on the same object, there to show that removing a surplus singleton leaves
// its neighbours alone.
struct Neighbour : engine::MonoBehaviour {};

class MonoSingletonTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Manager::s_inits = 0;
    }
    static std::vector<Manager*> AllManagers() { return engine::Object::FindObjectsOfType<Manager>(); }

    // Declared ahead of the subscription that writes into it, so it is destroyed after it.
    std::vector<std::string> m_lines;
    ZRCore::Subscription m_sink = ZRCore::Debugging::Debugger::LineWritten().Subscribe(
        [this](const std::string& line) { m_lines.push_back(line); });
};

TEST_F(MonoSingletonTest, FirstAccessMakesOnePersistentInstanceNamedAfterTheType) {
    EXPECT_FALSE(Manager::Exist());
    Manager* manager = Manager::Instance();

    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(AllManagers(), std::vector<Manager*>{manager});
    EXPECT_EQ(manager->gameObject()->name(), "singleton_test.Manager");
    EXPECT_EQ(manager->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(Manager::s_inits, 1);
    EXPECT_TRUE(Manager::Exist());
    // Temporary here means created by the access itself; a component placed by hand answers false.
    EXPECT_TRUE(Manager::isTemporaryInstance());
}

TEST_F(MonoSingletonTest, APlacedComponentBecomesTheInstanceWhenItWakes) {
    auto* placed = engine::GameObject::Create("placed")->AddComponent<Manager>();

    // Checked before Instance() is called: adding the component to an active object wakes it at
    // once, and waking alone initialises it.
    EXPECT_EQ(Manager::s_inits, 1);
    EXPECT_EQ(Manager::Instance(), placed);
    EXPECT_EQ(AllManagers().size(), 1u);
    EXPECT_EQ(Manager::s_inits, 1);
    EXPECT_FALSE(Manager::isTemporaryInstance());
}

// A scene's own singleton, placed below the scene's root, is not kept: it goes with its scene.
TEST_F(MonoSingletonTest, AnInstanceBelowARootStaysInItsScene) {
    std::vector<std::string> warnings;
    const ZRCore::Subscription logged = engine::Debug::MessageReceived().Subscribe(
        [&warnings](engine::LogType type, const std::string& message) {
            if (type == engine::LogType::Warning) warnings.push_back(message);
        });
    engine::GameObject* root = engine::GameObject::Create("scene root");
    engine::GameObject* holder = engine::GameObject::Create("holder");
    // Parented before the component is added, because the component wakes inside AddComponent()
    // and decides there whether its object is to be kept.
    holder->transform()->SetParent(root->transform(), false);
    Manager* placed = holder->AddComponent<Manager>();

    EXPECT_EQ(Manager::Instance(), placed);
    EXPECT_EQ(holder->scene().name(), root->scene().name());
    EXPECT_NE(holder->scene().name(), "DontDestroyOnLoad");
    // The message is evaluated just when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(MonoSingletonTest, ASecondComponentDestroysOnlyItself) {
    Manager* first = Manager::Instance();
    engine::GameObject* object = engine::GameObject::Create("holder");
    object->AddComponent<Neighbour>();
    // The returned pointer is dropped on purpose, as the component destroys itself while waking.
    // No frame is run before the checks, so it has to be gone at once.
    object->AddComponent<Manager>();

    EXPECT_EQ(m_lines,
              std::vector<std::string>{"DEFAULT ERROR :: Another instance of singleton_test.Manager is already exist! "
                                       "Destroying self..."});
    EXPECT_TRUE(object->IsAlive());
    EXPECT_NE(object->GetComponent<Neighbour>(), nullptr);
    EXPECT_EQ(object->GetComponent<Manager>(), nullptr);
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(Manager::s_inits, 1);
}

TEST_F(MonoSingletonTest, AfterQuitTheLiveInstanceIsAnsweredAndNoneIsMade) {
    Manager* manager = Manager::Instance();
    manager->OnApplicationQuit();
    // A quit does not hide an instance that is still alive, so shutdown code can go on using it
    // without an error being logged.
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_TRUE(m_lines.empty());

    engine::Object::DestroyImmediate(manager->gameObject());
    // With the live instance gone, the access gives null and logs one line. Making a new object
    // here would leave it behind in an engine that is closing.
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_TRUE(AllManagers().empty());
    EXPECT_EQ(m_lines,
              std::vector<std::string>{
                  "DEFAULT ERROR :: Application is quitting, cannot create instance of singleton_test.Manager"});
}

// The quit ends the run it came in: a run begun afterwards, as a second launch of the host, makes
// and initialises the instance again.
TEST_F(MonoSingletonTest, ARunBegunAfterAQuitMakesTheInstanceAgain) {
    (void)Manager::Instance();
    engine::Engine::Stop();  // the quit reaches the live instance, then every object goes
    engine::Engine::Start();
    ASSERT_NE(Manager::Instance(), nullptr);
    // Once for each run. The empty log below shows that the mark left by the quit is gone, since
    // otherwise the access would have been refused with an error.
    EXPECT_EQ(Manager::s_inits, 2);
    EXPECT_TRUE(m_lines.empty());
}

// Each new instance starts afresh: initialised again, and told made or placed by itself.
TEST_F(MonoSingletonTest, AnInstanceDestroyedAndMadeOrPlacedAgainStartsAfresh) {
    engine::Object::DestroyImmediate(Manager::Instance()->gameObject());
    EXPECT_FALSE(Manager::Exist());

    Manager* again = Manager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Manager::s_inits, 2);
    EXPECT_TRUE(Manager::isTemporaryInstance());

    engine::Object::DestroyImmediate(again->gameObject());
    engine::GameObject::Create("placed")->AddComponent<Manager>();
    // The count follows the instances: one made by access, one made again, one placed. The
    // temporary mark goes back to false with the placed one.
    EXPECT_EQ(Manager::s_inits, 3);
    EXPECT_FALSE(Manager::isTemporaryInstance());
}

TEST_F(MonoSingletonTest, TypedInstanceMakesTheDerivedType) {
    DerivedManager* derived = Manager::GetTypedInstance<DerivedManager>();

    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->gameObject()->name(), "singleton_test.DerivedManager");
    // The untyped access finds the same object, so asking for the derived type first settles which
    // type serves as the Manager for the rest of the run.
    EXPECT_EQ(Manager::Instance(), derived);
    EXPECT_EQ(Manager::s_inits, 1);
}

TEST_F(MonoSingletonTest, TypedInstanceIsNullWhenTheInstanceIsNoneOfThatType) {
    Manager* manager = Manager::Instance();
    // An existing instance of the base type is neither replaced nor joined by a second one; the
    // caller has to handle null.
    EXPECT_EQ(Manager::GetTypedInstance<DerivedManager>(), nullptr);
    EXPECT_EQ(Manager::Instance(), manager);
}

}  // namespace singleton_test
