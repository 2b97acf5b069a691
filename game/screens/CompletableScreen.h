#pragma once
// A screen that runs a completion when the player leaves it, so that the screen manager can send
// the player back to where they came from without naming the screen's feature.

#include <functional>

class CompletableScreen {
public:
    using Callback = std::function<void()>;

    virtual void SetOnComplete(Callback onComplete) = 0;

protected:
    ~CompletableScreen() = default;
};
