// Time is always handed in: nothing in the engine reads a clock.
#pragma once

namespace book {

using Seconds = double;

// Sixty frames of 1/60 s add up to a hair more or less than a second. Comparisons forgive that much,
// so that nothing comes a frame late.
inline constexpr double roundingSlack = 1e-7;

constexpr bool reached(Seconds elapsed, Seconds threshold) { return elapsed + roundingSlack >= threshold; }

}  // namespace book
