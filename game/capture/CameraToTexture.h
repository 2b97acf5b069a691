#pragma once
// A debugging aid on a camera: while enabled, each frame the camera renders is saved from its
// render texture as a PNG file, "Image<n>.png" in the folder "SaveImages" of the data folder,
// numbered from 0 for each new component (files of the same name are overwritten). The engine
// draws nothing, so an image has the render texture's size and black pixels.

#include <memory>
#include <utility>

#include "platform/engine/Event.h"
#include "platform/engine/MediaAssets.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/render/RenderPipelineManager.h"

class CameraToTexture : public engine::MonoBehaviour {
public:
    static constexpr const char* SAVE_FOLDER = "SaveImages";

    void SetEnabled(bool enabled) noexcept { m_enabled = enabled; }
    void SetRenderTexture(std::shared_ptr<const engine::Texture2D> renderTexture) { m_rt = std::move(renderTexture); }
    // The number of the next image.
    [[nodiscard]] int SequenceNum() const noexcept { return m_sequenceNum; }

protected:
    void Awake() override;

private:
    void OnFrameRendered(const engine::RenderPipelineManager::CameraList& cameras);
    void SaveImage();

    bool m_enabled = false;
    std::shared_ptr<const engine::Texture2D> m_rt;
    int m_sequenceNum = 0;
    ZRCore::Subscription m_frameRendered;
};
