// The progress gauge of an analysis: its value against Gauge_MAX, drawn in the main
// window, with pending events let run at every step.
#pragma once

#include <cstdint>

#include "model/context.h"

namespace qm {

// Gauge colours, as the window system's 0x00BBGGRR values.
inline constexpr std::uint32_t kGaugeOrange = 0x000080FF;
inline constexpr std::uint32_t kGaugeBlack = 0x00000000;

// Adds amount to GAUGE_VALUE, draws the gauge up to it and lets pending events run.
void GaugeAdd(Context& ctx, std::int64_t amount);
// Draws the gauge filled from 0 to value (GAUGE_VALUE is not changed) and lets pending
// events run. The reference pass calls it with the source bytes read so far.
void GaugeDraw(Context& ctx, std::int64_t value);
// Empties the gauge.
void GaugeClear(Context& ctx);

// Lets pending window events run, when there is an event pump.
void PumpEvents(Context& ctx);

}  // namespace qm
