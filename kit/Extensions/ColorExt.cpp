#include "kit/Extensions/ColorExt.h"

namespace ZRGameplay {

std::string ColorExt::ToHtml(const engine::Color& c) { return "#" + engine::Color::ToHtmlStringRGBA(c); }

}  // namespace ZRGameplay
