#pragma once
// Which of the frame's and the physics' callbacks a behaviour type overrides, worked out when the
// type is compiled, so that the frame loop and the physics messages call only those.
//
// `&T::Update` names MonoBehaviour's own member when neither T nor a class between declares
// one; an override, public or not, either belongs to another class or may not be named here (a
// friend of MonoBehaviour, not of T), and both count as overriding. A type with some other member
// of that name counts as overriding too: the call then reaches MonoBehaviour's empty one.

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "platform/engine/MonoBehaviour.h"

namespace engine::detail {

class BehaviourHooks {
public:
    enum : std::uint32_t {
        FIXED_UPDATE = 1u << 0,
        UPDATE = 1u << 1,
        LATE_UPDATE = 1u << 2,
        TRIGGER_ENTER = 1u << 3,
        TRIGGER_STAY = 1u << 4,
        TRIGGER_EXIT = 1u << 5,
        COLLISION_ENTER = 1u << 6,
        COLLISION_EXIT = 1u << 7,
    };

    // The hooks T overrides; none for a component that is no behaviour.
    template <typename T>
    static constexpr std::uint32_t Of() {
        if constexpr (!std::is_base_of_v<MonoBehaviour, T>) {
            return 0;
        } else {
            using Step = void (MonoBehaviour::*)();
            using Trigger = void (MonoBehaviour::*)(Collider*);
            using Contact = void (MonoBehaviour::*)(const Collision&);
            std::uint32_t hooks = 0;
            if (!requires {
                    { &T::FixedUpdate } -> std::same_as<Step>;
                })
                hooks |= FIXED_UPDATE;
            if (!requires {
                    { &T::Update } -> std::same_as<Step>;
                })
                hooks |= UPDATE;
            if (!requires {
                    { &T::LateUpdate } -> std::same_as<Step>;
                })
                hooks |= LATE_UPDATE;
            if (!requires {
                    { &T::OnTriggerEnter } -> std::same_as<Trigger>;
                })
                hooks |= TRIGGER_ENTER;
            if (!requires {
                    { &T::OnTriggerStay } -> std::same_as<Trigger>;
                })
                hooks |= TRIGGER_STAY;
            if (!requires {
                    { &T::OnTriggerExit } -> std::same_as<Trigger>;
                })
                hooks |= TRIGGER_EXIT;
            if (!requires {
                    { &T::OnCollisionEnter } -> std::same_as<Contact>;
                })
                hooks |= COLLISION_ENTER;
            if (!requires {
                    { &T::OnCollisionExit } -> std::same_as<Contact>;
                })
                hooks |= COLLISION_EXIT;
            return hooks;
        }
    }
};

}  // namespace engine::detail
