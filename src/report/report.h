// The horoscope report: the paged presentation of one chart, from the header
// page to the table of houses and the closing question.
#pragma once

#include "engine/engine.h"

// How a report ended.
enum class ReportEnd {
  quit,      // Q on a page: the report was left early
  another,   // "Y" or "y" at the closing question: another horoscope
  noMore,    // any other answer at the closing question
};

// Presents the horoscope of `birth` and `chart` (both owned by the caller) and
// returns when the report ends. The data pages write the Moon's orbital
// entries into the chart; nothing else is changed.
ReportEnd ReportDriver(const BirthData& birth, ChartRecord& chart);

// Empties the chart-wheel table; the report also does so on Q and on "Y".
void EmptyWheelCells();
