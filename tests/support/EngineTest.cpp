#include "tests/support/EngineTest.h"

#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"

namespace zrtest {

void EngineTest::SetUp() { engine::Engine::Start(); }

void EngineTest::TearDown() {
    engine::Engine::Stop();
    engine::Time::SetTimeScale(1.0f);
    engine::SceneRegistry::Clear();
    engine::TemplateRegistry::Clear();
}

}  // namespace zrtest
