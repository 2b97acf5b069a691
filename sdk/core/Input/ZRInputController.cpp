/*
 * Update rebuilds three flag lists from the frame's touches, and the getters read them through
 * ReadFlag, which holds back the answer while an ad or a listed pop-up stops input. Touches are
 * followed even while input is held back, so a finger still down reads as pressed again once the
 * stop ends. An index is at any time either in the pool or mapped to one finger id. Initialise has
 * to run first: until then the lists are empty and each flag query is logged as invalid.
 */
#include "sdk/core/Input/ZRInputController.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <typeinfo>

#include "platform/engine/Input.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/Interface/CoreInputInterface.h"
#include "sdk/core/UI/PopUpBase.h"

namespace ZRCore::Input {

using Debugging::Debugger;

void ZRInputController::Initialise(const Interface::CoreInputInterface& inputInterface) {
    int maxFingerCount = inputInterface.GetMaxFingerCount();
    if (maxFingerCount < 0) {
        Debugger::Error("ZRInputController - max finger count " + std::to_string(maxFingerCount) +
                        " is negative; no finger is followed");
        maxFingerCount = 0;
    }
    m_stopInputDuringAds = inputInterface.GetStopInputDuringAds();
    m_popUpsToStopInput = inputInterface.GetPopUpsToStopInput();

    m_showingPopUps.clear();
    const auto fingers = static_cast<std::size_t>(maxFingerCount);
    m_mouseDown.assign(fingers, false);
    m_mouseDownThisFrame.assign(fingers, false);
    m_mouseUpThisFrame.assign(fingers, false);
    m_fingerIdToIndexMap.clear();
    // The pool starts as 0, 1, 2 and so on up to the finger count, so an index taken from it
    // always fits the three flag lists.
    m_indexPool.resize(fingers);
    std::iota(m_indexPool.begin(), m_indexPool.end(), 0);

    // Dropping the old subscriptions first keeps a second Initialise from handling each event
    // twice.
    m_subscriptions.clear();
    m_subscriptions.push_back(ZRAds::Ads::AdEvents::AdStartedShow().Subscribe([this] {
        // The setting is looked at only here; the events that lift the stop clear the flag
        // whatever the setting says.
        if (m_stopInputDuringAds) m_interstitialShowing = true;
    }));
    m_subscriptions.push_back(ZRAds::Ads::AdEvents::AdShown().Subscribe([this](const std::string&) {
        engine::Input::ResetInputAxes();
        m_interstitialShowing = false;
    }));
    m_subscriptions.push_back(
        ZRAds::Ads::AdEvents::AdFailedShow().Subscribe([this] { m_interstitialShowing = false; }));
    m_subscriptions.push_back(
        Events::CoreEvents::PopupShown().Subscribe([this](UI::PopUpBase* popUp) { OnPopUpShown(popUp); }));
    m_subscriptions.push_back(
        Events::CoreEvents::PopupClosed().Subscribe([this](UI::PopUpBase* popUp) { OnPopUpClosed(popUp); }));
}

bool ZRInputController::GetMouseButtonDown(int fingerIndex) const {
    return ReadFlag(m_mouseDownThisFrame, fingerIndex);
}

bool ZRInputController::GetMouseButtonUp(int fingerIndex) const { return ReadFlag(m_mouseUpThisFrame, fingerIndex); }

bool ZRInputController::GetMouseButton(int fingerIndex) const { return ReadFlag(m_mouseDown, fingerIndex); }

// Looks the map up backwards, from index to finger id, and then searches this frame's touches for
// that id. The index is not range-checked, and an ad or pop-up does not hide the position.
engine::Vector3 ZRInputController::GetMousePosition(int fingerIndex) const {
    const auto mapped = std::find_if(m_fingerIdToIndexMap.begin(), m_fingerIdToIndexMap.end(),
                                     [fingerIndex](const auto& entry) { return entry.second == fingerIndex; });
    const int fingerId = mapped == m_fingerIdToIndexMap.end() ? 0 : mapped->first;
    const auto& touches = engine::Input::touches();
    const auto touch = std::find_if(touches.begin(), touches.end(),
                                    [fingerId](const engine::Touch& t) { return t.fingerId == fingerId; });
    return touch == touches.end() ? engine::Vector3() : engine::Vector3(touch->position, 0.0f);
}

void ZRInputController::Update() {
    // Flags last one frame. Held fingers are set again below from their Moved or Stationary touch,
    // so a finger without a touch this frame reads as not pressed.
    for (auto* flags : {&m_mouseDown, &m_mouseDownThisFrame, &m_mouseUpThisFrame})
        std::fill(flags->begin(), flags->end(), false);

    for (const engine::Touch& touch : engine::Input::touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                TouchBegan(touch.fingerId);
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                TouchHeld(touch.fingerId);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                TouchEnded(touch.fingerId);
                break;
        }
    }
}

