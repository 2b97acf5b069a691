#pragma once
// A placeholder splash over the scene while the first level is generated: shown at once with the
// localised loading text, and gone with its object when the level has been generated. Main
// thread only.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"

namespace ZRGameplay {

class FakeSplashScreen : public engine::MonoBehaviour {
public:
    // Scene data.
    void SetLoadingText(engine::ui::Text* loadingText) { m_loadingText = loadingText; }
    void SetCanvasGroup(engine::ui::CanvasGroup* canvasGroup) { m_canvasGroup = canvasGroup; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Text> m_loadingText;
    engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
    ZRCore::Subscription m_levelGenerated;
};

}  // namespace ZRGameplay
