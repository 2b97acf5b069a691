#pragma once
// One visitor made of several lambdas, for std::visit over a variant:
//     std::visit(engine::Overloaded{[](int) {...}, [](const std::string&) {...}}, value);

namespace engine {

template <typename... Lambdas>
struct Overloaded : Lambdas... {
    using Lambdas::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang's tools).
template <typename... Lambdas>
Overloaded(Lambdas...) -> Overloaded<Lambdas...>;

}  // namespace engine
