#pragma once
// What the engine needs to know of each component type: how to make a new one and how to copy
// one's state into another (for a live copy of an object), which behaviour callbacks it overrides,
// and which types it is, so that a lookup by type needs no dynamic_cast once a kind has answered
// for a type. AddComponent and a copy give every component the kind of its exact type.
//
// A component's state is the fields it lists with ZR_FIELDS (Reflection.h). A field that refers to
// an object of the hierarchy being copied (a Ref<T> or T* to a game object or component, directly
// or in a std::vector) is pointed at that object's copy, as the engine's own Instantiate does;
// every other field is assigned as it stands. A type without a field list copies as a new one.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/detail/BehaviourHooks.h"
#include "platform/engine/records/Reflection.h"

namespace engine::detail {

// Each object of a hierarchy being copied, and its components, to their copies.
using CopyMap = std::unordered_map<const Object*, Object*>;

struct ComponentKind {
    // Null when the type has no default constructor: such a component cannot be copied.
    std::unique_ptr<Component> (*make)() = nullptr;
    // Null when the type lists no fields.
    void (*copyFields)(const Component& from, Component& to, const CopyMap& copies) = nullptr;
    // The BehaviourHooks the type overrides.
    std::uint32_t hooks = 0;

    // Whether a component of this kind is a T; asked of the component the first time only.
    template <typename T>
    [[nodiscard]] bool IsA(Component& component) const {
        const std::size_t type = TypeNumber<T>();
        if (type < m_isA.size() && m_isA[type] != Answer::UNKNOWN) return m_isA[type] == Answer::YES;
        const bool is = dynamic_cast<T*>(&component) != nullptr;
        if (type >= m_isA.size()) m_isA.resize(type + 1, Answer::UNKNOWN);
        m_isA[type] = is ? Answer::YES : Answer::NO;
        return is;
    }

private:
    enum class Answer : std::uint8_t { UNKNOWN, NO, YES };

    // Numbers the types asked about in the order they are first asked, so that an answer is one
    // index away: a hot lookup (a car's sensor finding its car) asks many kinds many times.
    static std::size_t NextTypeNumber() noexcept {
        static std::size_t next = 0;
        return next++;
    }
    template <typename T>
    static std::size_t TypeNumber() noexcept {
        static const std::size_t number = NextTypeNumber();
        return number;
    }

    // Per type number; main thread only, as every lookup of components.
    mutable std::vector<Answer> m_isA;
};

class ComponentKinds {
public:
    // The kind of components of exact type T.
    template <typename T>
    [[nodiscard]] static const ComponentKind& Of() {
        static const ComponentKind kind = KindOf<T>();
        return kind;
    }
    // The component as a T, or null.
    template <typename T>
    [[nodiscard]] static T* As(Component* component) {
        if constexpr (requires { static_cast<T*>(component); }) {
            const ComponentKind* kind = component ? component->kind() : nullptr;
            if (!kind) return dynamic_cast<T*>(component);
            return kind->IsA<T>(*component) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);  // an interface beside Component
        }
    }

private:
    template <typename T>
    struct IsRef : std::false_type {};
    template <typename T>
    struct IsRef<Ref<T>> : std::true_type {};
    template <typename F>
    static constexpr bool IS_OBJECT_POINTER =
        std::conjunction_v<std::is_pointer<F>, std::is_base_of<Object, std::remove_cv_t<std::remove_pointer_t<F>>>>;
    template <typename F>
    static constexpr bool IS_REFERENCE = IsRef<F>::value || IS_OBJECT_POINTER<F>;
    // A std::vector of references.
    template <typename F>
    struct IsReferenceList : std::false_type {};
    template <typename T, typename A>
    struct IsReferenceList<std::vector<T, A>> : std::bool_constant<IS_REFERENCE<T>> {};

    template <typename T>
    static ComponentKind KindOf() {
        ComponentKind kind;
        kind.hooks = BehaviourHooks::Of<T>();
        if constexpr (std::is_default_constructible_v<T>)
            kind.make = [] { return std::unique_ptr<Component>(new T()); };
        if constexpr (Record<T>) kind.copyFields = &CopyFields<T>;
        return kind;
    }

    // Both objects are of type T, so their field lists match one for one.
    template <typename T>
    static void CopyFields(const Component& from, Component& to, const CopyMap& copies) {
        std::vector<void*> targets;
        static_cast<T&>(to).ZrVisitFields([&targets](auto, auto& field) { targets.push_back(&field); });
        std::size_t index = 0;
        static_cast<const T&>(from).ZrVisitFields([&](auto, const auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            CopyField(field, *static_cast<F*>(targets[index++]), copies);
        });
    }

    template <typename F>
    static void CopyField(const F& from, F& to, const CopyMap& copies) {
        if constexpr (IsRef<F>::value) {
            to = F(CopyOf(from.Get(), copies));
        } else if constexpr (IS_OBJECT_POINTER<F>) {
            to = CopyOf(from, copies);
        } else if constexpr (IsReferenceList<F>::value) {
            to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], copies);
        } else {
            static_assert(std::is_copy_assignable_v<F>, "A component's listed field must be copy-assignable.");
            to = from;
        }
    }

    // The copy of an object of the copied hierarchy; any other object itself.
    template <typename U>
    [[nodiscard]] static U* CopyOf(U* object, const CopyMap& copies) {
        if (!object) return nullptr;
        const auto copy = copies.find(object);
        return copy == copies.end() ? object : dynamic_cast<U*>(copy->second);
    }
};

}  // namespace engine::detail
