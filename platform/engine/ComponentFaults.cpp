/*
 * Holds the one fault event, built on the first call.
 */
#include "platform/engine/ComponentFaults.h"

namespace engine {

ZRCore::Event<const ComponentFault&>& ComponentFaults::Caught() {
    static ZRCore::Event<const ComponentFault&> s_caught;
    return s_caught;
}

}  // namespace engine
