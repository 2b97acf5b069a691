// A camera takes the lens of the camera it copies in every frame.

#include "game/cameras/CameraCopier.h"

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using CameraCopierTest = zrtest::EngineTest;

TEST_F(CameraCopierTest, TheCopierTakesTheSourcesFieldOfViewAndClipPlanesEveryFrame) {
    auto* source = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    engine::GameObject* overlay = engine::GameObject::Create("Overlay");
    auto* own = overlay->AddComponent<engine::Camera>();
    overlay->AddComponent<CameraCopier>()->SetCameraToCopy(source);
    // The lens is set after the copier has been given its source, so a copy made only inside
    // SetCameraToCopy would leave the overlay with the old values.
    source->SetFieldOfView(35.0f);
    source->SetNearClipPlane(0.5f);
    source->SetFarClipPlane(80.0f);
    // One frame has to carry all three values across; they compare exactly because they are
    // copied, not computed.
    RunFrames(1);
    EXPECT_EQ(own->fieldOfView(), 35.0f);
    EXPECT_EQ(own->nearClipPlane(), 0.5f);
    EXPECT_EQ(own->farClipPlane(), 80.0f);
}

}  // namespace
