#pragma once
// How the bot plays: a table of screen situations, each with the action a player would take
// there. The first row that applies to what is on screen acts. A new screen or play mode adds
// rows; a play mode that no row names is one the bot cannot play.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "Hands.h"
#include "PatrolOptions.h"
#include "ScreenView.h"

struct PlayRow {
    std::string_view situation;
    // The play mode the row plays; none for screens and pop-ups that show over any play mode.
    std::optional<MinigameType> playMode;
    std::function<bool(const ScreenView&, const Hands&)> applies;
    std::function<void(const ScreenView&, Hands&)> act;
    // Its action starts a level (the start screen's play), so that the bot can stop before it.
    bool startsLevel = false;
    // Seconds a player would wait after the action before looking again.
    float reactionSeconds = 0.3f;
};

class PlayPolicy {
public:
    explicit PlayPolicy(std::vector<PlayRow> rows) : m_rows(std::move(rows)) {}
    // The rows for the screens the game has, the consent form answered so.
    [[nodiscard]] static PlayPolicy Standard(ConsentAnswer consent);
    // The row that accepts the terms of use of a first boot.
    [[nodiscard]] static PlayRow AcceptTermsOfUse();
    // The row that answers the consent form of a consent country's first boot.
    [[nodiscard]] static PlayRow AnswerConsentForm(ConsentAnswer answer);

    // The first row that applies to the view and the hands as they are, or null.
    [[nodiscard]] const PlayRow* Choose(const ScreenView& view, const Hands& hands) const;
    // Whether some row plays that play mode.
    [[nodiscard]] bool Plays(MinigameType type) const;

private:
    std::vector<PlayRow> m_rows;
};
