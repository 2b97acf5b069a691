/*
 * Runs the licence check: the card rises, the player marks what does not match, and an approval or
 * an arrest is judged. Start chooses the entries for the level and enters StartMinigame, which
 * reads the stored car's driver, fills the card and sends the line he speaks. Marking opens when
 * the SUSPICIOUS choice sets m_canPaint; Update then takes each stroke from press through Mark to
 * EndStroke, which keeps it or has it undone. The texture's stored states are the undo history all
 * of this shares, and Verdict closes marking and clears them.
 */
#include "game/modes/licence/PassportCheckMinigame.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "game/analytics/LicenseAnalytics.h"
#include "game/audio/AudioPlayer.h"
#include "game/common/FlavorTextType.h"
#include "game/config/DesignSettings.h"
#include "game/config/Layers.h"
#include "game/events/GameplayEvents.h"
#include "game/extensions/ListExtensions.h"
#include "game/facade/ZRInput.h"
#include "game/facade/Zarrow.h"
#include "game/modes/licence/PassportItemComponent.h"
#include "game/patrol/Car.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/drivers/CharacterData.h"
#include "game/patrol/drivers/CharacterManager.h"
#include "game/patrol/drivers/Driver.h"
#include "game/save/BucketGameplay.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/maths/Random.h"
#include "platform/engine/maths/VectorMath.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/vendors/paint/PaintableTexture.h"
#include "platform/vendors/paint/ScreenPainter.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/services/Audio/AudioSoundList.h"
#include "sdk/settings/GameSettingsEvents.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

using engine::Vector3;
using Channels = AudioPlayer::Channels;

bool Contains(const std::vector<PassportItem>& items, PassportItem item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

int CurrentYear() {
    // The count of milliseconds is read as UTC, so the year changes at midnight UTC and not at the
    // player's local midnight.
    const auto now = std::chrono::sys_time<std::chrono::milliseconds>(
        std::chrono::milliseconds(ZRCore::Utils::TimeUtils::GetEpochTimeMills()));
    return static_cast<int>(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(now)).year());
}

// The design values, or their defaults where the asset is missing.
const DesignSettings& Design() {
    struct Defaults : DesignSettings {};
    static const Defaults defaults;
    const std::shared_ptr<DesignSettings> loaded = DesignSettings::Instance();
    if (loaded) return *loaded;
    return defaults;
}

std::string Red(const std::string& text) { return "<color=red>" + text + "</color>"; }

void SetText(const engine::Ref<engine::TextMesh>& field, std::string text) {
    if (engine::TextMesh* mesh = field.Get()) mesh->SetText(std::move(text));
}

}  // namespace

// --- Set-up --------------------------------------------------------------------------------------

void PassportCheckMinigame::SetParts(const Parts& parts) {
    m_passportCheckData = parts.data;
    m_pen = parts.pen;
    m_returnTransform = parts.returnTransform;
    m_screenTransform = parts.screenTransform;
    m_hitScreen = parts.hitScreen;
    m_paintableTexture = parts.paintableTexture;
    m_passportAnimator = parts.passportAnimator;
    // The order must be that of the PassportItem enum, because ChooseItemsToShow uses an item's
    // value as its index. assign replaces an earlier list instead of adding to it.
    m_passportItems.assign(parts.passportItems.begin(), parts.passportItems.end());
    m_name = parts.name;
    m_expiryYear = parts.expiryYear;
    m_age = parts.age;
    m_photo = parts.photo;
}

void PassportCheckMinigame::Awake() {
    // Approval is right only when there is driver data and its list of bad items is empty. Without
    // data it counts as wrong.
    m_subscriptions.push_back(GameplayEvents::ApproveButtonPressed().Subscribe(
        [this] { Verdict(m_currentCharacterData && m_currentCharacterData->licenseBadItems.empty(), "LET_GO"); }));
    // The screen stores the first-check flag just before it raises the arrest, so the flag read
    // then would make every arrest right; the first check is the one set up without the flag.
    m_subscriptions.push_back(GameplayEvents::ArrestButtonPressed().Subscribe([this] {
        Verdict(m_firstCheck || (m_currentCharacterData && !m_currentCharacterData->licenseBadItems.empty()), "ARREST");
    }));
    // The play mode that raised the choice is not looked at: a SUSPICIOUS press from the
    // interrogation screen opens marking too.
    m_subscriptions.push_back(GameplayEvents::UIButtonPressEvent().Subscribe([this](PlayerChoice type, ::MinigameType) {
        if (type == PlayerChoice::SUSPICIOUS) m_canPaint = true;
    }));
    m_subscriptions.push_back(
        ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { UpdateGameSettings(); }));
    // One finger marks; the patrol's two fingers come back with the next play mode.
    m_multiTouchWasEnabled = engine::Input::multiTouchEnabled();
    engine::Input::SetMultiTouchEnabled(false);
}

