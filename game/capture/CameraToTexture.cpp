/*
 * Listens to the render pipeline's end-of-frame event and writes a PNG whenever its own camera was
 * among those rendered. OnFrameRendered does the filtering, and SaveImage checks the texture,
 * encodes the pixels and writes the file. The work is done within the event handler, so encoding
 * and writing add to the frame's time.
 */
#include "game/capture/CameraToTexture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/capture/PngEncoder.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/os/Files.h"
#include "sdk/base/Debugging/Debugger.h"

void CameraToTexture::Awake() {
    m_frameRendered = engine::RenderPipelineManager::endFrameRendering().Subscribe(
        [this](const engine::RenderPipelineManager::CameraList& cameras) { OnFrameRendered(cameras); });
}

void CameraToTexture::OnFrameRendered(const engine::RenderPipelineManager::CameraList& cameras) {
    // The subscription is made once in Awake and is not tied to either switch, so both are checked
    // at each event.
    if (!m_enabled || !isActiveAndEnabled()) return;
    const engine::Camera* camera = GetComponent<engine::Camera>();
    // The event carries a list of cameras, so a frame that this camera took no part in is skipped.
    if (camera && std::ranges::find(cameras, camera) != cameras.end()) SaveImage();
}

void CameraToTexture::SaveImage() {
    if (!m_rt || m_rt->width <= 0 || m_rt->height <= 0) {
        ZRCore::Debugging::Debugger::Error("CameraToTexture on " + gameObject()->name() +
                                           " needs a render texture of some size; capture stops");
        // Once: otherwise every frame would log the same fault.
        m_enabled = false;
        return;
    }
    // Each factor is widened before the multiplication, so a large size cannot overflow int. The
    // vector starts zeroed, which makes the pixels black; 1920 by 1080 takes 6,220,800 bytes,
    // exactly the count EncodeRgb demands.
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(m_rt->width) *
                                           static_cast<std::size_t>(m_rt->height) * 3);
    const std::vector<std::uint8_t> png = PngEncoder::EncodeRgb(m_rt->width, m_rt->height, pixels);
    const std::filesystem::path folder = std::filesystem::path(engine::Application::persistentDataPath()) / SAVE_FOLDER;
    const std::filesystem::path file = folder / ("Image" + std::to_string(m_sequenceNum) + ".png");
    // A failed write keeps its number, so the images on disk stay numbered without gaps.
    if (platform::Files::CreateDirectories(folder) && platform::Files::WriteAllBytesAtomic(file, png)) ++m_sequenceNum;
}
