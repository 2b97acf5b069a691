#pragma once
// Turns the device's touches into per-finger pressed, went-down and went-up flags. A finger keeps
// its index from touch-down to touch-up, free indices are handed out in the order in which they
// were freed, and a touch that finds no free index is ignored for its whole life. Every flag reads
// false while a full-screen ad is about to show or a pop-up of a listed class is open.
//
// Lives on the persistent object "ZRInputController"; the flags are rebuilt once per frame in its
// Update. Main thread only.

#include <deque>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/maths/MathTypes.h"

namespace ZRCore::Interface {
class CoreInputInterface;
}
namespace ZRCore::UI {
class PopUpBase;
}

namespace ZRCore::Input {

class ZRInputController : public engine::MonoBehaviour {
public:
    // Takes the finger count and the stop rules, and listens to the ad and pop-up events until
    // destroyed. A negative finger count is logged and counts as 0.
    void Initialise(const Interface::CoreInputInterface& inputInterface);

    // An index outside [0, finger count) is logged and answers false.
    [[nodiscard]] bool GetMouseButtonDown(int fingerIndex) const;
    [[nodiscard]] bool GetMouseButtonUp(int fingerIndex) const;
    [[nodiscard]] bool GetMouseButton(int fingerIndex) const;
    // Where the finger holding that index touches this frame, in screen pixels with z = 0; an index
    // no finger holds stands for finger id 0. The zero vector without such a touch. Never withheld.
    [[nodiscard]] engine::Vector3 GetMousePosition(int fingerIndex) const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The flag, unless the index is invalid or input is withheld.
    [[nodiscard]] bool ReadFlag(const std::vector<bool>& flags, int fingerIndex) const;
    void TouchBegan(int fingerId);
    void TouchHeld(int fingerId);
    void TouchEnded(int fingerId);

    void OnPopUpShown(const UI::PopUpBase* popUp);
    void OnPopUpClosed(const UI::PopUpBase* popUp);

    std::vector<bool> m_mouseDown;
    std::vector<bool> m_mouseDownThisFrame;
    std::vector<bool> m_mouseUpThisFrame;
    bool m_interstitialShowing = false;
    std::vector<const UI::PopUpBase*> m_showingPopUps;
    bool m_stopInputDuringAds = true;
    std::vector<std::type_index> m_popUpsToStopInput;
    std::unordered_map<int, int> m_fingerIdToIndexMap;
    std::deque<int> m_indexPool;
    std::vector<ZRCore::Subscription> m_subscriptions;
};

}  // namespace ZRCore::Input