void PassportCheckMinigame::OnDestroy() {
    // The handlers hold a plain this, so they go before the base's teardown.
    m_subscriptions.clear();
    engine::Input::SetMultiTouchEnabled(m_multiTouchWasEnabled);
    Minigame::OnDestroy();
}

void PassportCheckMinigame::Start() {
    Minigame::Start();
    if (vendors::paint::PaintableTexture* texture = m_paintableTexture.Get()) {
        // Found through the texture, so without a texture there is no surface to hide or show and
        // ShowPaintSurface does nothing.
        m_invisiblePassportRenderer = texture->GetComponent<engine::Renderer>();
        texture->StoreState();
    }
    // Stays hidden until the card's intro has ended, when OnPassportUp shows it.
    ShowPaintSurface(false);
    if (vendors::paint::ScreenPainter* painter = m_hitScreen.Get()) painter->SetEnabled(false);
    const int level = ZRCore::Umbrella::GameCoreAccess::CurrentLevel();
    m_useFTUE = level == 0;
    ChooseItemsToShow(level);
    // The settings event reports later updates only, so the current value is read once here.
    UpdateGameSettings();
    PlaceBeforeCamera();
    StartMinigame();
}

void PassportCheckMinigame::ChooseItemsToShow(int level) {
    if (!m_passportCheckData) return;
    const auto& structs = m_passportCheckData->passportCheckStructs;
    // Every matching range is taken in turn, so that the last one wins.
    for (std::size_t i = 0; i < structs.size(); ++i) {
        // With ranges 1 to 5 and 5 to 9, level 5 passes both tests and the second list replaces
        // the first.
        if (structs[i].minLevel > level || level > structs[i].maxLevel) continue;
        m_currentStructPosition = static_cast<int>(i);
        m_itemsToShow = structs[i].shownItems;
    }
    // Entries are switched on only after the loop has settled, so a list that was overruled shows
    // nothing. An item beyond the known entries is skipped.
    for (const PassportItem item : m_itemsToShow) {
        const auto index = static_cast<std::size_t>(item);
        if (index >= m_passportItems.size()) continue;
        if (engine::GameObject* object = m_passportItems[index].Get()) object->SetActive(true);
    }
}

void PassportCheckMinigame::UpdateGameSettings() {
    // Without settings the sensitivity keeps its previous value.
    if (const auto settings = Zarrow::GetGameSettings())
        m_markerSensitivity = settings->halvornGameSettings.licenseCheckSettings.markerMovementSensitivity;
}

void PassportCheckMinigame::PlaceBeforeCamera() {
    const engine::Camera* camera = engine::Camera::main();
    const AnimatorHelper* animator = m_passportAnimator.Get();
    if (!camera || !animator) return;
    engine::Transform* card = animator->transform();
    const engine::Transform* eye = camera->transform();
    card->SetPositionAndRotation(eye->position(), eye->rotation());
    // The card has just taken the camera's own rotation and would face away with it, so it is
    // turned half round to face the player.
    card->Rotate(Vector3(0.0f, 180.0f, 0.0f));
    // Uses the camera's forward, since the card's own now points back at the camera. The distance
    // runs along the view, while the drop runs down the world's axis.
    card->SetPosition(card->position() + eye->forward() * CARD_DISTANCE + engine::VectorMath::Down() * CARD_DROP);
}

void PassportCheckMinigame::StartMinigame() {
    const Car* car = HandOverManager::Exist() ? HandOverManager::Instance()->StoredCar() : nullptr;
    // Two sources describe the driver: this data holds what is wrong with his licence, while
    // m_driverCharacter below leads to his name, age and photo.
    m_currentCharacterData = car ? car->driverData() : nullptr;
    const Driver* driver = car ? car->CarDriver() : nullptr;
    m_driverCharacter = driver ? driver->Character() : nullptr;
    if (vendors::paint::PaintableTexture* texture = m_paintableTexture.Get()) texture->StoreState();
    m_gameStarted = true;
    ShowNormalPassport();
    if (vendors::paint::ScreenPainter* painter = m_hitScreen.Get())
        painter->SetCamera(engine::Ref<engine::Component>(engine::Camera::main()));
    // Added once and then reused, so starting again does not pile up components.
    if (!m_analytics) m_analytics = gameObject()->AddComponent<LicenseAnalytics>();
    m_analytics->SetDriverName(m_currentCharacterData ? m_currentCharacterData->name : std::string());
}

