#pragma once
// How many allocations the benchmark program has made so far: its operator new counts them
// (AllocationCount.cpp), so a benchmark can read the count around the work it measures.
#include <cstdint>

uint64_t allocationCount();
