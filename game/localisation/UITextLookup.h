#pragma once
// Fills the text component of its object with the localised text of a key when it is created and
// whenever the key changes: the engine's UI text, else a 3D text mesh. An object with neither gets
// nothing and reports nothing.

#include <string>
#include <string_view>

#include "platform/engine/MonoBehaviour.h"

class UITextLookup : public engine::MonoBehaviour {
public:
    // Told after a text has been written.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnTextLocalised() = 0;

    protected:
        IDelegate() = default;
        IDelegate(const IDelegate&) = default;
        IDelegate& operator=(const IDelegate&) = default;
    };

    // Replaces the key and looks it up at once.
    void SetText(std::string key);
    // The listener must outlive the component or be cleared first.
    void SetDelegate(IDelegate* iDelegate) noexcept { m_delegate = iDelegate; }
    // Does nothing when the key is the one last looked up.
    void LookupText();
    void SetLocalisedText(const std::string& value);

protected:
    void Awake() override;

private:
    std::string m_stringKey;
    std::string m_prevStringKey;
    IDelegate* m_delegate = nullptr;
};
