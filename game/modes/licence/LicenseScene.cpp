/*
 * Builds the licence check's scene in code and registers the builder. BuildLicenseScene makes the
 * card, its entries, the paint surface and the pen, gathers pointers to them in a Parts value and
 * hands that to PassportCheckMinigame in one call. The entries are found by position: the table's
 * order becomes the order of passportItems, which both this builder and the play mode index by the
 * enum's value.
 */
#include "game/modes/licence/LicenseScene.h"

#include <array>
#include <string>

#include "game/config/Layers.h"
#include "game/levels/LevelManager.h"
#include "game/modes/licence/PassportCheckMinigame.h"
#include "game/modes/licence/PassportItemComponent.h"
#include "game/modes/licence/Pen.h"
#include "platform/engine/ChildObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/vendors/paint/PaintableTexture.h"
#include "platform/vendors/paint/ScreenPainter.h"
#include "sdk/core/UI/TemplateParts.h"

namespace {

using engine::CreateChild;
using engine::GameObject;
using engine::Vector3;

// An entry's place on the card and the size of the box the marker's ray meets.
struct Entry {
    PassportItem item;
    const char* name;
    Vector3 position;
    Vector3 size;
};

// In enum order: the play mode shows entry i for PassportItem i.
constexpr std::array ENTRIES{
    Entry{PassportItem::NAME, "Name", {0.15f, 0.12f, 0.0f}, {0.5f, 0.08f, 0.02f}},
    Entry{PassportItem::AGE, "Age", {0.15f, 0.02f, 0.0f}, {0.5f, 0.08f, 0.02f}},
    Entry{PassportItem::PHOTO, "Photo", {-0.3f, 0.05f, 0.0f}, {0.25f, 0.3f, 0.02f}},
    Entry{PassportItem::YEAR, "Year", {0.15f, -0.08f, 0.0f}, {0.5f, 0.08f, 0.02f}},
    Entry{PassportItem::FLAG, "Flag", {0.3f, -0.18f, 0.0f}, {0.15f, 0.1f, 0.02f}},
};

// Hidden until the level's item set shows it.
GameObject& AddEntry(GameObject& card, const Entry& entry, int layer) {
    GameObject& object = *CreateChild(card, entry.name, entry.position);
    // An unnamed layer (-1) is no layer number; the entry then stays on the default layer.
    if (layer >= 0) object.SetLayer(layer);
    object.AddComponent<engine::BoxCollider>()->SetSize(entry.size);
    // This component is how a stroke is recognised: the check's ray hits the box and asks the same
    // object which item it stands for.
    object.AddComponent<PassportItemComponent>()->SetPassportItem(entry.item);
    object.SetActive(false);
    return object;
}

void BuildLicenseScene() {
    GameObject* root = GameObject::Create(LevelManager::LICENSE_SCENE);
    auto* check = root->AddComponent<PassportCheckMinigame>();
    // No screen of its own is configured for this play mode, since it runs on top of the
    // interrogation.
    check->Configure({.type = MinigameType::LICENSE, .screen = std::nullopt, .isRemovable = true});
    PassportCheckMinigame::Parts parts;
    parts.data = engine::Resources::Load<PassportCheckData>(LicenseScene::DATA);

    GameObject& card = *CreateChild(*root, "DriverLicense");
    parts.passportAnimator = &ZRCore::UI::TemplateParts::AddAnimatorHelper(card, LicenseScene::CARD_ANIMATOR);
    const int layer = engine::LayerMask::NameToLayer(Layers::PASSPORT);
    // Appending in table order makes an entry's index equal its enum value, which the lookup below
    // relies on.
    for (const Entry& entry : ENTRIES) parts.passportItems.push_back(&AddEntry(card, entry, layer));
    // The index is not tested, so an item must have its row in ENTRIES before it is asked for
    // here. A row out of order would put a text on the wrong entry.
    const auto Field = [&parts](PassportItem item) { return parts.passportItems[static_cast<std::size_t>(item)]; };
    parts.name = Field(PassportItem::NAME)->AddComponent<engine::TextMesh>();
    parts.age = Field(PassportItem::AGE)->AddComponent<engine::TextMesh>();
    parts.photo = Field(PassportItem::PHOTO)->AddComponent<engine::SpriteRenderer>();
    parts.expiryYear = Field(PassportItem::YEAR)->AddComponent<engine::TextMesh>();
    // Not kept in parts: the play mode switches this entry on and off but puts no content into it.
    Field(PassportItem::FLAG)->AddComponent<engine::SpriteRenderer>();

    // Set slightly off the card's plane, so that the strokes do not share a depth with the
    // entries.
    GameObject& surface = *CreateChild(card, "PaintSurface", {0.0f, 0.0f, -0.01f});
    // The play mode fetches this renderer from the texture's own object to hide and show the
    // surface, so both must sit on the same object.
    surface.AddComponent<engine::MeshRenderer>();
    parts.paintableTexture = surface.AddComponent<vendors::paint::PaintableTexture>();

    // The pen's tip follows a drag within the card's reach; the check moves the whole pen.
    GameObject& pen = *CreateChild(card, "Pen", {0.6f, -0.4f, -0.1f});
    CreateChild(pen, "Tip")->AddComponent<Pen>();
    parts.pen = pen.transform();
    // Both anchors are children of the card, not of the pen, or they would move along with it. The
    // rest anchor equals the pen's starting place, so the pen lies still until marking is allowed;
    // the ready anchor is 0.2 to the side and 0.2 higher.
    parts.returnTransform = CreateChild(card, "PenRest", {0.6f, -0.4f, -0.1f})->transform();
    parts.screenTransform = CreateChild(card, "PenReady", {0.4f, -0.2f, -0.1f})->transform();
    parts.hitScreen = root->AddComponent<vendors::paint::ScreenPainter>();
    check->SetParts(parts);
}

}  // namespace

void LicenseScene::Register() { engine::SceneRegistry::Register(LevelManager::LICENSE_SCENE, BuildLicenseScene); }
