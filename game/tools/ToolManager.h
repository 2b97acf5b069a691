#pragma once
// The officer's tools, unlocked step by step: the starting tools before the first frame, then on
// each completed level those that the backend tool list assigns to a level up to it. Every new
// unlock at a level shows its pop-up; the level-complete flow goes on once the player has closed
// all of them. The unlocked ids are kept, in unlock order and each once, in the gameplay bucket
// under "tools_unlocked". Main thread only.

#include <climits>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/tools/ToolScriptable.h"
#include "platform/engine/Resources.h"
#include "sdk/base/Utils/MonoSingleton.h"

class ToolManager : public ZRCore::Utils::MonoSingleton<ToolManager> {
public:
    using Tool = engine::ResourcePtr<ToolScriptable>;
    // Opens the pop-up that presents a newly unlocked tool, which runs onClosed once when it
    // closes; false when it could not open. The pop-up registers it, as the tools do not name it.
    using UnlockPopUpOpener = bool (*)(const Tool& tool, std::function<void()> onClosed);

    // The tools as the tool list and the saved unlocks name them.
    static constexpr std::string_view PURSUIT = "Pursuit";
    static constexpr std::string_view ARREST = "Arrest";
    static constexpr std::string_view RAM = "Ram";
    static constexpr std::string_view PA = "PA";

    // The level of a tool that no backend record names: it never unlocks through levels.
    static constexpr int NEVER_UNLOCKED = INT_MAX;

    // Whether the saved unlocks hold the tool; needs no instance, as it reads the save alone.
    [[nodiscard]] static bool HasToolUnlocked(std::string_view toolType);
    // Adds the tool to the saved unlocks; true when it was not there before. A new unlock with
    // showPopUp opens the tool's pop-up.
    bool Unlock(const Tool& toolType, bool showPopUp);
    // Unlocks every tool due at levelIndex, then runs onComplete once every pop-up that opened has
    // completed, or at once when none opened.
    void TryUnlockTool(int levelIndex, const std::function<void()>& onComplete);
    // Replaces the opener that Unlock uses; without one no pop-up opens.
    static void SetUnlockPopUpOpener(UnlockPopUpOpener opener) noexcept { s_openUnlockPopUp = opener; }
    // The level index from which the backend tool list unlocks the tool.
    [[nodiscard]] static int LevelUnlocked(std::string_view tool);
    // The first known tool of that id, or null.
    [[nodiscard]] Tool GetToolDataFromClientID(std::string_view clientID) const;

    // Scene settings: every tool of the game, and those unlocked before the first level.
    void SetTools(std::vector<Tool> tools) { m_tools = std::move(tools); }
    void SetUnlockedFromTheStart(std::vector<Tool> tools) { m_unlockedFromTheStart = std::move(tools); }

protected:
    void Start() override;

private:
    void PopupComplete();
    void RunCompleteFlow();

    static inline UnlockPopUpOpener s_openUnlockPopUp = nullptr;

    std::vector<Tool> m_tools;
    std::vector<Tool> m_unlockedFromTheStart;
    std::function<void()> m_onCompleteFlow;
    int m_popupsWaitingFor = 0;
};
