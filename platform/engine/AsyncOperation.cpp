#include "platform/engine/AsyncOperation.h"

namespace engine {

void AsyncOperation::Complete() {
    if (m_done) return;
    m_progress = 1.0f;
    m_done = true;
    completed.Invoke(*this);
}

}  // namespace engine
