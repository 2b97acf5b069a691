/*
 * Guards the font size: a negative one leaves the old size in place, while 0 is accepted.
 */
#include "platform/engine/ui/Text.h"

#include "platform/engine/Debug.h"

namespace engine::ui {

void Text::SetFontSize(int size) {
    if (size < 0) {
        Debug::LogError("Text '" + name() + "': font size " + std::to_string(size) + " is negative; it stays " +
                        std::to_string(m_fontSize) + ".");
        return;
    }
    m_fontSize = size;
}

}  // namespace engine::ui
