#pragma once
// A label. The font is only a name: nothing is rendered, so no font asset is loaded.

#include <string>
#include <utility>

#include "platform/engine/ui/Graphic.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    Text() = default;

    [[nodiscard]] const std::string& text() const noexcept { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    [[nodiscard]] int fontSize() const noexcept { return m_fontSize; }
    // A negative size is refused with a log.
    void SetFontSize(int size);
    [[nodiscard]] TextAnchor alignment() const noexcept { return m_alignment; }
    void SetAlignment(TextAnchor alignment) noexcept { m_alignment = alignment; }
    [[nodiscard]] const std::string& font() const noexcept { return m_font; }
    void SetFont(std::string fontName) { m_font = std::move(fontName); }
    // Whether markup tags in the text ("<b>", "<color=...>") style it rather than show as
    // letters; on by default.
    [[nodiscard]] bool supportRichText() const noexcept { return m_supportRichText; }
    void SetSupportRichText(bool support) noexcept { m_supportRichText = support; }

private:
    std::string m_text;
    int m_fontSize = 14;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    std::string m_font;
    bool m_supportRichText = true;
};

}  // namespace engine::ui
