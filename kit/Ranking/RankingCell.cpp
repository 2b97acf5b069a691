/*
 * Fills one ranking row from a player and a place. Parts and options are set first, then Init
 * writes the texts, colours and name size, skipping any part that was not given. Init can run
 * again on the same row for another player or place.
 */
#include "kit/Ranking/RankingCell.h"

#include "kit/Ranking/RankedPlayer.h"
#include "sdk/services/UserInterface/LocalisedText.h"

namespace ZRGameplay {

void RankingCell::SetImages(engine::ui::Image* background, engine::ui::Image* icon) {
    m_background = background;
    m_icon = icon;
}

void RankingCell::SetTexts(engine::ui::Text* nameText, engine::ui::Text* pointsText, engine::ui::Text* positionText) {
    m_nameText = nameText;
    m_pointsText = pointsText;
    m_positionText = positionText;
}

void RankingCell::Init(const RankedPlayer& player, int position) {
    if (m_nameText) m_nameText->SetText(player.GetName());
    if (m_pointsText)
        m_pointsText->SetText(ZRUserInterface::LocalisedText::Format(m_pointsFormat, std::to_string(player.Points())));
    // When this option is off the row keeps the colours it already has.
    if (m_colorLocalPlayerDifferent) ColourRow(player.IsPlayer());
    if (m_positionText) m_positionText->SetText(std::to_string(position + 1));
    SizeName(position);
    if (m_colorWinningPositions && m_icon) m_icon->SetColor(PositionColour(position));
}

void RankingCell::ColourRow(bool isPlayer) const {
    if (m_background) m_background->SetColor(isPlayer ? m_playeBackgroundrColor : m_otherBackgroundColor);
    if (m_nameText) m_nameText->SetColor(isPlayer ? m_playerTextColor : m_otherTextColor);
}

void RankingCell::SizeName(int position) {
    if (!m_nameText || m_fontSizeChangePerPosition == 0) return;
    // Sized from the row's own size each time: a row set up again for another place must not
    // shrink from the size of its last place.
    if (!m_nameFontSize) m_nameFontSize = m_nameText->fontSize();
    // With an own size of 30 and a change of 2, place 0 keeps 30 and place 3 gets 30 - 3 x 2 = 24.
    // A negative change makes lower places larger.
    m_nameText->SetFontSize(*m_nameFontSize - position * m_fontSizeChangePerPosition);
}

engine::Color RankingCell::PositionColour(int position) const {
    switch (position) {
        case 0:
            return m_firstColor;
        case 1:
            return m_secondColor;
        case 2:
            return m_thirdColor;
        // Covers the fourth place, position 3, and everything after it.
        default:
            return m_normalColor;
    }
}

}  // namespace ZRGameplay
