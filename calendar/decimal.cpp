#include "calendar/decimal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace pelundra {

namespace {

// A natural number in base 2^32, its lowest limb first, no zero limb on
// top. The numbers compared below stay under 2^2700 (digits < 10^801 against
// a midpoint times 5^1124, the two within a few units of each other).
struct Big {
  static constexpr int kLimbs = 128;
  std::uint32_t limbs[kLimbs] = {};
  int size = 0;
};

// x = x * m + a.
void MulAdd(Big& x, std::uint32_t m, std::uint32_t a) {
  std::uint64_t carry = a;
  for (int i = 0; i < x.size; ++i) {
    carry += std::uint64_t{x.limbs[i]} * m;
    x.limbs[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  if (carry != 0 && x.size < Big::kLimbs) x.limbs[x.size++] = static_cast<std::uint32_t>(carry);
}

void MulPow5(Big& x, long long k) {
  for (; k >= 13; k -= 13) MulAdd(x, 1220703125, 0);  // 5^13
  std::uint32_t rest = 1;
  for (; k > 0; --k) rest *= 5;
  MulAdd(x, rest, 0);
}

void ShiftLeft(Big& x, long long bits) {
  const int words = static_cast<int>(std::min<long long>(bits / 32, Big::kLimbs - x.size));
  for (int i = x.size; i-- > 0;) x.limbs[i + words] = x.limbs[i];
  for (int i = 0; i < words; ++i) x.limbs[i] = 0;
  x.size += words;
  MulAdd(x, std::uint32_t{1} << (bits % 32), 0);
}

int Compare(const Big& a, const Big& b) {
  if (a.size != b.size) return a.size < b.size ? -1 : 1;
  for (int i = a.size; i-- > 0;) {
    if (a.limbs[i] != b.limbs[i]) return a.limbs[i] < b.limbs[i] ? -1 : 1;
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
  Big right;
  right.limbs[0] = static_cast<std::uint32_t>(sum);
  right.limbs[1] = static_cast<std::uint32_t>(sum >> 32);
  right.size = right.limbs[1] != 0 ? 2 : 1;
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
  // decimal = digits × 10^exponent, the digits those from the first to the
  // last that is not 0, the point skipped.
  const std::size_t point = std::min(decimal.find('.'), decimal.size());
  const std::size_t first = decimal.find_first_of("123456789");
  if (first == std::string_view::npos) return 0;
  const std::size_t last = decimal.find_last_of("123456789");
  const auto count = static_cast<long long>(last - first + 1 - (first < point && point < last));
  long long exponent =
      static_cast<long long>(point) - static_cast<long long>(last) - (last < point);

  // 10^(count + exponent - 1) <= decimal < 10^(count + exponent)
  if (count + exponent > 309) return std::numeric_limits<double>::infinity();  // at least 1e309
  if (count + exponent < -323) return 0;  // under 1e-324, less than half the least double

  // Past the 800th digit only "not zero" counts, as a digit 1 after the 800th.
  const long long kept = std::min(count, 800LL);
  Big digits;
  std::uint64_t lead = 0;  // the first 19 digits
  long long n = 0;
  for (std::size_t i = first; n < kept; ++i) {
    if (decimal[i] == '.') continue;
    const auto digit = static_cast<std::uint32_t>(decimal[i] - '0');
    if (n < 19) lead = lead * 10 + digit;
    MulAdd(digits, 10, digit);
    ++n;
  }
  if (kept < count) {
    MulAdd(digits, 10, 1);
    exponent += count - kept - 1;
    ++n;
  }

  long long k = exponent + std::max(n - 19, 0LL);
  const bool exact = n <= 19 && lead <= std::uint64_t{1} << 53 && k >= -22 && k <= 22;
  double guess = static_cast<double>(lead);
  for (; k > 22; k -= 22) guess *= 1e22;
  for (; k < -22; k += 22) guess /= 1e22;
  guess = k >= 0 ? guess * Pow10(k) : guess / Pow10(-k);
  if (exact) return guess;

  // Above the midpoint to the next double, or on it with an odd guess: up.
  // Below the midpoint to the previous, or on it with an odd guess: down.
  constexpr std::uint64_t kInfinity = 0x7FF0000000000000;
  std::uint64_t bits = 0;  // libc++ 14 has no std::bit_cast
  std::memcpy(&bits, &guess, sizeof bits);
  while (bits < kInfinity) {
    const int c = CompareToMidpoint(digits, exponent, bits);
    if (c < 0 || (c == 0 && bits % 2 == 0)) break;
    ++bits;
  }
  while (bits > 0) {
    const int c = CompareToMidpoint(digits, exponent, bits - 1);
    if (c > 0 || (c == 0 && bits % 2 == 0)) break;
    --bits;
  }
  std::memcpy(&guess, &bits, sizeof bits);
  return guess;
}

}  // namespace pelundra
