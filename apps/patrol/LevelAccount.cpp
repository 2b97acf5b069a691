/*
 * Keeps one open level and lets event handlers count into it until Close prints the line and drops
 * it. The caller opens a level, reports the play modes it visits and closes it; events that arrive
 * with no level open are not counted. The total of completed levels outlives the single accounts.
 */
#include "LevelAccount.h"

#include <algorithm>

#include <fmt/format.h>

#include "GameReadout.h"
#include "ScreenView.h"
#include "game/events/GameplayEvents.h"
#include "platform/vendors/mediation/MediationSdk.h"
#include "sdk/economy/Events/GameCoreEvents.h"

namespace {
using vendors::mediation::MediationSdk;
}  // namespace

LevelAccount::LevelAccount() {
    // Makes a handler that raises one counter of the open level. It ignores the event's arguments,
    // so the same maker serves events of different signatures.
    const auto count = [this](int Level::*counter) {
        return [this, counter](auto&&...) {
            if (m_level) ++((*m_level).*counter);
        };
    };
    m_subscriptions.push_back(GameplayEvents::ScannedCar().Subscribe(count(&Level::scanned)));
    // A verdict judges a driver; the questioning's "suspicious", which opens the licence check, is
    // none: the check ends in a verdict of its own.
    m_subscriptions.push_back(GameplayEvents::PlayerChoiceEvent().Subscribe([this](PlayerChoice choice, auto&&...) {
        if (m_level && choice != PlayerChoice::SUSPICIOUS) ++m_level->judged;
    }));
    // The full-screen ads that opened, whatever the game then made of them.
    m_subscriptions.push_back(MediationSdk::Interstitial().opened.Subscribe(count(&Level::adsShown)));
    m_subscriptions.push_back(MediationSdk::RewardedVideo().opened.Subscribe(count(&Level::adsShown)));
    m_subscriptions.push_back(ZRGameCore::Events::GameCoreEvents::LevelCompleted().Subscribe([this] {
        // The flag lets a level count once, even if the event comes again before the account is
        // closed.
        if (m_level && !m_level->completed) {
            m_level->completed = true;
            ++m_completedLevels;
        }
    }));
}

bool LevelAccount::Open(float now) {
    // Without an id nothing changes, and an account already open stays open. With one, the new
    // level replaces it without printing, so Close comes first.
    std::string id = GameReadout::LevelId();
    if (id.empty()) return false;
    m_level = Level{.index = GameReadout::LevelIndex(),
                    .id = std::move(id),
                    .playModes = {},
                    .moneyBefore = GameReadout::Money(),
                    .startedAt = now};
    return true;
}

void LevelAccount::Visit(MinigameType type) {
    // A mode is listed at its first visit only: patrol, interrogation and patrol again give two
    // entries.
    if (m_level && std::ranges::find(m_level->playModes, type) == m_level->playModes.end())
        m_level->playModes.push_back(type);
}

void LevelAccount::Close(float now) {
    if (!m_level) return;
    const Level& level = *m_level;
    std::string modes;
    for (const MinigameType type : level.playModes)
        modes += fmt::format("{}{}", modes.empty() ? "" : ", ", PlayModeName(type));
    // The closing balance is read at this moment, whereas the opening one was stored by Open.
    fmt::print(
        "level {} {}{}: play modes {}; {} drivers scanned, {} judged; money {} -> {}; {} ads shown; {:.1f} "
        "simulated seconds\n",
        level.index, level.id, level.completed ? "" : " (unfinished)", modes.empty() ? "none" : modes, level.scanned,
        level.judged, level.moneyBefore, GameReadout::Money(), level.adsShown, now - level.startedAt);
    // The reset comes last because `level` refers into m_level.
    m_level.reset();
}