// The card is filled before it rises, so the player does not see old texts during the intro.
void PassportCheckMinigame::ShowNormalPassport() {
    SetupPassportAndShow();
    PlayNormalPassportUp();
}

// The fallback is false, so a save without the flag counts as a first check.
bool PassportCheckMinigame::SeenLicenseFtue() { return BucketGameplay::GetSeenLicenseFtue(false); }

bool PassportCheckMinigame::IsBad(PassportItem item) const {
    return m_currentCharacterData && Contains(m_currentCharacterData->licenseBadItems, item);
}

std::shared_ptr<CharacterData> PassportCheckMinigame::DrawImpostor() const {
    CharacterManager* characters = CharacterManager::Instance();
    engine::TemplateRef impostor;
    // Draws until it gets somebody other than the driver, but at most IMPOSTOR_DRAWS times, so a
    // pool holding only the driver cannot loop forever. The last draw is then kept, so the result
    // may be the driver himself, or null if nothing was drawn.
    for (int draw = 0; draw < IMPOSTOR_DRAWS && (!impostor || impostor == m_driverCharacter); ++draw)
        impostor = characters->GetRandomChar();
    return impostor ? engine::Resources::Load<CharacterData>(impostor->Path()) : nullptr;
}

void PassportCheckMinigame::SetupPassportAndShow() {
    for (const auto& object : m_passportItems)
        if (engine::GameObject* item = object.Get())
            if (auto* passportItem = item->GetComponent<PassportItemComponent>()) passportItem->Reset();
    const std::shared_ptr<CharacterData> driver =
        m_driverCharacter ? engine::Resources::Load<CharacterData>(m_driverCharacter->Path()) : nullptr;
    // Stands in for a driver who could not be loaded, so the functions below can take a reference
    // and need no null test.
    const CharacterData unknown;
    const CharacterData& character = driver ? *driver : unknown;
    SetUpPassportInfo(character);
    // This copy is what Mark compares strokes with, so it can differ from the driver's own list,
    // as it does in the first check.
    m_characterWrongItems =
        m_currentCharacterData ? m_currentCharacterData->licenseBadItems : std::vector<PassportItem>{};
    // Until the first check has ended in an arrest, the forged name is the one thing to find.
    m_firstCheck = !SeenLicenseFtue();
    // Replaces the whole list: the driver's own bad items do not count as finds in the first
    // check.
    if (m_firstCheck) m_characterWrongItems = {PassportItem::NAME};
    GameplayEvents::SendNewLicenseSet(SpokenIntroduction(character));
}

void PassportCheckMinigame::SetUpPassportInfo(const CharacterData& driver) {
    const std::shared_ptr<CharacterData> impostor = DrawImpostor();
    // In the first check the card itself carries another person's name. Afterwards it shows the
    // true one, and a false name or age is heard in the spoken line instead.
    SetText(m_name, SeenLicenseFtue() || !impostor ? driver.characterName : impostor->characterName);
    SetText(m_age, std::to_string(driver.age));
    if (engine::SpriteRenderer* photo = m_photo.Get())
        photo->SetSprite(IsBad(PassportItem::PHOTO) && impostor ? impostor->mugShot.Get() : driver.mugShot.Get());
    const int years = ZRCore::Random::Range(1, 10);
    // The draw is subtracted for a bad year and added for a good one: in the year 2000, a draw of
    // 3 prints 1997 or 2003.
    SetText(m_expiryYear, std::to_string(IsBad(PassportItem::YEAR) ? CurrentYear() - years : CurrentYear() + years));
    ClearPaints();
}

