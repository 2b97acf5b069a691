#pragma once
// A lock badge for a tool elsewhere in the interface: the padlock shows while the tool is locked,
// and the label names the tool list's level index at which it opens (unlike the button lock, which
// shows the player's 1-based level).

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace ZRLocalisation::Localisation {
class UITextWrapper;
}

class ToolLock : public engine::MonoBehaviour {
public:
    using UITextWrapper = ZRLocalisation::Localisation::UITextWrapper;

    // Template settings.
    void SetParts(engine::GameObject* lock, std::string tool, UITextWrapper* levelText);

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> m_lock;
    std::string m_tool;
    engine::Ref<UITextWrapper> m_levelText;
};
