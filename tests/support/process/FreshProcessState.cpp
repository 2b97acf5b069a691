// Before every test, the engine's process-wide state reads as a new process finds it: the default
// device profile and screen, a run not yet quit, no finger or key down, the physics settings as
// the program started with them, and every vendor stand-in uninitialised with nothing asked. A
// test that changes one of them would otherwise leave it so for the next test of the same process,
// which would then see another device than its own.

#include <array>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/DeviceProfile.h"
#include "platform/engine/Input.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/vendors/VendorStandIns.h"

namespace zrtest {
namespace {

using engine::LayerMask;
using engine::Physics;

class FreshProcessState : public ::testing::EmptyTestEventListener {
public:
    FreshProcessState()
        : m_gravity(Physics::gravity()), m_queriesHitTriggers(Physics::queriesHitTriggers()) {
        for (int first = 0; first < LayerMask::kLayerCount; ++first)
            for (int second = 0; second < LayerMask::kLayerCount; ++second)
                m_ignored[Index(first, second)] = Physics::GetIgnoreLayerCollision(first, second);
    }

private:
    static constexpr int Index(int first, int second) { return first * LayerMask::kLayerCount + second; }

    void OnTestStart(const ::testing::TestInfo&) override {
        engine::Application::ApplyProfile(engine::DeviceProfile{});
        engine::Application::HostStart();
        engine::Input::Reset();
        for (int first = 0; first < LayerMask::kLayerCount; ++first)
            for (int second = 0; second < LayerMask::kLayerCount; ++second)
                Physics::IgnoreLayerCollision(first, second, m_ignored[Index(first, second)]);
        Physics::SetGravity(m_gravity);
        Physics::SetQueriesHitTriggers(m_queriesHitTriggers);
        vendors::VendorStandIns::Reset();
    }

    engine::Vector3 m_gravity;
    bool m_queriesHitTriggers;
    std::array<bool, LayerMask::kLayerCount * LayerMask::kLayerCount> m_ignored{};
};

// Registered as the program starts, before gtest's main runs the first test.
const bool s_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return true;
}();

}  // namespace
}  // namespace zrtest
