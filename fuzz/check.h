// Invariant checks for the fuzz targets: a broken invariant is a finding, so
// it stops the run with a message and the input that caused it.

#ifndef PELUNDRA_FUZZ_CHECK_H_
#define PELUNDRA_FUZZ_CHECK_H_

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, what)                                                    \
  do {                                                                                 \
    if (!(condition)) {                                                                \
      std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, what); \
      std::abort();                                                                    \
    }                                                                                  \
  } while (false)

#endif  // PELUNDRA_FUZZ_CHECK_H_
