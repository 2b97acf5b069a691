/*
 * Runs the cosmetics shop from opening to closing. Start subscribes to events, spawns the tabs and
 * picks the first one to select; selecting a tab rebuilds the item panel, then the list of buttons
 * the random unlock may draw from. That list and the selected category decide the random button's
 * price and state, which are refreshed on every money change. A random unlock is a coroutine that
 * highlights buttons in turn and takes the money only once the winner's animation has ended. One
 * input blocker serves both the short pause after an item press and the roulette.
 */
#include "game/cosmetics/ObjectCustomisationScreen.h"

#include <algorithm>
#include <string>

#include "game/cosmetics/ObjectCustomisationCategoryUIItem.h"
#include "game/cosmetics/ObjectCustomisationUIItem.h"
#include "game/facade/Zarrow.h"
#include "kit/ObjectCustomisation/CosmeticsBank.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"
#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "kit/Tweens/Tweens.h"
#include "platform/engine/Object.h"
#include "platform/engine/maths/Random.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/services/Haptics/HapticType.h"
#include "sdk/settings/VornaGameSettings.h"

namespace ZRGameplay {

namespace {

// Dereferences the instance unchecked, so the manager must exist before the screen's Start runs.
[[nodiscard]] ObjectCustomisationManager& Manager() { return *ObjectCustomisationManager::Instance(); }

}  // namespace

// Has to run before Start, which subscribes to the buttons given here and spawns tabs from the
// prefab. The roulette's loop count and delays are not part of the template data and keep their
// member defaults.
void ObjectCustomisationScreen::SetParts(Parts parts) {
    m_upgradeTabsRoot = parts.upgradeTabsRoot;
    m_upgradePanelsRoot = parts.upgradePanelsRoot;
    m_tabPrefab = std::move(parts.tabPrefab);
    m_buttonPrefab = std::move(parts.buttonPrefab);
    m_inputBlocker = parts.inputBlocker;
    m_unlockRandomText = parts.unlockRandomText;
    m_unlockRandomButton = parts.unlockRandomButton;
    m_backButton = parts.backButton;
    m_minButtonsAvailable = parts.minButtonsAvailable;
}

// ---- Opening ----

void ObjectCustomisationScreen::Start() {
    // The handlers capture this, which is why OnDestroy resets each subscription.
    m_moneyValueChanged = ZRGameCore::Events::GameCoreEvents::MoneyValueChanged().Subscribe(
        [this](std::int64_t, const std::string&, std::int64_t) { RefreshRandomUnlock(); });
    m_buttonPressed =
        ObjectCustomisationEvents::ObjectCustomisationButtonPressed().Subscribe([this] { BlockInputAfterPress(); });
    if (m_unlockRandomButton) {
        m_unlockRandomAnimatorHelper = m_unlockRandomButton->GetComponent<AnimatorHelper>();
        m_randomClicked = m_unlockRandomButton->onClick().Subscribe([this] { UnlockRandomPressed(); });
    }
    if (m_backButton) m_backClicked = m_backButton->onClick().Subscribe([this] { OnBackPressed(); });
    // RefreshRandomUnlock does nothing while these settings are null, leaving the random button as
    // the template built it.
    m_objectCustomisationSettings = Zarrow::GetGameSettings();

    if (m_inputBlocker) m_inputBlocker->SetActive(false);
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(true);

    // Tabs come first, because the starting category is turned into a tab by searching
    // m_spawnedTabs.
    SpawnTabs();
    ObjectCustomisationManager& manager = Manager();
    std::shared_ptr<ObjectCustomisationCategoryData> start;
    // A forced tab wins, then the category of the dearest item the player can afford, then the
    // first category.
    if (manager.ForceTab()) {
        start = manager.TabToUse();
    } else if (const auto item = manager.FindMostExpensiveAffordableItem()) {
        start = item->Category();
    } else if (!manager.Categories().empty()) {
        start = manager.Categories().front();
    }
    // With no category, or one whose tab failed to spawn, nothing is found and the screen opens
    // with no tab selected and an empty panel.
    const auto tab = std::ranges::find_if(m_spawnedTabs, [&](const auto& entry) { return entry.first == start.get(); });
    if (tab != m_spawnedTabs.end()) SelectTab(tab->second.Get());
}

// Can be run again without doubling tabs: a category already in m_spawnedTabs, compared by
// address, is skipped. A tab that fails to instantiate is not recorded, so a later call would try
// it again.
void ObjectCustomisationScreen::SpawnTabs() {
    for (const auto& category : Manager().Categories()) {
        const bool known = std::ranges::any_of(m_spawnedTabs, [&](const auto& entry) { return entry.first == category.get(); });
        if (known) continue;
        auto* tab = engine::Object::Instantiate<ObjectCustomisationCategoryUIItem>(m_tabPrefab, m_upgradeTabsRoot.Get());
        if (!tab) continue;
        // Named after their client ids, so that a player's pick by path is unambiguous.
        tab->gameObject()->SetName(category->clientID);
        tab->Config(this, category);
        m_spawnedTabs.emplace_back(category.get(), tab);
    }
}

void ObjectCustomisationScreen::OnDestroy() {
    m_moneyValueChanged.Reset();
    m_buttonPressed.Reset();
    m_randomClicked.Reset();
    m_backClicked.Reset();
    Screen::OnDestroy();
}

// ---- Tabs and the item panel ----

void ObjectCustomisationScreen::CategoryTabPressed(ObjectCustomisationCategoryUIItem* tab) { SelectTab(tab); }

// The order matters: the current tab must be set and the panel built before the random-unlock
// buttons are collected, since that step reads the selected category for the price and the new
// buttons for the candidates. The tab must not be null.
void ObjectCustomisationScreen::SelectTab(ObjectCustomisationCategoryUIItem* tab) {
    if (m_currentSelectedTab) m_currentSelectedTab->SetDeselected();
    m_currentSelectedTab = tab;
    BuildPanel(tab->categoryData());
    tab->SetSelected();
    tab->SetSelected();
    CollectRandomUnlockButtons();
}

void ObjectCustomisationScreen::BuildPanel(const std::shared_ptr<ObjectCustomisationCategoryData>& category) {
    // Buttons are held by Ref, so one that is already destroyed tests false and is skipped.
    for (const auto& button : m_spawnedButtons)
        if (button) engine::Object::Destroy(button->gameObject());
    m_spawnedButtons.clear();
    for (const auto& item : Manager().GetDataForCategory(category.get())) {
        auto* button = engine::Object::Instantiate<ObjectCustomisationUIItem>(m_buttonPrefab, m_upgradePanelsRoot.Get());
        if (!button) continue;
        button->gameObject()->SetName(item->clientID);
        button->Config(item);
        m_spawnedButtons.emplace_back(button);
    }
    // Sent last, so that listeners find the new panel in place.
    ObjectCustomisationEvents::SendCategorySelected(category.get());
}

std::vector<ObjectCustomisationUIItem*> ObjectCustomisationScreen::SpawnedButtons() const {
    std::vector<ObjectCustomisationUIItem*> buttons;
    for (const auto& button : m_spawnedButtons)
        if (button) buttons.push_back(button.Get());
    return buttons;
}

// Null until a tab is selected. The pointer does not own the category.
const ObjectCustomisationCategoryData* ObjectCustomisationScreen::SelectedCategory() const {
    return m_currentSelectedTab ? m_currentSelectedTab->categoryData().get() : nullptr;
}

void ObjectCustomisationScreen::BlockInputAfterPress() {
    if (!m_inputBlocker) return;
    m_inputBlocker->SetActive(true);
    // Each press restarts the wait instead of adding a second one. With the default 0.75 s,
    // presses at 0 s and 0.5 s unblock input at 1.25 s; without the stop, the first timer would
    // unblock it at 0.75 s.
    StopCoroutine(m_inputBlock);
    m_inputBlock = StartCoroutine(CoroutineUtils::Delay(m_blockInputForXAfterPressed, [blocker = m_inputBlocker] {
        if (blocker) blocker->SetActive(false);
    }));
}

void ObjectCustomisationScreen::OnBackPressed() {
    // Reported before the callback, which may replace this screen; no member is touched after it.
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(false);
    if (m_onComplete) m_onComplete();
}

// ---- Random unlock ----

void ObjectCustomisationScreen::CollectRandomUnlockButtons() {
    m_availableRandomUnlockButtons.clear();
    for (const auto& button : m_spawnedButtons) {
        // A destroyed button gives a null item and is left out.
        const auto& item = button ? button->CustomisationItemData() : nullptr;
        if (item && item->isRandomUnlock && !Manager().HasUnlocked(item->clientID))
            m_availableRandomUnlockButtons.push_back(button);
    }
    RefreshRandomUnlock();
}

void ObjectCustomisationScreen::RefreshRandomUnlock() {
    if (!m_objectCustomisationSettings || !m_objectCustomisationSettings->objectCustomisationSettings.useRandomUnlock)
        return;
    const ObjectCustomisationCategoryData* category = SelectedCategory();
    const auto price = category ? ObjectCustomisationManager::GetRandomUnlockPrice(*category) : std::nullopt;
    // A category without random-unlock prices has nothing to charge, so it offers no random unlock.
    const bool affordable = price && CosmeticsBank::CanAfford(*price);
    // The count must exceed the minimum, so with the template's 0 a single locked item is enough.
    // A button that is shown but not affordable stays visible and cannot be pressed.
    const bool shown = price && static_cast<int>(m_availableRandomUnlockButtons.size()) > m_minButtonsAvailable;
    if (m_unlockRandomText) m_unlockRandomText->SetText(price ? std::to_string(*price) : std::string());
    if (!m_unlockRandomButton) return;
    m_unlockRandomButton->SetInteractable(affordable);
    m_unlockRandomButton->gameObject()->SetActive(shown);
    if (shown && m_unlockRandomAnimatorHelper)
        m_unlockRandomAnimatorHelper->Play(affordable ? ANIM_RANDOM_IDLE : ANIM_RANDOM_DEACTIVATED);
}

void ObjectCustomisationScreen::UnlockRandomPressed() {
    const ObjectCustomisationCategoryData* category = SelectedCategory();
    const auto price = category ? ObjectCustomisationManager::GetRandomUnlockPrice(*category) : std::nullopt;
    // Checked again at the press. The price is then passed by value, so the roulette charges the
    // amount quoted here.
    if (!price || !CosmeticsBank::CanAfford(*price)) return;
    StartCoroutine(Roulette(*price));
}

engine::Routine ObjectCustomisationScreen::Roulette(int price) {
    // A copy, because the coroutine spans many frames and the member list is cleared whenever the
    // candidates are collected again.
    const std::vector<engine::Ref<ObjectCustomisationUIItem>> buttons = m_availableRandomUnlockButtons;
    if (buttons.empty()) co_return;
    if (m_inputBlocker) m_inputBlocker->SetActive(true);
    const int count = static_cast<int>(buttons.size());
    // The winner is settled before the first highlight; the loops below are only show.
    const int picked = ZRCore::Random::Range(0, count);
    for (int pass = 1; pass <= m_numberLoops; ++pass)
        for (int step = 0; step < count; ++step) {
            // Each pass starts at the winner and wraps round. With 4 buttons and picked = 2 the
            // order is 2, 3, 0, 1, so the last highlight falls just before the winner.
            if (const auto& button = buttons[static_cast<std::size_t>((picked + step) % count)])
                button->PlayRandomSelectionPickHint({});
            Zarrow::TriggerHaptics(ZRHaptics::Haptics::HapticType::LIGHT);
            // Each pass is slower than the last: 0.06, 0.12, then 0.18 s a step by default. Four
            // buttons take 4 x 0.36 = 1.44 s.
            co_await engine::WaitForSeconds{m_delayTime * static_cast<float>(pass)};
        }
    co_await engine::NextFrame{};
    // Puts every button back to its normal state before the winner's animation plays.
    for (const auto& button : buttons)
        if (button) button->Config();
    const engine::Ref<ObjectCustomisationUIItem> winner = buttons[static_cast<std::size_t>(picked)];
    if (!winner) co_return;
    // Runs when the animation ends, by which time the screen or the button may be gone. The Refs
    // detect that, and then nothing is charged or unlocked.
    winner->PlayRandomSelectionPicked([screen = engine::Ref<ObjectCustomisationScreen>(this), winner, price] {
        if (!screen || !winner) return;
        const auto& item = winner->CustomisationItemData();
        const std::string categoryId = item->Category() ? item->Category()->clientID : std::string();
        // The item is given only for money actually taken: the balance may have changed meanwhile.
        if (CosmeticsBank::Purchase(price, item->clientID)) {
            // The item takes on the price actually paid before the manager is given it.
            item->price = price;
            Manager().UnlockCustomisation(*item, true);
            BucketGameplaySubmodule::IncrementAndSetObjectCustomisationRandomUnlockIndex(categoryId, 1);
        }
        // Runs whether or not the purchase succeeded: it drops an item that is now unlocked and
        // refreshes the price and button before input is released.
        screen->CollectRandomUnlockButtons();
        if (screen->m_inputBlocker) screen->m_inputBlocker->SetActive(false);
    });
}

}  // namespace ZRGameplay
