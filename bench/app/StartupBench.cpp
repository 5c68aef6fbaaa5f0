// Start to first frame: the program against a bare Qt window, both started
// in turn (floor, program, floor, program, ...) in the same run.
//
// Each start is one process from exec until its first frame is on the screen:
// the program is asked to end there by TRESILVA_QUIT_AFTER_FIRST_FRAME, the
// floor (startup_floor: one 563 x 283 window with four labels) always does.
// Both run on the display of the environment (DISPLAY or WAYLAND_DISPLAY),
// or on Qt's offscreen platform when there is none, with an empty settings
// folder. The figures are medians of the interleaved starts: "ratio" is the
// wall time from exec to the first frame, program / floor; "cpu_ratio" the
// processor time the two processes used (user + system), which depends less on
// the load of a shared machine. TRESILVA_STARTUP_PROGRAM names another build
// of the program to measure (an older one, to compare).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double wallMs = 0;
    double cpuMs = 0;
    bool ok = false;
};

double Ms(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

Start RunOnce(const char* program) {
    Start s;
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto begin = std::chrono::steady_clock::now();
    // Qt's messages (the offscreen platform has a few) stay out of the report.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return s;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return s;
    s.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    s.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
    s.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return s;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

void PrepareEnvironment() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tresilva-startup-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    ::setenv("TRESILVA_QUIT_AFTER_FIRST_FRAME", "1", 1);
}

void BM_StartToFirstFrame(benchmark::State& state) {
    PrepareEnvironment();
    const char* const other = std::getenv("TRESILVA_STARTUP_PROGRAM");
    const char* const program = other && *other ? other : TRESILVA_PROGRAM;
    // One unmeasured start each fills the file cache.
    RunOnce(TRESILVA_STARTUP_FLOOR);
    RunOnce(program);
    std::vector<double> floorWall, floorCpu, programWall, programCpu;
    for (auto _ : state) {
        const Start f = RunOnce(TRESILVA_STARTUP_FLOOR);
        const Start p = RunOnce(program);
        if (!f.ok || !p.ok) {
            state.SkipWithError(!f.ok ? "the floor did not show its window" : "the program did not show its window");
            return;
        }
        floorWall.push_back(f.wallMs);
        floorCpu.push_back(f.cpuMs);
        programWall.push_back(p.wallMs);
        programCpu.push_back(p.cpuMs);
    }
    state.counters["floor_ms"] = Median(floorWall);
    state.counters["program_ms"] = Median(programWall);
    state.counters["ratio"] = Median(programWall) / Median(floorWall);
    state.counters["floor_cpu_ms"] = Median(floorCpu);
    state.counters["program_cpu_ms"] = Median(programCpu);
    state.counters["cpu_ratio"] = Median(programCpu) / Median(floorCpu);
    state.SetLabel(std::getenv("QT_QPA_PLATFORM") ? "offscreen" : "display");
}

// Medians of 20 interleaved pairs, whatever --benchmark_min_time says.
BENCHMARK(BM_StartToFirstFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
