#pragma once
// Defines a static event of a publish and subscribe hub: ZR_HUB_EVENT(Hub, Name, Args...) gives
// Hub::Name() the one ZRCore::Event<Args...> of the process, made on first use.

#include "platform/engine/Event.h"

#define ZR_HUB_EVENT(HUB, NAME, ...)                \
    ZRCore::Event<__VA_ARGS__>& HUB::NAME() {       \
        static ZRCore::Event<__VA_ARGS__> s_event;  \
        return s_event;                             \
    }
