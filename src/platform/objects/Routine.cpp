#include "platform/objects/Routine.h"

#include "platform/objects/Time.h"

namespace {
// Frame times are sums of float steps; a wait that ends "at" a frame must not miss it by rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    resumeAt = Time::time() + static_cast<double>(w.seconds);
    resumeFrame = Time::frameCount() + 1;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    resumeAt = Time::time();
    resumeFrame = Time::frameCount() + 1;
    return {};
}

bool Routine::Due() const {
    if (Done()) return false;
    const auto& p = h_.promise();
    return Time::frameCount() >= p.resumeFrame && Time::time() + kTimeEpsilon >= p.resumeAt;
}
