#pragma once
// The SDK's information pop-up: its template's texts (no connection), or another body text.

#include <string_view>

#include "platform/engine/Ref.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/services/Localisation/TextWrapper.h"

namespace ZRCore::UI {

class PopUpInfo : public PopUpBase {
public:
    // An empty text keeps the template's body text.
    virtual void Init(std::string_view bodyTextOverride);

    void SetBodyText(ZRLocalisation::Localisation::TextWrapper* bodyText) { m_bodyText = bodyText; }

private:
    engine::Ref<ZRLocalisation::Localisation::TextWrapper> m_bodyText;
};

}  // namespace ZRCore::UI
