#pragma once
// A part of the battle that must be there and is not: the first time a place finds it missing,
// "ERROR! <place>: the battle has no <part>" goes to the log; later finds of the same place are
// quiet, so that a missing part cannot flood the log from a loop or a frame tick.
void ReportMissingPartOnce(const char* place, const char* part);
