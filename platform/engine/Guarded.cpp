#include "platform/engine/Guarded.h"

#include <string>

#include "platform/engine/ComponentFaults.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"

namespace engine {
namespace {

std::string FaultMessage(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& exception) {
        return std::string(ZRCore::ExceptionTypeName(exception)) + ": " + exception.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace

void ReportFault(std::string_view object, std::string_view callback, std::exception_ptr fault) noexcept {
    // Each step on its own: a log handler or a fault subscriber that throws must neither escape the
    // boundary nor keep the fault from the other.
    std::string message;
    try {
        message = FaultMessage(fault);
        Debug::Write(LogType::Exception,
                     message + " (in " + std::string(callback) + " of '" + std::string(object) + "')");
    } catch (...) {
    }
    try {
        ComponentFaults::Caught().Invoke({object, callback, message});
    } catch (...) {
    }
}

}  // namespace engine
