#include "kit/PrizeBox/PrizeBoxKeyUIElement.h"

#include "platform/engine/GameObject.h"

void PrizeBoxKeyUIElement::UseKey() { gameObject()->SetActive(false); }

void PrizeBoxKeyUIElement::ShowKey() { gameObject()->SetActive(true); }
