#pragma once
// A test about state that a program keeps for its whole process (what a first run finds, a table
// built once) holds only in a process where no other test has run. Among other tests, it runs in a
// process of its own: this program again, running that test alone.

namespace zrtest {

// When other tests run in this process too, runs the current test alone in a process of its own
// (its report goes to this program's output), expects that run to pass and answers true: the test
// then returns at once. Otherwise answers false, and the test goes on here.
[[nodiscard]] bool RanInAProcessOfItsOwn();

}  // namespace zrtest
