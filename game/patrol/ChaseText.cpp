/*
 * Fills the label once, in Awake; an object without a text mesh is left as it is.
 */
#include "game/patrol/ChaseText.h"

#include <string>

#include "game/facade/Zarrow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/TextMesh.h"

void ChaseText::Awake() {
    if (auto* textMesh = GetComponent<engine::TextMesh>())
        textMesh->SetText(Zarrow::GetLocalisedText(std::string(LOCALISATION_KEY)));
}
