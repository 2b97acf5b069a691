#pragma once

namespace ZRCore {

// Runs the start-up pop-ups one at a time, in the order the game project configures, and holds the
// loading screen until all of them are done.
class EventsQueue {};

}  // namespace ZRCore
