#pragma once
// The rows of the test tables. Every row has a `name` (the currency rows their
// `code`) that names its test in `ctest -N` and prints it in a failure message.
// A test file whose rows live in its unnamed namespace brings the printer there
// with `using tresilva::test::PrintTo;`, where GoogleTest finds it by
// argument-dependent lookup.
#include <ostream>
#include <string>

namespace tresilva::test {

template <class Row>
    requires requires(const Row& r) { r.name; }
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

template <class Row>
    requires requires(const Row& r) { r.code; } && (!requires(const Row& r) { r.name; })
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.code;
}

// The name generator of every table: the row's name, or its currency code.
struct RowName {
    template <class Info>
    std::string operator()(const Info& info) const {
        if constexpr (requires { info.param.name; }) return info.param.name;
        else return info.param.code;
    }
};

}  // namespace tresilva::test
