/*
 * Copies a hierarchy in separate passes. Collect first lists the living objects, parents before
 * children, and refuses the copy if a component cannot be made anew. Build then creates the
 * objects and their components, recording each original and its copy in m_copies, and only
 * afterwards copies fields, which look up references in that map. The whole build runs between
 * BeginBuild and EndBuild of the World, so no Awake sees a partial copy.
 */
#include "platform/engine/detail/HierarchyCopy.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/detail/World.h"

namespace engine::detail {
namespace {
constexpr std::size_t NO_PARENT = static_cast<std::size_t>(-1);

[[nodiscard]] bool IsCopied(const Component& component) {
    // The copy has a Transform of its own; a component destroyed at once is already gone.
    return component.IsAlive() && dynamic_cast<const Transform*>(&component) == nullptr;
}
}  // namespace

GameObject* HierarchyCopy::Make(const GameObject& original, std::string name, Transform* parent) {
    // Constructed before BeginBuild: Collect may throw, and a throw here leaves no build open.
    HierarchyCopy copy(original);
    auto& world = World::Current();
    world.BeginBuild(parent ? parent->gameObject()->scene().handle() : world.sceneForNewObjects());
    try {
        copy.Build(std::move(name), parent);
    } catch (...) {
        // A half-made copy is not left behind.
        if (!copy.m_made.empty()) Object::DestroyImmediate(copy.m_made.front());
        // Closed only after the destroy, since ending the outermost build wakes the objects that
        // are still alive.
        world.EndBuild();
        throw;
    }
    world.EndBuild();
    return copy.m_made.front();
}

HierarchyCopy::HierarchyCopy(const GameObject& original) { Collect(original, NO_PARENT); }

// Example: A with children B and D, where B has a child C, gives the nodes A, B, C, D with parents
// NO_PARENT, 0, 1, 0. A parent's index is always lower than its child's, so Build finds the
// parent's copy already in m_made.
void HierarchyCopy::Collect(const GameObject& object, std::size_t parent) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component& component = *object.GetComponentAt(i);
        if (!IsCopied(component)) continue;
        const ComponentKind* kind = component.kind();
        if (!kind || !kind->make)
            throw ZRCore::InvalidOperationException("'" + object.name() + "' cannot be copied: its component " +
                                                    DemangledName(typeid(component).name()) +
                                                    " has no default constructor.");
    }
    const std::size_t index = m_nodes.size();
    m_nodes.push_back({&object, parent});
    for (const Transform* child : object.transform()->children())
        if (child->gameObject()->IsAlive()) Collect(*child->gameObject(), index);
}

void HierarchyCopy::Build(std::string rootName, Transform* parent) {
    CopyObject(m_nodes.front(), std::move(rootName), parent);
    for (std::size_t i = 1; i < m_nodes.size(); ++i)
        CopyObject(m_nodes[i], m_nodes[i].original->name(), m_made[m_nodes[i].parent]->transform());
    CopyState();
    // Inside the build this only sets the flags; the wake at its end skips what is inactive.
    for (std::size_t i = 0; i < m_nodes.size(); ++i) m_made[i]->SetActive(m_nodes[i].original->activeSelf());
}

void HierarchyCopy::CopyObject(const Node& node, std::string name, Transform* parent) {
    const GameObject& original = *node.original;
    GameObject* copy = GameObject::Create(std::move(name));
    m_made.push_back(copy);
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    copy->m_template = original.m_template;

    const Transform& from = *original.transform();
    Transform& to = *copy->transform();
    // Parented before the placement is set, so that the original's local values are the last ones
    // written.
    if (parent) to.SetParent(parent, false);
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    m_copies.emplace(&original, copy);
    // Mapped here because the loop below skips the Transform; without it a copied field would
    // still point at the original's Transform.
    m_copies.emplace(&from, &to);

    for (std::size_t i = 0; i < original.componentCount(); ++i) {
        const Component& component = *original.GetComponentAt(i);
        if (!IsCopied(component)) continue;
        std::unique_ptr<Component> made = component.kind()->make();
        Component* attached = made.get();
        copy->Attach(std::move(made), *component.kind());
        m_copies.emplace(&component, attached);
        m_components.emplace_back(&component, attached);
    }
}

// After every object exists, so that references within the hierarchy find their copies.
void HierarchyCopy::CopyState() {
    for (const auto& [from, to] : m_components) {
        if (const auto copyFields = from->kind()->copyFields) copyFields(*from, *to, m_copies);
        // Both sides have the same exact type, as the copy came from the original's own kind, so
        // the static_cast holds.
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(from))
            static_cast<Behaviour*>(to)->SetEnabled(behaviour->enabled());
    }
}

}  // namespace engine::detail
