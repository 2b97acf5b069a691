/*
 * Joins a character's authored identity with its animation in one component. The template builder
 * adds it beside an AnimatorHelper and calls Configure; after that, callers read the identity
 * through the accessors and drive the character through the play methods. Each play method only
 * picks a state name and forwards to the private Play, so they share one rule for callbacks.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/MediaAssets.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

// Forward declarations are enough here; code that calls through animatorHelper() must include the
// helper's own header.
class AnimatorHelper;
struct CharacterData;

// The driver character seated in a stopped car: the person's true and claimed name and age, the
// mug shot of the driver details, the head the camera looks at and the seatbelt a tank hides. It
// plays the character's named states; each play calls its callback once the state has played
// through (at once when the state cannot play, so no flow waits for it).
class CharacterController : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;
    // One of the play operations below.
    using PlayOperation = void (CharacterController::*)(Callback);

    // These strings have to match the states of the animator controller that CharacterTemplates
    // loads. The compiler cannot check that, so a rename must be made on both sides.
    static constexpr std::string_view ANIM_CHARACTER_SIT = "Character-Sit";
    static constexpr std::string_view ANIM_CHARACTER_SITLOOKAT = "Character-SitLookAt";
    static constexpr std::string_view ANIM_CHARACTER_FRIENDLY = "Character-Friendly";
    static constexpr std::string_view ANIM_CHARACTER_NEUTRAL = "Character-Neutral";
    static constexpr std::string_view ANIM_CHARACTER_BAD = "Character-Bad";
    static constexpr std::string_view ANIM_CHARACTER_HAPPYIDLE = "Character-HappyIdle";
    static constexpr std::string_view ANIM_CHARACTER_SITLOOKIDLE = "Character-SitLookIdle";
    static constexpr std::string_view ANIM_CHARACTER_NERVOUSIDLE = "Character-NervousIdle";
    static constexpr std::string_view ANIM_CHARACTER_ANGRYTICKET = "Character-AngryTicket";
    static constexpr std::string_view ANIM_CHARACTER_ARRESTED = "Character-Arrested";
    static constexpr std::string_view ANIM_CHARACTER_BRIBE = "Character-Bribe";
    static constexpr std::string_view ANIM_CHARACTER_BRIBEREJECTED = "Character-BribeRejected";
    static constexpr std::string_view ANIM_CHARACTER_BRIBEIDLE = "Character-BribeIdle";

    // The template's values.
    void Configure(const CharacterData& data, std::shared_ptr<const engine::Sprite> mugShot, engine::GameObject* head,
                   engine::GameObject* seatbelt);

    // Returns a reference to the member; a caller that needs the sprite for longer than this
    // component lives must copy the pointer, which shares ownership.
    [[nodiscard]] const std::shared_ptr<const engine::Sprite>& MugShot() const noexcept { return m_mugShot; }
    [[nodiscard]] engine::GameObject* head() const noexcept { return m_head.Get(); }
    // Comes from the record's characterName, not from its name field, which is the asset's id.
    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    [[nodiscard]] const std::string& IncorrectName() const noexcept { return m_incorrectName; }
    [[nodiscard]] int Age() const noexcept { return m_age; }
    [[nodiscard]] int IncorrectAge() const noexcept { return m_incorrectAge; }
    // Null when Awake found no helper, the same case in which Play calls back at once.
    [[nodiscard]] AnimatorHelper* animatorHelper() const noexcept { return m_animatorHelper.Get(); }

    // Only deactivates the object, and nothing in this class shows it again.
    void DisableSeatbelt();

    // These signatures must stay alike, since PlayOperation can point to any of them. The default
    // argument does not apply through such a pointer: there the caller has to pass a callback, if
    // only an empty one.
    void PlaySit(Callback onComplete = {}) { Play(ANIM_CHARACTER_SIT, std::move(onComplete)); }
    void PlaySitLookAt(Callback onComplete = {}) { Play(ANIM_CHARACTER_SITLOOKAT, std::move(onComplete)); }
    void PlayReactionFriendly(Callback onComplete = {}) { Play(ANIM_CHARACTER_FRIENDLY, std::move(onComplete)); }
    void PlayReactionNeutral(Callback onComplete = {}) { Play(ANIM_CHARACTER_NEUTRAL, std::move(onComplete)); }
    void PlayReactionBad(Callback onComplete = {}) { Play(ANIM_CHARACTER_BAD, std::move(onComplete)); }
    void PlayHappyLookAtIdle(Callback onComplete = {}) { Play(ANIM_CHARACTER_HAPPYIDLE, std::move(onComplete)); }
    void PlaySitLookIdle(Callback onComplete = {}) { Play(ANIM_CHARACTER_SITLOOKIDLE, std::move(onComplete)); }
    void PlayNervousLookAtIdle(Callback onComplete = {}) { Play(ANIM_CHARACTER_NERVOUSIDLE, std::move(onComplete)); }
    void PlayAngryTicket(Callback onComplete = {}) { Play(ANIM_CHARACTER_ANGRYTICKET, std::move(onComplete)); }
    void PlayArrested(Callback onComplete = {}) { Play(ANIM_CHARACTER_ARRESTED, std::move(onComplete)); }
    // The driver sits back while the car leaves.
    void PlayDriveOff(Callback onComplete = {}) { Play(ANIM_CHARACTER_SIT, std::move(onComplete)); }
    void PlayBribe(Callback onComplete = {}) { Play(ANIM_CHARACTER_BRIBE, std::move(onComplete)); }
    void PlayBribeRejected(Callback onComplete = {}) { Play(ANIM_CHARACTER_BRIBEREJECTED, std::move(onComplete)); }
    void PlayBribeIdle(Callback onComplete = {}) { Play(ANIM_CHARACTER_BRIBEIDLE, std::move(onComplete)); }

protected:
    void Awake() override;

private:
    // The callback goes to exactly one place: to the helper if there is one, otherwise it is
    // called before Play returns. Code placed after a play call may therefore run later than its
    // callback.
    void Play(std::string_view state, Callback onComplete);

    // Set in Awake and not by Configure, so it is null until Awake has run.
    engine::Ref<AnimatorHelper> m_animatorHelper;
    std::shared_ptr<const engine::Sprite> m_mugShot;
    engine::Ref<engine::GameObject> m_head;
    engine::Ref<engine::GameObject> m_seatbelt;
    // The true and the claimed values are kept side by side; nothing in this class chooses between
    // them.
    std::string m_name;
    std::string m_incorrectName;
    int m_age = 0;
    int m_incorrectAge = 0;
};
