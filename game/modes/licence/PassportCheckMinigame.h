#pragma once
// The driving-licence check over the interrogation: the stopped driver's licence card flies up in
// front of the camera while the driver states a name and age. After the suspicious press the
// marker may draw on the card: a stroke that touched a wrong entry stays and marks it, any other
// stroke over the card is taken back a frame after the release. The verdicts (approve, arrest)
// come from the interrogation screen; this play mode answers with the feedback text and puts the
// card away, and the interrogation carries the decision out.
//
// Index: set-up (Start, StartMinigame, the card's texts); marking (Update); verdicts. Main thread
// only.

#include <memory>
#include <string>
#include <vector>

#include "game/common/PassportItem.h"
#include "game/modes/Minigame.h"
#include "game/modes/licence/PassportCheckData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

namespace engine {
class GameObject;
class Renderer;
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine
namespace vendors::paint {
class PaintableTexture;
class ScreenPainter;
}  // namespace vendors::paint
class AnimatorHelper;
struct CharacterData;
struct DriverData;

class LicenseAnalytics;

class PassportCheckMinigame : public Minigame {
public:
    static constexpr const char* ANIM_DRIVERLICENSE_INTRO = "DriverLicense-Intro";
    static constexpr const char* ANIM_DRIVERLICENSE_OUTRO = "DriverLicense-Outro";
    // Where the card sits before the camera: along its forward, and below it.
    static constexpr float CARD_DISTANCE = 2.0f;
    static constexpr float CARD_DROP = 0.4f;
    // Draws of an impostor that may still give the driver's own character, so that a character
    // list of one cannot hang the check.
    static constexpr int IMPOSTOR_DRAWS = 32;

    // Scene settings.
    struct Parts {
        std::shared_ptr<const PassportCheckData> data;
        engine::Transform* pen = nullptr;
        engine::Transform* returnTransform = nullptr;  // the pen's rest
        engine::Transform* screenTransform = nullptr;  // the pen ready to mark
        vendors::paint::ScreenPainter* hitScreen = nullptr;
        vendors::paint::PaintableTexture* paintableTexture = nullptr;
        AnimatorHelper* passportAnimator = nullptr;
        std::vector<engine::GameObject*> passportItems;  // index i shows PassportItem i
        engine::TextMesh* name = nullptr;
        engine::TextMesh* expiryYear = nullptr;
        engine::TextMesh* age = nullptr;
        engine::SpriteRenderer* photo = nullptr;
    };
    void SetParts(const Parts& parts);

    void StartMinigame() override;
    void UpdateGameSettings();
    // Bound to the card's animation: the marker may draw.
    void EnableMarker() noexcept { m_canPaint = true; }
    void ShowNormalPassport();

    [[nodiscard]] const std::vector<PassportItem>& CharacterWrongItems() const noexcept {
        return m_characterWrongItems;
    }
    [[nodiscard]] const std::vector<PassportItem>& ItemsToShow() const noexcept { return m_itemsToShow; }
    [[nodiscard]] bool CanPaint() const noexcept { return m_canPaint; }
    [[nodiscard]] int CurrentStructPosition() const noexcept { return m_currentStructPosition; }

protected:
    void Awake() override;
    // The registration step and the card's set-up; the check starts at once.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ChooseItemsToShow(int level);
    void PlaceBeforeCamera();
    void SetupPassportAndShow();
    void SetUpPassportInfo(const CharacterData& driver);
    [[nodiscard]] std::string SpokenIntroduction(const CharacterData& driver);
    void PlayNormalPassportUp();
    void OnPassportUp();
    void Mark();
    void EndStroke();
    void ReturnPen();
    void ClearPaints();
    engine::Routine ClearLastDrawing();
    engine::Routine Haptics();
    // choice: the decision's name as the licence analytics reports it.
    void Verdict(bool correct, std::string choice);
    void ShowPaintSurface(bool shown);
    [[nodiscard]] bool IsBad(PassportItem item) const;
    [[nodiscard]] std::shared_ptr<CharacterData> DrawImpostor() const;
    [[nodiscard]] static bool SeenLicenseFtue();

    std::shared_ptr<const PassportCheckData> m_passportCheckData;
    engine::Ref<engine::Transform> m_pen;
    engine::Ref<engine::Transform> m_returnTransform;
    engine::Ref<engine::Transform> m_screenTransform;
    engine::Ref<vendors::paint::ScreenPainter> m_hitScreen;
    engine::Ref<vendors::paint::PaintableTexture> m_paintableTexture;
    engine::Ref<AnimatorHelper> m_passportAnimator;
    std::vector<engine::Ref<engine::GameObject>> m_passportItems;
    engine::Ref<engine::TextMesh> m_name;
    engine::Ref<engine::TextMesh> m_expiryYear;
    engine::Ref<engine::TextMesh> m_age;
    engine::Ref<engine::SpriteRenderer> m_photo;
    bool m_buttonPressed = false;
    std::shared_ptr<DriverData> m_currentCharacterData;
    engine::TemplateRef m_driverCharacter;  // the stored driver's character template
    engine::Ref<engine::Renderer> m_invisiblePassportRenderer;
    bool m_wrongInfo = false;
    bool m_touchedLicence = false;
    std::vector<PassportItem> m_characterWrongItems;
    bool m_gameStarted = false;
    std::vector<PassportItem> m_itemsToShow;
    bool m_canPaint = false;
    int m_currentStructPosition = -1;
    bool m_useFTUE = false;
    engine::Ref<LicenseAnalytics> m_analytics;
    bool m_firstCheck = false;  // set up before any check had ended in an arrest
    bool m_audioPlaying = false;
    float m_markerSensitivity = 0.0f;
    bool m_multiTouchWasEnabled = true;
    engine::Coroutine m_haptics;
    std::vector<ZRCore::Subscription> m_subscriptions;
};
