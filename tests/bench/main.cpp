/*
 * Runs the benchmarks on a virtual clock that starts at the present time and with a fixed random
 * seed, then shuts the engine down.
 */
#include <benchmark/benchmark.h>

#include "app/Session.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"

int main(int argc, char** argv) {
    using namespace tuppo;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Session::TuneAllocator();
    Clock::UseVirtual(Clock::NowMillis());
    Random::SeedAll(1);
    benchmark::RunSpecifiedBenchmarks();
    Engine::Shutdown();
    return 0;
}
