// Each kind of callback the engine runs on a component's behalf: a throw of something that is not
// a std::exception is caught at the boundary, reported with the object and the callback, and the
// frame goes on to its end.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentFaults.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Http.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/os/TaskRunner.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RunUntil.h"

namespace {
using namespace engine;

struct NotAnException {};

class ThrowsInUpdate : public MonoBehaviour {
protected:
    void Update() override { throw NotAnException{}; }
};

class ThrowsInRoutine : public MonoBehaviour {
protected:
    void Start() override { StartCoroutine(Faulty()); }

private:
    static Routine Faulty() {
        co_await NextFrame{};
        throw NotAnException{};
    }
};

// Counts the frames that reach their late update.
class LateUpdateCounter : public MonoBehaviour {
public:
    int count = 0;

protected:
    void LateUpdate() override { ++count; }
};

struct Fault {
    std::string object;
    std::string callback;
};

struct BoundaryCase {
    const char* label;
    // Arranges the throw; what it returns lives until the test ends.
    std::shared_ptr<void> (*arrange)();
    const char* object;
    const char* callback;
};

std::shared_ptr<void> Keep(ZRCore::Subscription subscription) {
    return std::make_shared<ZRCore::Subscription>(std::move(subscription));
}

class ComponentBoundaryTest : public zrtest::EngineTest, public testing::WithParamInterface<BoundaryCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_faultSubscription = ComponentFaults::Caught().Subscribe([this](const ComponentFault& fault) {
            m_faults.push_back({std::string(fault.object), std::string(fault.callback)});
        });
    }

    std::vector<Fault> m_faults;
    ZRCore::Subscription m_faultSubscription;
};

TEST_P(ComponentBoundaryTest, AThrowOfANonStandardTypeIsReportedAndTheFrameGoesOn) {
    const std::shared_ptr<void> arranged = GetParam().arrange();
    auto* counter = GameObject::Create("counter")->AddComponent<LateUpdateCounter>();
    ASSERT_TRUE(zrtest::RunFramesUntil([&] { return !m_faults.empty(); }));
    const int before = counter->count;
    RunFrames(2);
    EXPECT_EQ(counter->count, before + 2);
    EXPECT_EQ(m_faults.front().object, GetParam().object);
    EXPECT_EQ(m_faults.front().callback, GetParam().callback);
    EXPECT_TRUE(m_log.Contains("not a std::exception"));
}

INSTANTIATE_TEST_SUITE_P(
    Callbacks, ComponentBoundaryTest,
    testing::Values(BoundaryCase{"Update",
                                 [] {
                                     GameObject::Create("faulty")->AddComponent<ThrowsInUpdate>();
                                     return std::shared_ptr<void>();
                                 },
                                 "faulty", "Update"},
                    BoundaryCase{"Routine",
                                 [] {
                                     GameObject::Create("runner")->AddComponent<ThrowsInRoutine>();
                                     return std::shared_ptr<void>();
                                 },
                                 "runner", "a routine"},
                    BoundaryCase{"EarlyUpdateHook",
                                 [] { return Keep(Engine::earlyUpdate().Subscribe([] { throw NotAnException{}; })); },
                                 "Engine", "an early-update hook"},
                    BoundaryCase{"FixedStepHook",
                                 [] { return Keep(Engine::fixedStep().Subscribe([] { throw NotAnException{}; })); },
                                 "Engine", "a fixed-step hook"},
                    BoundaryCase{"AfterUpdateHook",
                                 [] { return Keep(Engine::afterUpdate().Subscribe([] { throw NotAnException{}; })); },
                                 "Engine", "an after-update hook"},
                    BoundaryCase{"RenderHook",
                                 [] { return Keep(Engine::render().Subscribe([] { throw NotAnException{}; })); },
                                 "Engine", "a render hook"},
                    BoundaryCase{"FocusHandler",
                                 [] {
                                     auto subscription =
                                         Keep(Application::focusChanged().Subscribe([](bool) { throw 7; }));
                                     Engine::SetFocus(false);
                                     return subscription;
                                 },
                                 "Application", "a focus handler"},
                    BoundaryCase{"PostedJob",
                                 [] {
                                     MainThread::Post([] { throw NotAnException{}; });
                                     return std::shared_ptr<void>();
                                 },
                                 "MainThread", "a posted job"},
                    BoundaryCase{"WorkerJob",
                                 [] {
                                     platform::TaskRunner runner(1);
                                     runner.Post([] { throw NotAnException{}; });
                                     runner.Shutdown();  // the job has run when the worker is joined
                                     return std::shared_ptr<void>();
                                 },
                                 "TaskRunner", "a job"},
                    BoundaryCase{"SceneBuilder",
                                 [] {
                                     SceneRegistry::Register("broken", [] { throw NotAnException{}; });
                                     SceneManager::LoadScene("broken", LoadSceneMode::Additive);  // the counter stays
                                     return std::shared_ptr<void>();
                                 },
                                 "broken", "the scene's builder"},
                    BoundaryCase{"HttpCompletionHandler",
                                 [] {
                                     auto server = std::make_shared<zrtest::LocalHttpServer>();
                                     server->routes().Get("/ping",
                                                          [](const httplib::Request&, httplib::Response& response) {
                                                              response.set_content("pong", "text/plain");
                                                          });
                                     EXPECT_TRUE(server->Start());
                                     platform::HttpRequest request;
                                     request.url = server->Url("/ping");
                                     Http::Send(request, [](const platform::HttpResponse&) { throw NotAnException{}; });
                                     return std::shared_ptr<void>(server);
                                 },
                                 "Engine", "an HTTP completion handler"}),
    [](const testing::TestParamInfo<BoundaryCase>& info) { return info.param.label; });

}  // namespace
