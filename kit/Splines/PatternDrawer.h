#pragma once
// Draws each position movement of its object, when it starts, as a line from its start value to
// its end value. Main thread only.

#include <utility>

#include "kit/Splines/LineStyle.h"
#include "platform/engine/MonoBehaviour.h"

namespace ZRGameplay {

class PatternDrawer : public engine::MonoBehaviour {
public:
    void SetLineStyle(LineStyle style) { m_line = std::move(style); }

protected:
    void Start() override;

private:
    LineStyle m_line;
};

}  // namespace ZRGameplay
