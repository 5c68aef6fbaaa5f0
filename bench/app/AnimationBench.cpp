// One frame of the main window's waving flag (46 x 33), against one plain
// copy of its area measured in the same run.
//
// "composed" is the frame's tick up to the animation's surface: the next frame
// drawn and its area handed to Qt. "shown" also lets Qt paint and flush that
// area on its (offscreen) screen, as the event loop does after a tick. The
// timer is stopped and the tick called directly, so nothing else runs.
// Times are this thread's CPU time; the ratio is the counter "ratio".
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/MainForm.h"
#include "app/Program.h"
#include "bench/CpuRatio.h"
#include "bench/PlainCopy.h"
#include "controls/cursors/HandCursors.h"
#include "controls/freelib/BmpAnime.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Application.h"

namespace tresilva {
namespace {

using bench::BaselineNs;
using bench::CpuNs;

constexpr int kWidth = 46;
constexpr int kHeight = 33;

TBmpAnime* Flag() {
    static TBmpAnime* flag = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("LC_ALL", "C.UTF-8", 1);
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tresilva-animation-bench";
        std::filesystem::create_directories(folder);
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        RegisterHandCursors();
        static int argc = 1;
        static char name[] = "animation_bench";
        static char* argv[] = {name, nullptr};
        Application.Initialize(argc, argv);
        CreateWindows({});
        Form1->Show();
        Application.ProcessMessages();
        auto* anime = dynamic_cast<TBmpAnime*>(Form1->FindComponent("BmpAnime14"));
        if (anime) anime->SetActive(false);
        return anime;
    }();
    return flag;
}

void BM_PlainCopy(benchmark::State& state) { bench::MeasurePlainCopy(state, kWidth, kHeight); }

void Tick(benchmark::State& state, bool shown) {
    TBmpAnime* flag = Flag();
    if (!flag || flag->Frames().size() < 2 || flag->Width() != kWidth || flag->Height() != kHeight) {
        state.SkipWithError("the main window has no 46 x 33 flag of several frames");
        return;
    }
    const double start = CpuNs();
    std::int64_t n = 0;
    for (auto _ : state) {
        flag->NextFrame(nullptr);
        if (shown) Application.ProcessMessages();
        benchmark::DoNotOptimize(flag->Surface().Row(0));
        ++n;
    }
    bench::ReportRatio(state, (CpuNs() - start) / static_cast<double>(std::max<std::int64_t>(n, 1)));
}

void BM_FlagTickComposed(benchmark::State& state) { Tick(state, false); }
void BM_FlagTickShown(benchmark::State& state) { Tick(state, true); }

// The baseline first, so the ratios have it.
BENCHMARK(BM_PlainCopy);
BENCHMARK(BM_FlagTickComposed);
BENCHMARK(BM_FlagTickShown);

}  // namespace
}  // namespace tresilva
