#pragma once
// One row of a ranking: the element's name, points and place, coloured for the player's own row
// and the winning places when asked. Main thread only.

#include <optional>
#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace ZRGameplay {

class RankedPlayer;

class RankingCell : public engine::MonoBehaviour {
public:
    // position counts from 0.
    void Init(const RankedPlayer& player, int position);

    // Scene data.
    void SetImages(engine::ui::Image* background, engine::ui::Image* icon);
    void SetTexts(engine::ui::Text* nameText, engine::ui::Text* pointsText, engine::ui::Text* positionText);
    // A localisation key whose text formats the points as {0}.
    void SetPointsFormat(std::string pointsFormat) { m_pointsFormat = std::move(pointsFormat); }
    void SetFontSizeChangePerPosition(int change) noexcept { m_fontSizeChangePerPosition = change; }
    void SetColorLocalPlayerDifferent(bool different) noexcept { m_colorLocalPlayerDifferent = different; }
    void SetColorWinningPositions(bool color) noexcept { m_colorWinningPositions = color; }

private:
    void ColourRow(bool isPlayer) const;
    void SizeName(int position);
    [[nodiscard]] engine::Color PositionColour(int position) const;

    std::string m_pointsFormat = "{0}pts";
    engine::Ref<engine::ui::Image> m_background;
    engine::Ref<engine::ui::Image> m_icon;
    engine::Ref<engine::ui::Text> m_nameText;
    engine::Ref<engine::ui::Text> m_pointsText;
    engine::Ref<engine::ui::Text> m_positionText;
    int m_fontSizeChangePerPosition = 0;
    bool m_colorLocalPlayerDifferent = false;
    engine::Color m_otherBackgroundColor = engine::Color::black();
    engine::Color m_playeBackgroundrColor = engine::Color::grey();
    engine::Color m_otherTextColor = engine::Color::black();
    engine::Color m_playerTextColor = engine::Color::grey();
    bool m_colorWinningPositions = true;
    engine::Color m_firstColor = engine::Color::yellow();
    engine::Color m_secondColor = engine::Color::grey();
    engine::Color m_thirdColor = engine::Color::magenta();
    engine::Color m_normalColor = engine::Color::black();
    std::optional<int> m_nameFontSize;  // the name's size at the first row set-up
};

}  // namespace ZRGameplay
