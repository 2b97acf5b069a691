/*
 * Keeps a count of pending requests and switches the spinner's own object and its companions on or
 * off with it.
 */
#include "sdk/core/UI/LoadingSpinnerWidget.h"

namespace ZRCore::UI {

void LoadingSpinnerWidget::SetTurnOnObjects(const std::vector<engine::GameObject*>& objects) {
    m_turnOnObjects.assign(objects.begin(), objects.end());
}

void LoadingSpinnerWidget::Awake() { SetShown(false); }

void LoadingSpinnerWidget::AddRequest() {
    ++m_numPendingRequests;
    SetShown(true);
}

void LoadingSpinnerWidget::RemoveRequest() {
    // From 2 requests the first removal leaves 1 and the spinner stays; a surplus removal reaches
    // -1, which Clear sets back to 0.
    if (--m_numPendingRequests <= 0) Clear();
}

void LoadingSpinnerWidget::Clear() {
    m_numPendingRequests = 0;
    SetShown(false);
}

void LoadingSpinnerWidget::SetShown(bool shown) {
    gameObject()->SetActive(shown);
    for (const auto& object : m_turnOnObjects)
        if (object) object->SetActive(shown);
}

}  // namespace ZRCore::UI
