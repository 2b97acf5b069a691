/*
 * Checks that a capture component on a camera saves one numbered PNG for each rendered frame while
 * it is enabled, and saves nothing without a render texture. The fixture points the persistent
 * data path at a temporary folder, where the tests look for the images, and collects the SDK log
 * so that errors can be counted.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/capture/CameraToTexture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/os/Files.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/services/WebImage/ImageDecoder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

class CameraToTextureTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ZRCore::Debugging::Debugger::Init(SharedSystems::NAMES);
        engine::Application::SetPersistentDataPath(m_data.Path().string());
        engine::GameObject* object = engine::GameObject::Create("CaptureCamera");
        object->AddComponent<engine::Camera>();
        m_capture = object->AddComponent<CameraToTexture>();
        // The sides differ, so a swapped width and height would show in the decoded image.
        m_capture->SetRenderTexture(std::make_shared<engine::Texture2D>(engine::Texture2D{"Target", 8, 4}));
    }

    [[nodiscard]] std::filesystem::path Image(int number) const {
        return m_data.Path() / "SaveImages" / ("Image" + std::to_string(number) + ".png");
    }

    zrtest::SdkLogCapture m_sdkLog;
    zrtest::TempFolder m_data;
    CameraToTexture* m_capture = nullptr;
};

TEST_F(CameraToTextureTest, EachRenderedFrameIsSavedAsTheNextNumberedImage) {
    RunFrames(1);
    EXPECT_FALSE(platform::Files::Exists(m_data.Path() / "SaveImages"));

    m_capture->SetEnabled(true);
    RunFrames(2);
    m_capture->SetEnabled(false);
    RunFrames(1);

    // Numbering starts at 0: the two enabled frames give Image0 and Image1 and leave 2 as the next
    // number. The frame after switching off must not add Image2.
    EXPECT_EQ(m_capture->SequenceNum(), 2);
    EXPECT_FALSE(platform::Files::Exists(Image(2)));
    for (const int number : {0, 1}) {
        const auto bytes = platform::Files::ReadAllBytes(Image(number));
        ASSERT_TRUE(bytes) << number;
        const auto texture = ZRCore::Utils::ImageDecoder::Decode(*bytes);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width, 8);
        EXPECT_EQ(texture->height, 4);
    }
}

TEST_F(CameraToTextureTest, WithoutARenderTextureCaptureStopsWithOneError) {
    m_capture->SetRenderTexture(nullptr);
    m_capture->SetEnabled(true);
    // Three frames and a single expected error show that the component gives up after the first
    // attempt instead of logging on each frame.
    RunFrames(3);
    EXPECT_EQ(m_capture->SequenceNum(), 0);
    EXPECT_EQ(m_sdkLog.Count("needs a render texture"), 1);
    EXPECT_FALSE(platform::Files::Exists(m_data.Path() / "SaveImages"));
}

}  // namespace
