#include "calendar/decimal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace pelundra {

namespace {

// A natural number in base 2^32, its lowest limb first, no zero limb on top.
using Big = std::vector<std::uint32_t>;

// x = x * m + a.
void MulAdd(Big& x, std::uint32_t m, std::uint32_t a) {
  std::uint64_t carry = a;
  for (std::uint32_t& limb : x) {
    carry += std::uint64_t{limb} * m;
    limb = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  if (carry != 0) x.push_back(static_cast<std::uint32_t>(carry));
}

void MulPow5(Big& x, long long k) {
  for (; k >= 13; k -= 13) MulAdd(x, 1220703125, 0);  // 5^13
  std::uint32_t rest = 1;
  for (; k > 0; --k) rest *= 5;
  MulAdd(x, rest, 0);
}

void ShiftLeft(Big& x, long long bits) {
  x.insert(x.begin(), static_cast<std::size_t>(bits / 32), 0);
  if (const int shift = static_cast<int>(bits % 32); shift != 0) MulAdd(x, 1U << shift, 0);
}

int Compare(const Big& a, const Big& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

// The value of a non-negative double's bits as mantissa × 2^exponent; the
// bits of infinity give 2^1024, the step after the largest double.
struct Binary {
  std::uint64_t mantissa;
  int exponent;
};
Binary Decompose(std::uint64_t bits) {
  const int biased = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) return {fraction, -1074};
  return {fraction | std::uint64_t{1} << 52, biased - 1075};
}

// The sign of digits × 10^exponent minus the midpoint between the doubles
// with the bits `bits` and `bits + 1`.
int CompareToMidpoint(const Big& digits, long long exponent, std::uint64_t bits) {
  const Binary a = Decompose(bits), b = Decompose(bits + 1);
  const int low = std::min(a.exponent, b.exponent);
  const std::uint64_t sum = (a.mantissa << (a.exponent - low)) + (b.mantissa << (b.exponent - low));
  // digits × 5^exponent × 2^exponent against sum × 2^(low - 1)
  Big left = digits;
  Big right{static_cast<std::uint32_t>(sum)};
  if (sum >> 32 != 0) right.push_back(static_cast<std::uint32_t>(sum >> 32));
  const long long twos = low - 1 - exponent;
  MulPow5(exponent >= 0 ? left : right, exponent >= 0 ? exponent : -exponent);
  ShiftLeft(twos >= 0 ? right : left, twos >= 0 ? twos : -twos);
  return Compare(left, right);
}

// 10^k for k from 0 to 22, exact.
double Pow10(long long k) {
  double p = 1;
  for (; k > 0; --k) p *= 10;
  return p;
}

}  // namespace

double NearestDouble(std::string_view decimal) noexcept {
  // decimal = digits × 10^exponent, the digits without the point and
  // without zeros at either end.
  const std::size_t point = std::min(decimal.find('.'), decimal.size());
  std::string digits{decimal.substr(0, point)};
  if (point < decimal.size()) digits += decimal.substr(point + 1);
  long long exponent =
      -static_cast<long long>(decimal.size() - std::min(point + 1, decimal.size()));
  const std::size_t last = digits.find_last_not_of('0');
  if (last == std::string::npos) return 0;
  exponent += static_cast<long long>(digits.size() - last - 1);
  digits.erase(last + 1);
  digits.erase(0, digits.find_first_not_of('0'));

  // 10^(size + exponent - 1) <= decimal < 10^(size + exponent)
  const long long magnitude = static_cast<long long>(digits.size()) + exponent;
  if (magnitude > 309) return std::numeric_limits<double>::infinity();  // at least 1e309
  if (magnitude < -323) return 0;  // under 1e-324, less than half the least double
  if (digits.size() > 800) {
    // Past the 800th digit only "not zero" counts; the last digit is not.
    exponent += static_cast<long long>(digits.size()) - 801;
    digits.erase(800);
    digits += '1';
  }

  const std::size_t lead = std::min<std::size_t>(digits.size(), 19);
  std::uint64_t m = 0;
  for (std::size_t i = 0; i < lead; ++i) m = m * 10 + static_cast<std::uint64_t>(digits[i] - '0');
  long long k = exponent + static_cast<long long>(digits.size() - lead);
  const bool exact = lead == digits.size() && m <= std::uint64_t{1} << 53 && k >= -22 && k <= 22;
  double guess = static_cast<double>(m);
  for (; k > 22; k -= 22) guess *= 1e22;
  for (; k < -22; k += 22) guess /= 1e22;
  guess = k >= 0 ? guess * Pow10(k) : guess / Pow10(-k);
  if (exact) return guess;

  Big big;
  for (std::size_t i = 0; i < digits.size(); i += 9) {
    const std::size_t end = std::min(i + 9, digits.size());
    std::uint32_t chunk = 0, scale = 1;
    for (std::size_t j = i; j < end; ++j) chunk = chunk * 10 + (digits[j] - '0'), scale *= 10;
    MulAdd(big, scale, chunk);
  }
  // Above the midpoint to the next double, or on it with an odd guess: up.
  // Below the midpoint to the previous, or on it with an odd guess: down.
  constexpr std::uint64_t kInfinity = 0x7FF0000000000000;
  std::uint64_t bits = 0;  // libc++ 14 has no std::bit_cast
  std::memcpy(&bits, &guess, sizeof bits);
  while (bits < kInfinity) {
    const int c = CompareToMidpoint(big, exponent, bits);
    if (c < 0 || (c == 0 && bits % 2 == 0)) break;
    ++bits;
  }
  while (bits > 0) {
    const int c = CompareToMidpoint(big, exponent, bits - 1);
    if (c > 0 || (c == 0 && bits % 2 == 0)) break;
    --bits;
  }
  std::memcpy(&guess, &bits, sizeof bits);
  return guess;
}

}  // namespace pelundra
