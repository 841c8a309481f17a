#pragma once

#include <cstdio>
#include <cstdlib>

// A property that every input must keep. A broken one ends the run as a crash would, so that the
// fuzzer saves the input that broke it.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}
