#pragma once

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "sdk/services/Localisation/TextWrapper.h"

namespace ZRCore::Loading {

// The screen shown under the core canvas while the game loads: a localised "loading" label.
class LoadingScreen : public engine::MonoBehaviour {
public:
    static constexpr const char* LOADING_TEXT_KEY = "LoadingScreen.Loading";

    void SetLoadingText(ZRLocalisation::Localisation::TextWrapper* loadingText) noexcept {
        m_loadingText = loadingText;
    }

protected:
    void Start() override;

private:
    engine::Ref<ZRLocalisation::Localisation::TextWrapper> m_loadingText;
};

}  // namespace ZRCore::Loading
