// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The charts drawn with Qt Charts: what the module tessellino-charts provides, and what
// a program that carries the charts linked in (the tests, the tools) hands to
// useChartModule.

#include "chartmodule.h"

namespace charts {

ChartModule& chartEngine();

} // namespace charts
