#pragma once
// Tells a host about every fault the engine caught at a component's boundary (see Guarded.h), so
// that it can count them or show them with the object that failed. Handlers run on the thread that
// caught the fault, after it was logged; the views last only as long as the call.

#include <string_view>

#include "platform/engine/Event.h"

namespace engine {

struct ComponentFault {
    std::string_view object;    // whose code threw: a component, a game object, a timeline, a job's owner
    std::string_view callback;  // what of it was running, e.g. "Update" or "a render hook"
    std::string_view message;   // the exception's type and text
};

class ComponentFaults {
public:
    [[nodiscard]] static ZRCore::Event<const ComponentFault&>& Caught();
};

}  // namespace engine