std::string PassportCheckMinigame::SpokenIntroduction(const CharacterData& driver) {
    std::vector<std::string> keys =
        m_currentCharacterData ? m_currentCharacterData->licenseIntroOverride.introKeys : std::vector<std::string>{};
    // A driver without introductions of his own speaks one of the level's.
    if (keys.empty() && m_passportCheckData && !m_passportCheckData->passportIntros.empty())
        keys = ListExtensions::GetRandom(m_passportCheckData->passportIntros).introKeys;
    if (keys.empty()) return {};
    const std::string key = ListExtensions::GetRandom(keys);
    // Spent by the first line that is actually spoken, because the return above leaves the flag
    // set. That line uses the false name and age in red, whatever the driver's bad items are.
    if (m_useFTUE) {
        m_useFTUE = false;
        return Zarrow::GetLocalisedText(key, Red(driver.incorrectName), Red(std::to_string(driver.incorrectAge)));
    }
    // The mismatch lies between speech and card: with AGE bad, a true age of 30 and a false one of
    // 45, he says 45 while the card prints 30.
    return Zarrow::GetLocalisedText(key, IsBad(PassportItem::NAME) ? driver.incorrectName : driver.characterName,
                                    IsBad(PassportItem::AGE) ? driver.incorrectAge : driver.age);
}

void PassportCheckMinigame::PlayNormalPassportUp() {
    AnimatorHelper* animator = m_passportAnimator.Get();
    if (!animator) {
        OnPassportUp();
        return;
    }
    // The animation may outlast this object, so the callback holds a Ref and tests it first.
    animator->Play(ANIM_DRIVERLICENSE_INTRO, [self = engine::Ref<PassportCheckMinigame>(this)] {
        if (PassportCheckMinigame* alive = self.Get()) alive->OnPassportUp();
    });
}

void PassportCheckMinigame::OnPassportUp() {
    // Cleared while the surface is still hidden, so leftover strokes do not show when it appears.
    ClearPaints();
    GameplayEvents::SendPassportAnimationFinished();
    ShowPaintSurface(true);
}

// --- Marking -------------------------------------------------------------------------------------

void PassportCheckMinigame::Update() {
    if (!m_gameStarted) return;
    vendors::paint::PaintableTexture* texture = m_paintableTexture.Get();
    // Marking needs room for another stored state, because a correct mark is kept by storing one.
    // When the limit is reached, or there is no texture, marking is switched off.
    if (texture && texture->storedStateCount() < texture->stateLimit()) {
        if (m_canPaint && engine::Input::GetMouseButtonDown(0)) {
            if (m_buttonPressed) {
                // A release that was never seen: the half-made stroke goes with every other.
                vendors::paint::PaintableTexture::UndoAll();
            } else {
                m_haptics = StartCoroutine(Haptics());
                m_buttonPressed = true;
                if (vendors::paint::ScreenPainter* painter = m_hitScreen.Get()) painter->SetEnabled(true);
            }
        }
        if (m_canPaint && ZRInput::GetMouseButton(0)) Mark();
    } else {
        m_canPaint = false;
    }
    // Tested outside the branch above, so that a stroke begun before marking was switched off, by
    // a verdict for instance, is still closed and its sound and haptics stop.
    if (m_buttonPressed && ZRInput::GetMouseButtonUp(0)) EndStroke();
    if (!m_buttonPressed) ReturnPen();
}

void PassportCheckMinigame::Mark() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    // Only colliders on the passport layer are considered. A miss leaves the pen and the stroke's
    // flags as they are, so sliding off the entries does not cancel an earlier hit.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit,
                                  engine::Mathf::Infinity, engine::LayerMask::GetMask(Layers::PASSPORT)))
        return;
    // Mark runs in each frame of a drag; the flag makes the loop start once per stroke instead of
    // restarting every frame.
    if (!m_audioPlaying)
        if (const ZRAudio::AudioSoundList* sounds = AudioPlayer::SoundList()) {
            AudioPlayer::PlayClip(sounds->markerLoop, Channels::CHANNEL_SFX2, true);
            m_audioPlaying = true;
        }
    // Moves the pen by a share of the remaining distance: a 0.02 second frame at sensitivity 10
    // covers a fifth of it. The clamp keeps a long frame from overshooting the point.
    if (engine::Transform* pen = m_pen.Get())
        pen->SetPosition(engine::VectorMath::Lerp(
            pen->position(), hit.point, engine::Mathf::Clamp01(engine::Time::deltaTime() * m_markerSensitivity)));
    auto* item = hit.collider ? hit.collider->GetComponent<PassportItemComponent>() : nullptr;
    // Once set, the flag holds until the release, so a stroke that crosses one wrong entry counts
    // as a find even if it also crosses correct ones.
    if (item && Contains(m_characterWrongItems, item->passportItem())) {
        m_wrongInfo = true;
        item->Found();
    }
    m_touchedLicence = true;
}

