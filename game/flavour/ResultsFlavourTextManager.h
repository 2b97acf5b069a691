#pragma once
// The level's decisions as the results screen grades them: each recorded decision counts, and adds
// its points by how well it fits the worst crime of the driver handed over for it; the share of the
// best possible score chooses the level's result entry. The entries and the points are content,
// read from RESULTS_FLAVOUR_TEXTS when the manager is first accessed. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "game/common/PlayerChoice.h"
#include "platform/engine/MediaAssets.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"
#include "sdk/base/Utils/MonoSingleton.h"

class Driver;

class ResultsFlavourTextManager : public ZRCore::Utils::MonoSingleton<ResultsFlavourTextManager> {
public:
    static constexpr std::string_view RESULTS_FLAVOUR_TEXTS = "Configs/ResultsFlavourTexts";

    // One result: its texts and emoji, for a share of the best score up to maxValue.
    struct FlavourTextStruct {
        std::vector<std::string> localisationKeys;
        engine::ResourceRef<engine::Sprite> emoji;
        float maxValue = 0.0f;
        std::string analyticsString;

        ZR_FIELDS(localisationKeys, emoji, maxValue, analyticsString)
    };

    // The entries in ascending order of maxValue, and the points of a decision.
    struct ResultsFlavourTexts {
        std::vector<FlavourTextStruct> m_flavourText;
        float m_goodDecision = 2.0f;
        float m_neutralDecision = 1.0f;
        float m_badDecision = 0.0f;

        ZR_FIELDS(m_flavourText, m_goodDecision, m_neutralDecision, m_badDecision)
    };

    // The driver of the car handed over, or null. The patrol, which holds that car, registers it.
    using HandedOverDriver = const Driver* (*)();
    static void SetHandedOverDriver(HandedOverDriver source) noexcept { s_handedOverDriver = source; }

    void ClearDecisions() noexcept;
    // A passed story stage counts as a good decision.
    void CompletedPoliceStoryStage() noexcept;
    // Graded against the worst crime of the driver of the car stored for hand-over (none counts as
    // good); a bribe always gets the good points, and a choice that grades nothing only counts.
    void RecordDecision(PlayerChoice choice);
    // The first entry whose maxValue reaches the share of the best score; an empty entry when none
    // does or no decision has been recorded.
    [[nodiscard]] FlavourTextStruct GetFlavourTextStructForResult() const;

    [[nodiscard]] int AmountOfDecisions() const noexcept { return m_amountOfDecisions; }
    [[nodiscard]] float CurrentScore() const noexcept { return m_currentScore; }

protected:
    void Init() override;

private:
    [[nodiscard]] static const Driver* HandedOverDriverOrNull() {
        return s_handedOverDriver ? s_handedOverDriver() : nullptr;
    }

    static inline HandedOverDriver s_handedOverDriver = nullptr;

    ResultsFlavourTexts m_texts;
    int m_amountOfDecisions = 0;
    float m_currentScore = 0.0f;
};
