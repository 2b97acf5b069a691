#pragma once
// The exception types that the system's code throws and catches. Each carries the type name it
// is reported under, so that logs and crash reports name the kind of fault.

#include <stdexcept>
#include <string>

namespace ZRCore {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    [[nodiscard]] virtual const char* TypeName() const noexcept { return "Exception"; }
};

#define ZR_DECLARE_EXCEPTION(Name, Base)                                               \
    class Name : public Base {                                                         \
    public:                                                                            \
        explicit Name(const std::string& message) : Base(message) {}                   \
        [[nodiscard]] const char* TypeName() const noexcept override { return #Name; } \
    }

ZR_DECLARE_EXCEPTION(SystemException, Exception);
ZR_DECLARE_EXCEPTION(ArgumentException, SystemException);
ZR_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException);
ZR_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException);
ZR_DECLARE_EXCEPTION(InvalidOperationException, SystemException);
ZR_DECLARE_EXCEPTION(NotSupportedException, SystemException);
ZR_DECLARE_EXCEPTION(NotImplementedException, SystemException);
ZR_DECLARE_EXCEPTION(NullReferenceException, SystemException);
ZR_DECLARE_EXCEPTION(MissingReferenceException, NullReferenceException);
ZR_DECLARE_EXCEPTION(IndexOutOfRangeException, SystemException);
ZR_DECLARE_EXCEPTION(KeyNotFoundException, SystemException);
ZR_DECLARE_EXCEPTION(FormatException, SystemException);
ZR_DECLARE_EXCEPTION(OverflowException, SystemException);
ZR_DECLARE_EXCEPTION(TimeoutException, SystemException);
ZR_DECLARE_EXCEPTION(IOException, SystemException);
ZR_DECLARE_EXCEPTION(FileNotFoundException, IOException);

#undef ZR_DECLARE_EXCEPTION

// The reported type name of any exception: ours name themselves, others report the standard
// library's category.
[[nodiscard]] inline const char* ExceptionTypeName(const std::exception& e) noexcept {
    if (const auto* own = dynamic_cast<const Exception*>(&e)) return own->TypeName();
    return "std::exception";
}

}  // namespace ZRCore
