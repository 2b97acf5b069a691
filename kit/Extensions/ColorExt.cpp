#include "kit/Extensions/ColorExt.h"

namespace ZRGameplay {

// Appended rather than "#" + text: GCC 12 reports a false overlapping copy (-Wrestrict, GCC bug
// 105329) in the optimised insert at the front of a string.
std::string ColorExt::ToHtml(const engine::Color& c) {
    std::string html = "#";
    html += engine::Color::ToHtmlStringRGBA(c);
    return html;
}

}  // namespace ZRGameplay
