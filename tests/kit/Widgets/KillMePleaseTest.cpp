// Self-destruction: counted from creation or from the first frame, in scaled seconds.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Widgets/KillMePlease.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "tests/kit/FixedFrameEngineTest.h"

namespace {

using ZRGameplay::KillMePlease;

class KillMePleaseTest : public zrtest::FixedFrameEngineTest {
protected:
    // Made from a template, so that its fields are set before it wakes.
    static engine::Ref<engine::GameObject> Make(bool onAwake, float killTime) {
        const auto doomed =
            engine::TemplateRegistry::Register("Tests/Doomed", [onAwake, killTime](engine::GameObject& root) {
                auto* kill = root.AddComponent<KillMePlease>();
                kill->SetOnAwake(onAwake);
                kill->SetKillTime(killTime);
            });
        return engine::Object::Instantiate(doomed);
    }

    // The frame, counted from the one after creation, at whose end the object is gone.
    static int FramesToLive(const engine::Ref<engine::GameObject>& object) {
        for (int frame = 1; frame <= 10; ++frame) {
            RunFrames(1);
            if (!object) return frame;
        }
        return -1;
    }
};

TEST_F(KillMePleaseTest, DestroysItsObjectAfterItsTime) {
    struct Case {
        std::string name;
        bool onAwake;
        float killTime;
        int framesToLive;  // of 0.25 s
    };
    const std::vector<Case> cases = {
        {"at once, at the end of the next frame", true, 0.0f, 1},
        {"from creation", true, 1.0f, 4},
        {"from the first frame", false, 1.0f, 5},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        RunFrames(1);
        EXPECT_EQ(FramesToLive(Make(each.onAwake, each.killTime)), each.framesToLive);
    }
}

}  // namespace
