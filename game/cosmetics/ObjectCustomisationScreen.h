#pragma once
// The cosmetics shop: one tab per category of the cosmetics manager and, for the selected tab, one
// button per item. When the backend settings enable it, a random unlock runs a roulette over the
// category's locked random-unlock items, charges the category's current random-unlock price and
// gives the picked item. Its back action reports the shop hidden and calls the opener's callback,
// which replaces the screen. Main thread only.

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "game/screens/CompletableScreen.h"
#include "kit/ObjectCustomisation/ObjectCustomisationCategoryData.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "sdk/services/UserInterface/Screen.h"

class AnimatorHelper;
namespace ZRFirebase {
class VornaGameSettings;
}

namespace ZRGameplay {

class ObjectCustomisationCategoryUIItem;
class ObjectCustomisationUIItem;

class ObjectCustomisationScreen : public ZRUserInterface::Screen, public CompletableScreen {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view ANIM_RANDOM_IDLE = "RandomButton-Idle";
    static constexpr std::string_view ANIM_RANDOM_DEACTIVATED = "RandomButton-Deactivated";

    struct Parts {
        engine::Transform* upgradeTabsRoot = nullptr;
        engine::Transform* upgradePanelsRoot = nullptr;
        engine::TemplateRef tabPrefab;
        engine::TemplateRef buttonPrefab;
        engine::GameObject* inputBlocker = nullptr;
        engine::ui::Text* unlockRandomText = nullptr;
        engine::ui::Button* unlockRandomButton = nullptr;
        engine::ui::Button* backButton = nullptr;  // runs the back action
        int minButtonsAvailable = 0;
    };

    // Template data.
    void SetParts(Parts parts);

    void SetOnComplete(Callback onComplete) override { m_onComplete = std::move(onComplete); }
    void OnBackPressed() override;
    void CategoryTabPressed(ObjectCustomisationCategoryUIItem* tab);
    void UnlockRandomPressed();

    [[nodiscard]] std::vector<ObjectCustomisationUIItem*> SpawnedButtons() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SpawnTabs();
    void SelectTab(ObjectCustomisationCategoryUIItem* tab);
    void BuildPanel(const std::shared_ptr<ObjectCustomisationCategoryData>& category);
    void CollectRandomUnlockButtons();
    void RefreshRandomUnlock();
    [[nodiscard]] const ObjectCustomisationCategoryData* SelectedCategory() const;
    void BlockInputAfterPress();
    engine::Routine Roulette(int price);

    engine::Ref<engine::Transform> m_upgradeTabsRoot;
    engine::Ref<engine::Transform> m_upgradePanelsRoot;
    engine::TemplateRef m_tabPrefab;
    engine::TemplateRef m_buttonPrefab;
    float m_blockInputForXAfterPressed = 0.75f;
    engine::Ref<engine::GameObject> m_inputBlocker;
    engine::Ref<engine::ui::Text> m_unlockRandomText;
    engine::Ref<engine::ui::Button> m_unlockRandomButton;
    int m_minButtonsAvailable = 0;
    int m_numberLoops = 3;
    float m_delayTime = 0.06f;
    engine::Ref<ObjectCustomisationCategoryUIItem> m_currentSelectedTab;
    std::vector<std::pair<const ObjectCustomisationCategoryData*, engine::Ref<ObjectCustomisationCategoryUIItem>>>
        m_spawnedTabs;
    std::vector<engine::Ref<ObjectCustomisationUIItem>> m_spawnedButtons;
    std::vector<engine::Ref<ObjectCustomisationUIItem>> m_availableRandomUnlockButtons;
    Callback m_onComplete;
    engine::Ref<AnimatorHelper> m_unlockRandomAnimatorHelper;
    std::shared_ptr<ZRFirebase::VornaGameSettings> m_objectCustomisationSettings;
    engine::Coroutine m_inputBlock;

    ZRCore::Subscription m_moneyValueChanged;
    ZRCore::Subscription m_buttonPressed;
    ZRCore::Subscription m_randomClicked;
    engine::Ref<engine::ui::Button> m_backButton;
    ZRCore::Subscription m_backClicked;
};

}  // namespace ZRGameplay
