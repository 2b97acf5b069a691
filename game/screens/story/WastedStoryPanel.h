#pragma once
// A story fail panel with a continue and a restart button: the first press alone counts. Continue
// fades to the replay of the failed stage; restart fades to the level root's fail-level step.

#include "platform/engine/MonoBehaviour.h"

class WastedStoryPanel : public engine::MonoBehaviour {
public:
    // Bound to the buttons.
    void Button_Continue();
    void Button_RestartLevel();

private:
    // Answers whether this is the panel's first press, and takes it.
    bool TakeInput();

    bool m_givenInput = false;
};
