// Settings files at the size cap: what a start costs (open, read and parse,
// then the six reads of the program) and what a save of the six keys costs,
// against the baseline of a plain read of the same bytes, on this thread's
// CPU time. Each start also reports its peak memory above what the process
// held before, in multiples of the file's size (measured in a child process,
// so that one shape's peak does not hide another's).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/CpuRatio.h"
#include "platform/data/IniFile.h"

namespace {
namespace fs = std::filesystem;
using tresilva::TIniFile;
using tresilva::bench::BaselineNs;
using tresilva::bench::CpuNs;
using tresilva::bench::ReportRatio;

const std::string kSection = "Propri\xC3\xA9t\xC3\xA9s";
const std::string kHeader = "[Propri\xE9t\xE9s]\r\n";
const std::string kKeys = "arrondir=0\r\nmonnaie=11\r\nUSD=1,15455\r\nGBP=0,70807\r\nJPY=129,289\r\napropos=0\r\n";

const fs::path& Folder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "tresilva-inibench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        std::atexit([] { std::error_code ec; fs::remove_all(Folder(), ec); });
        return fs::path(pattern);
    }();
    return folder;
}

// Text repeated up to `size` bytes (cut at a whole repetition).
std::string Filled(std::string text, const std::string& unit, std::size_t size) {
    while (text.size() + unit.size() <= size) text += unit;
    return text;
}

// The shapes of file a start may meet, each at the cap but the normal one.
fs::path Shape(int shape) {
    const fs::path path = Folder() / ("shape" + std::to_string(shape) + ".ini");
    if (fs::exists(path)) return path;
    std::string text;
    switch (shape) {
        case 0: text = kHeader + kKeys; break;                                                      // a normal file
        case 1: text = Filled(kHeader + kKeys, "\n", TIniFile::kMaxFileSize); break;                // line feeds
        case 2: text = Filled(kHeader, "k=v\n", TIniFile::kMaxFileSize - kKeys.size()) + kKeys; break;  // keys
        case 3: text = Filled(kHeader + kKeys, "[s]\n", TIniFile::kMaxFileSize); break;             // sections
        default: std::abort();
    }
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

const char* ShapeName(int shape) {
    static const char* const names[] = {"normal file", "16 MiB of line feeds", "16 MiB of keys", "16 MiB of sections"};
    return names[shape];
}

std::string PlainRead(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return bytes;
}

// What the program does at start: open the file and read its six keys.
void Start(const fs::path& path) {
    const TIniFile ini(path.string());
    benchmark::DoNotOptimize(ini.ReadBool(kSection, "arrondir", false));
    benchmark::DoNotOptimize(ini.ReadInteger(kSection, "monnaie", 11));
    benchmark::DoNotOptimize(ini.ReadString(kSection, "USD", "1,15455"));
    benchmark::DoNotOptimize(ini.ReadString(kSection, "GBP", "0,70807"));
    benchmark::DoNotOptimize(ini.ReadString(kSection, "JPY", "129,289"));
    benchmark::DoNotOptimize(ini.ReadBool(kSection, "apropos", false));
}

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM").
long StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    }
    return -1;
}

// Peak memory of a start above what the process held before, in KiB, measured
// in a child so that the parent's own peak does not hide it.
double StartPeakKiB(const fs::path& path) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        ::malloc_trim(0);  // memory the parent freed but kept would hide the growth
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from what is held now
        const long before = StatusKiB("VmRSS");
        Start(path);
        const double peak = static_cast<double>(StatusKiB("VmHWM") - before);
        [[maybe_unused]] ssize_t n = ::write(pipeFds[1], &peak, sizeof peak);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    double peak = -1;
    if (::read(pipeFds[0], &peak, sizeof peak) != sizeof peak) peak = -1;
    ::close(pipeFds[0]);
    ::waitpid(child, nullptr, 0);
    return peak;
}

void BM_PlainReadBaseline(benchmark::State& state) {
    const fs::path path = Shape(1);
    const double start = CpuNs();
    std::int64_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainRead(path));
        ++n;
    }
    BaselineNs() = (CpuNs() - start) / static_cast<double>(n);
    state.SetLabel("read 16 MiB into memory");
}
BENCHMARK(BM_PlainReadBaseline)->MinTime(0.5);

void BM_Start(benchmark::State& state) {
    const int shape = static_cast<int>(state.range(0));
    const fs::path path = Shape(shape);
    const double start = CpuNs();
    std::int64_t n = 0;
    for (auto _ : state) {
        Start(path);
        ++n;
    }
    ReportRatio(state, (CpuNs() - start) / static_cast<double>(n));
    state.counters["peak_memory_x_size"] = StartPeakKiB(path) * 1024.0 / static_cast<double>(TIniFile::kMaxFileSize);
    state.SetLabel(ShapeName(shape));
}
BENCHMARK(BM_Start)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

// A save of the six keys, unchanged, into a file just under the cap.
void BM_SaveNearCap(benchmark::State& state) {
    const fs::path path = Folder() / "save.ini";
    std::ofstream(path, std::ios::binary) << Filled(kHeader + kKeys, "\n", TIniFile::kMaxFileSize - 100);
    TIniFile ini(path.string());
    const double start = CpuNs();
    std::int64_t n = 0;
    for (auto _ : state) {
        ini.BeginUpdate();
        ini.WriteBool(kSection, "arrondir", false);
        ini.WriteInteger(kSection, "monnaie", 11);
        ini.WriteString(kSection, "USD", "1,15455");
        ini.WriteString(kSection, "GBP", "0,70807");
        ini.WriteString(kSection, "JPY", "129,289");
        ini.WriteBool(kSection, "apropos", false);
        ini.EndUpdate();
        ++n;
    }
    ReportRatio(state, (CpuNs() - start) / static_cast<double>(n));
    state.SetLabel("16 MiB less 100 bytes of line feeds");
}
BENCHMARK(BM_SaveNearCap)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
