/*
 * Reads a steady clock in seconds; its starting point is arbitrary, so only differences between
 * readings mean anything.
 */
#include <chrono>

#include "platform/Backend.h"

double HeadlessBackend::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
