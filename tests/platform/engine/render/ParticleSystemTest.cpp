// Particle effects: which effects Play and Stop reach, and starting and stopping with activation.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/ParticleSystem.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace engine;

// Checks, without drawing, how play and stop calls spread from an effect to the effects of child
// objects, and how activation drives playback. AddEffect leaves each new effect stopped, so the
// first test sees only what Play and Stop cause. The second test adds its component directly,
// because there the start on creation is what it checks.
class ParticleSystemTest : public zrtest::EngineTest {
protected:
    static ParticleSystem* AddEffect(GameObject* object) {
        auto* effect = object->AddComponent<ParticleSystem>();
        // An effect added to an active object is already playing. Passing false stops this one
        // alone and leaves the children as they are.
        effect->Stop(false);
        return effect;
    }

    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    }
};

TEST_F(ParticleSystemTest, PlayAndStopReachTheEffectsOfActiveChildren) {
    GameObject* coins = GameObject::Create("coins");
    GameObject* burst = Child(coins, "burst");
    GameObject* hidden = Child(coins, "hidden");
    ParticleSystem* root = AddEffect(coins);
    ParticleSystem* child = AddEffect(burst);
    ParticleSystem* inactive = AddEffect(hidden);
    hidden->SetActive(false);

    root->Play();
    EXPECT_TRUE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FALSE(inactive->isPlaying());

    // With false only the root stops; the plain Stop below reaches the child although the root is
    // stopped already.
    root->Stop(false);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    root->Stop();
    EXPECT_FALSE(child->isPlaying());

    child->Play(false);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
}

TEST_F(ParticleSystemTest, AnEffectPlaysOnEachActivationAndStopsWhenDeactivated) {
    GameObject* sparks = GameObject::Create("sparks");
    auto* effect = sparks->AddComponent<ParticleSystem>();
    EXPECT_TRUE(effect->isPlaying());

    sparks->SetActive(false);
    EXPECT_FALSE(effect->isPlaying());
    effect->Play();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(m_log.Contains("cannot play while its object is inactive"));

    sparks->SetActive(true);
    EXPECT_TRUE(effect->isPlaying());

    // The flag counts at every activation, not just the first, so clearing it now keeps the next
    // one silent.
    effect->SetPlayOnAwake(false);
    sparks->SetActive(false);
    sparks->SetActive(true);
    EXPECT_FALSE(effect->isPlaying());
}

}  // namespace
