#pragma once
// The one place that picks the coroutine header: <coroutine> where the standard library has it,
// <experimental/coroutine> on older libc++ (the browser build's toolchain).
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
