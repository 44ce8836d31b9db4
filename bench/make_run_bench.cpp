// What a second `make run` costs before the program starts, with nothing to
// rebuild: the package check, the build-directory check and the no-op build
// (`make build` into a build directory of its own, built once before the
// timing). The goal is well under a second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string make_build_command(const std::string& build) {
    return "make --no-print-directory -s -C '" TALLYWISE_SOURCE_DIR "' build BUILD='" + build +
           "' >/dev/null 2>&1 </dev/null";
}

void BM_SecondMakeBuild(benchmark::State& state) {
    char tmpl[] = "/tmp/tallywise-make-run-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (dir == nullptr) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::string command = make_build_command(std::string(dir) + "/build");
    if (std::system(command.c_str()) != 0) {
        state.SkipWithError("make build failed");
        return;
    }
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("make build failed");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SecondMakeBuild)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
