#pragma once
// A typewriter effect: types a message into its text one letter per step, a step every so many
// seconds of scaled time, with a talk sound on every second step. When the text shows rich
// text, a span in a one-letter tag ("<b>you</b>") appears whole in one step, so that a
// half-typed tag never shows; longer tags are typed letter by letter. A letter is a whole
// UTF-8 character. One message types at a time. Main thread only.

#include <functional>
#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Text.h"

namespace ZRGameplay {

class TextWriter : public engine::MonoBehaviour {
public:
    static constexpr float DEFAULT_TYPE_SPEED = 0.015f;

    using Callback = std::function<void()>;

    // Ends the message being typed and types this one; callback once its last step has waited.
    void SetText(std::string text, float typeSpeed = DEFAULT_TYPE_SPEED, Callback callback = {});
    // Shows the whole message at once; the interrupted typing never calls back.
    void FinishMessage();
    void ClearMessage();

    // Scene data.
    void SetTextComp(engine::ui::Text* textComp) { m_textComp = textComp; }
    // Whether the first step sounds; it alternates after every step.
    void SetSound(bool sound) noexcept { m_sound = sound; }

protected:
    void Awake() override;

private:
    engine::Routine TypeMessage(Callback callback);

    engine::Ref<engine::ui::Text> m_textComp;
    bool m_sound = false;
    std::string m_message;
    float m_typeSpeed = DEFAULT_TYPE_SPEED;  // seconds a letter
};

}  // namespace ZRGameplay
