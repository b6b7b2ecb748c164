#pragma once
// std::coroutine_handle and the suspend types. A standard library without <coroutine> (the
// browser toolchain's, whose compiler still supports coroutines) has them as
// std::experimental; they are brought into std under their standard names there.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
