// A clothing mesh re-bound to another skeleton takes, slot by slot, the target bone of the same
// name; a bone the target lacks leaves a gap and is named in the log.

#include "game/presentation/ClothingFix.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::SkinnedMeshRenderer;
using engine::Transform;

class ClothingFixTest : public zrtest::EngineTest {
protected:
    // Each call creates new objects, so "Hips" from two calls gives two different transforms that
    // share only their name. That lets a test tell a re-bound bone from the one it replaced.
    [[nodiscard]] static std::vector<Transform*> Bones(const std::vector<const char*>& names) {
        std::vector<Transform*> bones;
        for (const char* name : names) bones.push_back(GameObject::Create(name)->transform());
        return bones;
    }
    // Counts log lines, not occurrences: a line that holds the fragment twice still counts once.
    [[nodiscard]] int LinesWith(const std::string& fragment) const {
        int count = 0;
        for (const auto& line : m_log.Lines()) count += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(ClothingFixTest, EachBoneTakesTheTargetBoneOfItsNameAndAnUnknownOneLeavesALoggedGap) {
    auto* target = GameObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
    const std::vector<Transform*> skeleton = Bones({"Hips", "Spine", "Head"});
    target->SetBones(skeleton);
    GameObject* jacket = GameObject::Create("Jacket");
    auto* skin = jacket->AddComponent<SkinnedMeshRenderer>();
    // The order differs from the target's, so matching by slot number instead of by name would
    // fail.
    skin->SetBones(Bones({"Head", "Chest", "Hips"}));
    auto* fix = jacket->AddComponent<ClothingFix>();
    fix->SetTargetSkin(target);

    fix->Fix();

    // Slot 0 (Head) takes skeleton[2], slot 1 (Chest) has no match and becomes null, and slot 2
    // (Hips) takes skeleton[0]. The gap keeps its slot, so later bones do not shift down.
    EXPECT_EQ(skin->bones(), (std::vector<Transform*>{skeleton[2], nullptr, skeleton[0]}));
    EXPECT_EQ(LinesWith("Unable to map bone "), 1);
    EXPECT_TRUE(m_log.Contains("Unable to map bone \"Chest\" to target skeleton."));
    EXPECT_TRUE(m_log.Contains("Get Bones\nHips\nSpine\nHead\n"));
    EXPECT_TRUE(m_log.Contains("Add Bones\nHead\nChest\nHips\n"));
}

TEST_F(ClothingFixTest, WithoutATargetNothingIsReBound) {
    GameObject* jacket = GameObject::Create("Jacket");
    auto* skin = jacket->AddComponent<SkinnedMeshRenderer>();
    const std::vector<Transform*> bones = Bones({"Hips"});
    skin->SetBones(bones);
    // Fix is called with no target skin set. It logs one error and leaves the original bones in
    // place, rather than clearing them.
    jacket->AddComponent<ClothingFix>()->Fix();
    EXPECT_EQ(skin->bones(), bones);
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 1);
}

}  // namespace