void PassportCheckMinigame::EndStroke() {
    if (vendors::paint::ScreenPainter* painter = m_hitScreen.Get()) painter->SetEnabled(false);
    StopCoroutine(m_haptics);
    // A stroke ends in one of three ways: it met a wrong entry and is stored, it met only correct
    // ones and is undone a frame later, or it met none and brings no feedback.
    if (m_wrongInfo) {
        if (vendors::paint::PaintableTexture* texture = m_paintableTexture.Get()) texture->StoreState();
        GameplayEvents::SendWrongInformationFoundEvent();
        if (m_passportCheckData)
            GameplayEvents::SendShowFlavorEvent(m_passportCheckData->wrongInformationFlavorTextData.Get().get(),
                                                FlavorTextType::GOOD);
        m_wrongInfo = false;
    } else if (m_touchedLicence) {
        StartCoroutine(ClearLastDrawing());
    }
    m_buttonPressed = false;
    m_touchedLicence = false;
    if (m_audioPlaying) {
        Zarrow::StopSFX(static_cast<int>(Channels::CHANNEL_SFX2));
        m_audioPlaying = false;
    }
}

engine::Routine PassportCheckMinigame::ClearLastDrawing() {
    co_await engine::NextFrame{};
    // Runs after EndStroke has reset its flags. Undoing first and storing afterwards makes the
    // surface without the failed stroke the newest state.
    if (vendors::paint::PaintableTexture* texture = m_paintableTexture.Get()) {
        texture->Undo();
        texture->StoreState();
    }
    // A verdict may have fallen in the meantime and switched marking off; the player then gets no
    // message about the failed stroke.
    if (m_canPaint) GameplayEvents::SendNoInformationFoundEvent();
}

void PassportCheckMinigame::ReturnPen() {
    engine::Transform* pen = m_pen.Get();
    // The pen waits beside the card while marking is allowed and goes back to its rest otherwise.
    const engine::Transform* anchor = m_canPaint ? m_screenTransform.Get() : m_returnTransform.Get();
    if (!pen || !anchor) return;
    // Covers a share of what is left, so the pen slows as it arrives: at return speed 5, a 0.02
    // second frame covers a tenth.
    pen->SetPosition(engine::VectorMath::Slerp(
        pen->position(), anchor->position(), engine::Mathf::Clamp01(engine::Time::deltaTime() * Design().returnSpeed)));
}

engine::Routine PassportCheckMinigame::Haptics() {
    const float interval = Design().drawingHapticsEverySeconds;
    // Has no end of its own: EndStroke must stop it through m_haptics. The first pulse comes at
    // once, and the interval is read once per stroke.
    while (true) {
        Zarrow::TriggerHaptics(Zarrow::HapticType::LIGHT);
        co_await engine::WaitForSeconds{interval};
    }
}

void PassportCheckMinigame::ClearPaints() {
    vendors::paint::PaintableTexture* texture = m_paintableTexture.Get();
    if (!texture) return;
    // Undoes one step more than the number of stored states, so that strokes made since the last
    // store go too: with 2 states it undoes 3 times. The count is read before the loop, because
    // undoing may change it. The clean surface is then stored as the new base.
    for (int undo = texture->storedStateCount() + 1; undo > 0; --undo) texture->Undo();
    texture->ClearStates();
    texture->StoreState();
}

void PassportCheckMinigame::ShowPaintSurface(bool shown) {
    if (engine::Renderer* renderer = m_invisiblePassportRenderer.Get()) renderer->SetEnabled(shown);
}

// --- Verdicts ------------------------------------------------------------------------------------

void PassportCheckMinigame::Verdict(bool correct, std::string choice) {
    // Comes first, because the flag also steers other steps: the pen heads for its rest, and a
    // pending ClearLastDrawing stays silent.
    m_canPaint = false;
    if (m_passportCheckData)
        GameplayEvents::SendShowFlavorEvent(
            (correct ? m_passportCheckData->goodFlavorTextData : m_passportCheckData->badFlavorTextData).Get().get(),
            correct ? FlavorTextType::GOOD : FlavorTextType::BAD);
    // The verdict can fall in the middle of a stroke, so the painter is stopped before the surface
    // is cleared; otherwise it could draw on it again.
    if (vendors::paint::ScreenPainter* painter = m_hitScreen.Get()) painter->SetEnabled(false);
    ClearPaints();
    ShowPaintSurface(false);
    if (AnimatorHelper* animator = m_passportAnimator.Get()) animator->Play(ANIM_DRIVERLICENSE_OUTRO);
    if (LicenseAnalytics* analytics = m_analytics.Get()) analytics->Send(correct, std::move(choice));
}
