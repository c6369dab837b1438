#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/decimal.h"

namespace pelundra {
namespace {

// before, then that many zeros, then after.
std::string WithZeros(std::string_view before, std::size_t zeros, std::string_view after = "") {
  return std::string{before}.append(zeros, '0').append(after);
}

TEST(NearestDouble, HardCases) {
  // The expectations are the compiler's own reading of the same digits.
  const double inf = std::numeric_limits<double>::infinity();
  const std::string hundred_nines(100, '9');
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"0", 0},
      {"000.000", 0},
      {"30", 30},
      {"1096", 1096},
      {"007", 7},
      {".5", 0.5},
      {"5.", 5},
      {"0.1", 0.1},
      {"0.3", 0.3},
      {"30.5", 30.5},
      {"1096.9999999999999999", 1097},
      {"1096.999999999999", 1096.999999999999},
      {"9007199254740992", 9007199254740992.0},
      {"9007199254740993", 9007199254740992.0},  // 2^53 + 1: a tie, to the even 2^53
      {"9007199254740993.0000000000000000000000001", 9007199254740994.0},
      {"9007199254740995", 9007199254740996.0},  // a tie, to the even 2^53 + 4
      {"9007199254740994.9999999999999999999999999", 9007199254740994.0},
      {"18014398509481985", 18014398509481984.0},
      {"10000000000000000000000", 1e22},
      {"100000000000000000000000", 1e23},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"0.000000000000000000000000000001", 1e-30},
      {WithZeros("1", 300), 1e300},
      {hundred_nines + hundred_nines + hundred_nines + "." + hundred_nines,
       1e300},  // 10^300 - 10^-100
      {WithZeros("0.", 307, "22250738585072014"), 2.2250738585072014e-308},
      {WithZeros("0.", 323, "5"), 5e-324},
      {WithZeros("0.", 323, "2"), 0},
      {WithZeros("0.", 400, "1"), 0},
      {WithZeros("1", 308), 1e308},
      {WithZeros("17976931348623157", 292), 1.7976931348623157e308},
      {WithZeros("17976931348623159", 292), inf},
      {WithZeros("1", 309), inf},
      {std::string(1 << 20, '7'), inf},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NearestDouble(c.text), c.value) << c.text;
#ifdef __GLIBC__
    EXPECT_EQ(NearestDouble(c.text), std::strtod(c.text.c_str(), nullptr)) << c.text;
#endif
  }
}

#ifdef __GLIBC__
// glibc's strtod and printf are exact: they read and write any number of
// digits correctly rounded.

// The digits of a random number: up to 40 digits, or up to 1000, with a
// point anywhere, and up to 340 zeros in front or behind.
std::string RandomDecimal(std::mt19937_64& random) {
  const auto below = [&](std::uint64_t n) { return random() % n; };
  std::string digits;
  const std::size_t size = 1 + below(below(8) == 0 ? 1000 : 40);
  for (std::size_t i = 0; i < size; ++i) digits += static_cast<char>('0' + below(10));
  switch (below(4)) {
    case 0:
      return WithZeros("0.", below(340), digits);
    case 1:
      return WithZeros(digits, below(340));
    default: {
      const std::size_t point = below(size + 1);
      return digits.substr(0, point) + "." + digits.substr(point);
    }
  }
}

TEST(NearestDouble, AgreesWithStrtod) {
  std::mt19937_64 random(20261214);
  for (int i = 0; i < 20000; ++i) {
    const std::string text = RandomDecimal(random);
    ASSERT_EQ(NearestDouble(text), std::strtod(text.c_str(), nullptr)) << text;
  }
}

TEST(NearestDouble, TiesToEven) {
  // The exact midpoint between two neighbouring doubles, written out in full
  // (an extended long double holds it), reads as the one with an even
  // mantissa; a digit more past it reads as the larger.
  static_assert(std::numeric_limits<long double>::digits > 53);
  std::mt19937_64 random(1214);
  std::vector<char> buffer(1500);
  for (int i = 0; i < 3000; ++i) {
    // Below the largest double; one in four subnormal or the least normals.
    const std::uint64_t bits =
        random() % (i % 4 == 0 ? std::uint64_t{1} << 53 : 0x7FEFFFFFFFFFFFFF);
    double low = 0;
    std::memcpy(&low, &bits, sizeof low);
    const double high = std::nextafter(low, std::numeric_limits<double>::infinity());
    const long double middle = (static_cast<long double>(low) + high) / 2;
    std::snprintf(buffer.data(), buffer.size(), "%.1100Lf", middle);
    const std::string text = buffer.data();
    ASSERT_EQ(NearestDouble(text), bits % 2 == 0 ? low : high) << text;
    ASSERT_EQ(NearestDouble(text + "1"), high) << text;
    ASSERT_EQ(NearestDouble(text), std::strtod(text.c_str(), nullptr)) << text;
  }
}
#endif

}  // namespace
}  // namespace pelundra
