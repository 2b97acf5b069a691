#pragma once
// Field lists for records. A record names its fields once:
//
//     struct LevelRecord {
//         int m_id = 0;
//         std::string m_name;
//         ZR_FIELDS(m_id, m_name)
//     };
//
// and everything that works by field name (JSON read, write and overlay, remote values) visits
// them through ZrVisitFields(visitor), which calls visitor(name, field) in declaration order.
// A record that extends another lists only its own fields with ZR_FIELDS_WITH_BASE(Base, ...);
// the base's fields are visited first.

#include <string_view>
#include <type_traits>

// Apply a macro to every argument (C++20 __VA_OPT__; up to 342 arguments).
#define ZR_PARENS ()
#define ZR_EXPAND(...) ZR_EXPAND4(ZR_EXPAND4(ZR_EXPAND4(ZR_EXPAND4(__VA_ARGS__))))
#define ZR_EXPAND4(...) ZR_EXPAND3(ZR_EXPAND3(ZR_EXPAND3(ZR_EXPAND3(__VA_ARGS__))))
#define ZR_EXPAND3(...) ZR_EXPAND2(ZR_EXPAND2(ZR_EXPAND2(ZR_EXPAND2(__VA_ARGS__))))
#define ZR_EXPAND2(...) ZR_EXPAND1(ZR_EXPAND1(ZR_EXPAND1(ZR_EXPAND1(__VA_ARGS__))))
#define ZR_EXPAND1(...) __VA_ARGS__
#define ZR_FOR_EACH(macro, ...) __VA_OPT__(ZR_EXPAND(ZR_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define ZR_FOR_EACH_HELPER(macro, a1, ...) macro(a1) __VA_OPT__(ZR_FOR_EACH_AGAIN ZR_PARENS(macro, __VA_ARGS__))
#define ZR_FOR_EACH_AGAIN() ZR_FOR_EACH_HELPER

#define ZR_VISIT_FIELD(field) visit(std::string_view(#field), field);

#define ZR_FIELDS(...)                                                    \
    template <typename ZrVisitor>                                        \
    void ZrVisitFields(ZrVisitor&& visit) {                              \
        ZR_FOR_EACH(ZR_VISIT_FIELD, __VA_ARGS__)                         \
    }                                                                    \
    template <typename ZrVisitor>                                        \
    void ZrVisitFields(ZrVisitor&& visit) const {                        \
        ZR_FOR_EACH(ZR_VISIT_FIELD, __VA_ARGS__)                         \
    }

#define ZR_FIELDS_WITH_BASE(Base, ...)                                   \
    template <typename ZrVisitor>                                        \
    void ZrVisitFields(ZrVisitor&& visit) {                              \
        Base::ZrVisitFields(visit);                                      \
        ZR_FOR_EACH(ZR_VISIT_FIELD, __VA_ARGS__)                         \
    }                                                                    \
    template <typename ZrVisitor>                                        \
    void ZrVisitFields(ZrVisitor&& visit) const {                        \
        Base::ZrVisitFields(visit);                                      \
        ZR_FOR_EACH(ZR_VISIT_FIELD, __VA_ARGS__)                         \
    }

namespace engine {

namespace detail {
struct AnyFieldVisitor {
    template <typename T>
    void operator()(std::string_view, T&) const {}
};
}  // namespace detail

// A type whose fields are listed with ZR_FIELDS.
template <typename T>
concept Record = requires(T& record) { record.ZrVisitFields(detail::AnyFieldVisitor{}); };

}  // namespace engine
