#pragma once
// A screen that runs a completion when the player leaves it, so that the screen manager can send
// the player back to where they came from without naming the screen's feature.

#include <functional>

class CompletableScreen {
public:
    virtual void SetOnComplete(std::function<void()> onComplete) = 0;

protected:
    ~CompletableScreen() = default;
};
