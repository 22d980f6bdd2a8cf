// What the benchmarks that play the game share: the baked content, a percentile of measured times, and a
// driven game on a fresh data folder brought to its title with the first run's lessons behind it.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "driver.h"

namespace Pantrovia::Bench {

/// PANTROVIA_CONTENT, else the nearest build/baked above the working folder that holds `probe` (a path
/// inside the baked content); empty when there is none.
std::filesystem::path BakedContent(const std::filesystem::path& probe);

/// The value at fraction `q` (0..1) of the sorted times; 0 for none.
double Percentile(std::vector<double> v, double q);

/// Draws the screen once, as a scene's first drawn frame, and sets `first_draw_ms` (its wall time) and
/// `first_draw_states` (the drawing states it met first, for which the graphics library may build code);
/// what else it did for the first time goes to the error stream. The drawing cases time it apart before
/// their loop: it draws the cached shadow map of the still casters afresh and first fills the screen's
/// buffers, which a window does once, in the scene's first frame; timed among the rest it was their
/// longest, and with 60 drawings all of their 99th percentile.
void TimeFirstDrawing(benchmark::State& state);

/// A game driven at 1280 x 720 on a fresh data folder named by `tag`, stepped to its title, with the first
/// start and the restaurant's lessons marked done; null with the benchmark skipped when the content named
/// by `probe` is not baked or the game cannot start.
std::unique_ptr<Drive::Driver> StartPastTheLessons(benchmark::State& state,
                                                   const std::filesystem::path& probe, const char* tag);

}  // namespace Pantrovia::Bench
