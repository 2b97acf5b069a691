/*
 * Holds the one event object, created at the first call and shared by every later caller.
 */
#include "sdk/services/Facebook/FacebookEvents.h"

namespace ZRCore::Facebook {

ZRCore::Event<const std::string&, const vendors::social::Parameters&>& FacebookEvents::FacebookRegisteredEvent() {
    static ZRCore::Event<const std::string&, const vendors::social::Parameters&> s_event;
    return s_event;
}

}  // namespace ZRCore::Facebook
