/*
 * Writes wall-clock trace lines to stderr, with nanoseconds cut to microseconds.
 */
#pragma once
#include <time.h>
#include <cstdio>
inline void TmpTrace(const char* what) {
    timespec ts; clock_gettime(CLOCK_REALTIME, &ts);
    std::fprintf(stderr, "TRACE %ld.%06ld %s\n", (long)ts.tv_sec, ts.tv_nsec / 1000, what);
}
