#pragma once
// The common baseline of the drawing benchmarks: one plain block copy of an
// area the size of what they draw, on this thread's CPU time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "bench/CpuRatio.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace tresilva::bench {

// Runs as the first benchmark of a program and sets BaselineNs().
inline void MeasurePlainCopy(benchmark::State& state, int width, int height) {
    TBitmap source(width, height);
    TBitmap target(width, height);
    const TRect whole = Rect(0, 0, width, height);
    const double start = CpuNs();
    std::int64_t n = 0;
    for (auto _ : state) {
        target.Canvas().CopyRect(whole, source.Canvas(), whole);
        benchmark::DoNotOptimize(target.Row(0));
        ++n;
    }
    BaselineNs() = (CpuNs() - start) / static_cast<double>(std::max<std::int64_t>(n, 1));
}

}  // namespace tresilva::bench
