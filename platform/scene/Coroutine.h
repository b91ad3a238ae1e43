// The coroutine support types under one name, fw::coro: the standard <coroutine> where the
// library has it (the desktop), else the experimental header of older libraries
// (the wasm toolchain's libc++ 14), whose types have the same names and behaviour.
#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
namespace fw::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace fw::coro
#else
#include <experimental/coroutine>
namespace fw::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace fw::coro
#endif
