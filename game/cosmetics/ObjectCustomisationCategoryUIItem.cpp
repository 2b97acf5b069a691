/*
 * Connects a tab's button to the shop: Awake subscribes to the click, Config fills in the picture
 * and label, and a click reaches both the screen and the listeners of CategorySelected.
 */
#include "game/cosmetics/ObjectCustomisationCategoryUIItem.h"

#include "game/cosmetics/ObjectCustomisationScreen.h"
#include "game/facade/Zarrow.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"

namespace ZRGameplay {

void ObjectCustomisationCategoryUIItem::SetParts(AnimatorHelper* animator, engine::ui::Image* displayImage,
                                                 engine::ui::Text* displayText, engine::ui::Button* button) {
    m_animator = animator;
    m_displayImage = displayImage;
    m_displayText = displayText;
    m_button = button;
}

void ObjectCustomisationCategoryUIItem::Awake() {
    // SetParts has to come before this, as a button set later is not subscribed to.
    if (m_button) m_clicked = m_button->onClick().Subscribe([this] { TabClicked(); });
}

void ObjectCustomisationCategoryUIItem::Config(ObjectCustomisationScreen* screen,
                                               std::shared_ptr<ObjectCustomisationCategoryData> category) {
    m_screen = screen;
    m_categoryData = std::move(category);
    // The category is read through the member because the parameter has been moved from; it must
    // not be null when an image or text is set.
    if (m_displayImage) m_displayImage->SetSprite(m_categoryData->displayImage.Get());
    if (m_displayText) m_displayText->SetText(Zarrow::GetLocalisedText(m_categoryData->displayText));
}

void ObjectCustomisationCategoryUIItem::TabClicked() {
    // The screen hears of the press before the event's other listeners do.
    if (m_screen) m_screen->CategoryTabPressed(this);
    ObjectCustomisationEvents::SendCategorySelected(m_categoryData.get());
}

void ObjectCustomisationCategoryUIItem::SetSelected() { Play(ANIM_SELECTED); }

void ObjectCustomisationCategoryUIItem::SetDeselected() { Play(ANIM_NORMAL); }

void ObjectCustomisationCategoryUIItem::Play(std::string_view state) const {
    if (m_animator) m_animator->Play(state);
}

}  // namespace ZRGameplay