void ZRInputController::OnDestroy() { m_subscriptions.clear(); }

bool ZRInputController::ReadFlag(const std::vector<bool>& flags, int fingerIndex) const {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. A bad index is logged even while input is held back.
    if (fingerIndex < 0 || static_cast<std::size_t>(fingerIndex) >= flags.size()) {
        Debugger::Error("Finger Index is not valid: " + std::to_string(fingerIndex));
        return false;
    }
    return flags[static_cast<std::size_t>(fingerIndex)] && !m_interstitialShowing && m_showingPopUps.empty();
}

// Indices come from the front of the pool and return to its back. With three fingers the first
// touch takes 0 and leaves 1, 2; after its lift the pool is 1, 2, 0, so the next touch gets 1.
void ZRInputController::TouchBegan(int fingerId) {
    // A finger still mapped had its lift missed while the controller did not update: it keeps its index.
    auto [mapped, isNew] = m_fingerIdToIndexMap.try_emplace(fingerId, 0);
    if (isNew) {
        if (m_indexPool.empty()) {
            // try_emplace has already added the finger with a placeholder index; left in the map,
            // it would share index 0 with another finger.
            m_fingerIdToIndexMap.erase(mapped);
            return;
        }
        mapped->second = m_indexPool.front();
        m_indexPool.pop_front();
    }
    const auto index = static_cast<std::size_t>(mapped->second);
    m_mouseDownThisFrame[index] = true;
    m_mouseDown[index] = true;
}

// A finger that got no index at its start is not in the map and stays ignored, even if an index is
// freed while it is still down.
void ZRInputController::TouchHeld(int fingerId) {
    const auto mapped = m_fingerIdToIndexMap.find(fingerId);
    if (mapped != m_fingerIdToIndexMap.end()) m_mouseDown[static_cast<std::size_t>(mapped->second)] = true;
}

void ZRInputController::TouchEnded(int fingerId) {
    const auto mapped = m_fingerIdToIndexMap.find(fingerId);
    if (mapped == m_fingerIdToIndexMap.end()) return;
    // The pressed flag stays false from the reset in Update, so on this frame the index reads as
    // up and not as held, unless a later touch in the same frame takes it over.
    m_mouseUpThisFrame[static_cast<std::size_t>(mapped->second)] = true;
    m_indexPool.push_back(mapped->second);
    m_fingerIdToIndexMap.erase(mapped);
}

void ZRInputController::OnPopUpShown(const UI::PopUpBase* popUp) {
    if (!popUp || std::ranges::find(m_showingPopUps, popUp) != m_showingPopUps.end()) return;
    // typeid on the dereferenced pointer gives the pop-up's actual class, which must equal a
    // listed one. The list is read at showing time only; closing goes by address.
    if (std::ranges::find(m_popUpsToStopInput, std::type_index(typeid(*popUp))) != m_popUpsToStopInput.end())
        m_showingPopUps.push_back(popUp);
}

void ZRInputController::OnPopUpClosed(const UI::PopUpBase* popUp) {
    // Does nothing for a pop-up that was not kept, but the line below lifts the ad stop whichever
    // pop-up closes.
    std::erase(m_showingPopUps, popUp);
    m_interstitialShowing = false;
}

}  // namespace ZRCore::Input
