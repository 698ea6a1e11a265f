#pragma once
// The coroutine library under one name, `coro`: the standard <coroutine> where the C++ library has it, and
// the experimental one (same types, older home) in the browser build's libc++, which predates the standard.

#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
