// The real program from its start to logged in, and to its end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// To reach: 100 ms.
void StartToLoggedIn(benchmark::State& state) {
  for (auto _ : state) {
    if (std::system("exec '" RPG_CLIENT "' --script /dev/null") != 0) return state.SkipWithError("the client failed");
  }
}
BENCHMARK(StartToLoggedIn)->UseRealTime()->Unit(benchmark::kMillisecond);

// To reach: 40 MiB. A child of this large process would count our pages as its own, so `time` starts it.
void MemoryWhenLoggedIn(benchmark::State& state) {
  for (auto _ : state) {
    FILE* report = popen("env time -f %M '" RPG_CLIENT "' --script /dev/null 2>&1", "r");
    double kibibytes = 0;
    const bool measured = report && std::fscanf(report, "%lf", &kibibytes) == 1;
    if (report) pclose(report);
    if (!measured) return state.SkipWithError("no figure from time");
    state.counters["peak_MiB"] = kibibytes / 1024;
  }
}
BENCHMARK(MemoryWhenLoggedIn)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
