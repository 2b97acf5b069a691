/*
 * Steers the shot by camera priority alone: a category selection lowers the listed cameras and
 * raises the matching ones.
 */
#include "game/cosmetics/ObjectCustomisationCameraController.h"

using ZRGameplay::ObjectCustomisationEvents;

void ObjectCustomisationCameraController::Awake() {
    m_categorySelected = ObjectCustomisationEvents::CategorySelected().Subscribe(
        [this](ObjectCustomisationEvents::Category category) { OnCategorySelected(category); });
    m_screenShown =
        ObjectCustomisationEvents::ObjectCustomisationScreenShown().Subscribe([this](bool shown) { OnScreenShown(shown); });
}

void ObjectCustomisationCameraController::OnDestroy() {
    m_categorySelected.Reset();
    m_screenShown.Reset();
}

void ObjectCustomisationCameraController::OnCategorySelected(ObjectCustomisationEvents::Category category) const {
    // Lowering comes first, so the previous tab's camera gives way and a category without a camera
    // leaves them all lowered.
    DisableAll();
    // Categories are compared by address, so an equal copy of the category would not match.
    for (const Cam& cam : m_virtualCams)
        if (cam.camera && cam.category && cam.category.get() == category) cam.camera->SetPriority(PRIORITY_ENABLED);
}

void ObjectCustomisationCameraController::OnScreenShown(bool shown) const {
    // Showing the shop raises nothing; that waits for a category selection.
    if (!shown) DisableAll();
}

void ObjectCustomisationCameraController::DisableAll() const {
    for (const Cam& cam : m_virtualCams)
        if (cam.camera) cam.camera->SetPriority(PRIORITY_DISABLED);
}
