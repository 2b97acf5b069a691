#pragma once
// The cosmetics shop's close-up cameras: selecting a tab raises the cameras listed for its
// category above every other shot, and the shop closing lowers them all again. Main thread only.

#include <memory>
#include <utility>
#include <vector>

#include "kit/ObjectCustomisation/ObjectCustomisationCategoryData.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/cameras/VirtualCamera.h"

class ObjectCustomisationCameraController : public engine::MonoBehaviour {
public:
    static constexpr int PRIORITY_ENABLED = 11;
    static constexpr int PRIORITY_DISABLED = 0;

    struct Cam {
        std::shared_ptr<ZRGameplay::ObjectCustomisationCategoryData> category;
        engine::Ref<engine::VirtualCamera> camera;
    };

    // Scene data.
    void SetVirtualCams(std::vector<Cam> cams) { m_virtualCams = std::move(cams); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCategorySelected(ZRGameplay::ObjectCustomisationEvents::Category category) const;
    void OnScreenShown(bool shown) const;
    void DisableAll() const;

    std::vector<Cam> m_virtualCams;
    ZRCore::Subscription m_categorySelected;
    ZRCore::Subscription m_screenShown;
};
