/*
 * Serves real or virtual time through the same calls. BeginFrame samples Elapsed once, so
 * FrameTime stands still for the whole frame; in virtual mode Elapsed is just the frame number
 * times a fixed step.
 */
#include "engine/base/Clock.h"

#include <atomic>

namespace tuppo {
namespace {

using namespace std::chrono;

const auto programStart = steady_clock::now();
std::atomic<bool> isVirtual = false;
std::atomic<std::int64_t> virtualStartMillis = 0;
std::atomic<std::int64_t> frameNumber = 0;
double frameTime = 0;
steady_clock::time_point frameBegan = programStart;

}  // namespace

void Clock::UseVirtual(std::int64_t unixMillis) {
    isVirtual = true;
    SetVirtualNow(unixMillis);
}

bool Clock::IsVirtual() {
    return isVirtual;
}

void Clock::SetVirtualNow(std::int64_t unixMillis) {
    // Stores the wall time at Elapsed zero. After 60 virtual frames Elapsed is 1000 ms, so the
    // base lies 1000 ms before unixMillis.
    virtualStartMillis = unixMillis - duration_cast<milliseconds>(Elapsed()).count();
}

std::int64_t Clock::NowMillis() {
    if (isVirtual) return virtualStartMillis + duration_cast<milliseconds>(Elapsed()).count();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

nanoseconds Clock::Elapsed() {
    return isVirtual ? kVirtualFrame * frameNumber.load() : steady_clock::now() - programStart;
}

void Clock::BeginFrame() {
    frameBegan = steady_clock::now();
    // Must come before Elapsed is read, or virtual time would lag a frame behind.
    ++frameNumber;
    frameTime = duration<double>(Elapsed()).count();
}

double Clock::FrameTime() {
    return frameTime;
}

steady_clock::time_point Clock::FrameBegan() {
    return frameBegan;
}

std::int64_t Clock::FrameNumber() {
    return frameNumber;
}

}  // namespace tuppo
