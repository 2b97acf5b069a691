#pragma once
// Asks the player once per install, after enough plays, to rate the game: through the store's own
// review flow, or the SDK's five-star pop-up, as the core settings' rating area says. An updated
// install is never asked. The ask counts as made, and is saved at once, as soon as it is tried,
// whatever then becomes of the pop-up or the store's flow. Main thread only.

#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

namespace ZRRating::Rating {

class RatingsManager {
public:
    // The boot scene's rating assets.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        // The pop-up template; none when it is not set.
        [[nodiscard]] virtual engine::TemplateRef GetRatingPrefabObject() const = 0;

    protected:
        IDelegate() = default;
        IDelegate(const IDelegate&) = default;
        IDelegate& operator=(const IDelegate&) = default;
    };

    // del may be null: the pop-up then has no template.
    void Initialise(const IDelegate* del) noexcept { m_delegate = del; }
    // Asks when the rules allow, each rule's value logged.
    void TryShowRatingsPopUp();

private:
    // The store's review flow, on the persistent routine host.
    static engine::Routine ShowAndroidReviewPopUp();
    static void MarkShown();
    void ShowRatePopUp() const;

    const IDelegate* m_delegate = nullptr;
};

}  // namespace ZRRating::Rating
