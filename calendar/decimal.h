// The nearest double to a decimal number, read with integers only.
//
// `NearestDouble` takes ASCII digits with at most one '.' ("30", "1.5",
// ".5", "5.", "007", hundreds of digits) and gives the double nearest to
// the number they write, ties to the even one, as a correctly rounded
// strtod would: "0.1" gives 0.1, "9007199254740993" (2^53 + 1) gives
// 9007199254740992. A number too large for a double gives infinity
// ("1" and 309 zeros), one too small gives 0 ("0." and 400 zeros, "1"); a
// text without a digit gives 0. It does not depend on the C library's
// locale and uses no long double.
//
// Method: the first 19 significant digits in a 64-bit integer, scaled by
// powers of ten, give a double within a few units in the last place; it is
// exact when the digits fit in 53 bits and the power is at most 10^22 (both
// are then exact doubles, and one multiplication or division rounds
// correctly). Otherwise the guess is moved one double at a time, as long as
// the number lies beyond the midpoint between the guess and its neighbour;
// the number and the midpoint are compared exactly as big integers
// (digits × 5^a against midpoint × 2^b). A midpoint has at most 767
// significant digits, so digits past the 800th only count as a nonzero
// tail.

#ifndef PELUNDRA_CALENDAR_DECIMAL_H_
#define PELUNDRA_CALENDAR_DECIMAL_H_

#include <string_view>

namespace pelundra {

double NearestDouble(std::string_view decimal) noexcept;

}  // namespace pelundra

#endif  // PELUNDRA_CALENDAR_DECIMAL_H_
