/*
 * Computes astronomical instants in Julian Ephemeris Days. NewMoonJde finds a new moon from a
 * lunation number using a mean polynomial plus periodic corrections. ApparentSolarLongitude sums a
 * trigonometric series for the sun's longitude, and SolarLongitudeJde inverts it by iteration to
 * find when the sun reaches a given longitude. UniversalTime subtracts the ΔT from DeltaTSeconds,
 * and JapanDayOf turns a Universal Time into a whole-day count in Japan's time zone. Angles are
 * carried in degrees and converted to radians only inside SinDeg and CosDeg.
 */
#include "calendar/astronomy.h"

#include <array>
#include <cmath>

namespace pelundra::astronomy {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Arguments such as 385.8·k are passed to std::sin unreduced, in degrees converted to radians.
double SinDeg(double degrees) { return std::sin(degrees * kPi / 180); }
double CosDeg(double degrees) { return std::cos(degrees * kPi / 180); }

constexpr double kJ2000 = 2451545.0;  // 2000-01-01 12:00 TT
constexpr double kDaysPerCentury = 36525;
constexpr double kTropicalYear = 365.2422;

// Meeus, table 49.A: the fourteen planetary arguments, A = a + b·k (A1 also
// − 0.009173 T²), each added as amplitude · sin A days.
struct PlanetaryTerm {
  double a, b, amplitude;
};
// The term at index 0 is the one whose argument also takes the t² part, and NewMoonJde finds it by
// position, so this order matters.
constexpr std::array<PlanetaryTerm, 14> kPlanetaryTerms = {{
    {299.77, 0.107408, 0.000325},
    {251.88, 0.016321, 0.000165},
    {251.83, 26.651886, 0.000164},
    {349.42, 36.412478, 0.000126},
    {84.66, 18.206239, 0.000110},
    {141.74, 53.303771, 0.000062},
    {207.14, 2.453732, 0.000060},
    {154.84, 7.306860, 0.000056},
    {34.52, 27.261239, 0.000047},
    {207.19, 0.121824, 0.000042},
    {291.34, 1.844379, 0.000040},
    {161.72, 24.198154, 0.000037},
    {239.56, 25.513099, 0.000035},
    {331.55, 3.592518, 0.000023},
}};

// Bretagnon and Simon: the sun's longitude is
// 282.7771834 + 36000.76953744 c + 0.000005729577951308232 Σ x sin(y + z c),
// c in Julian centuries from J2000.
struct SolarTerm {
  double x, y, z;
};
constexpr std::array<SolarTerm, 49> kSolarTerms = {{
    {403406, 270.54861, 0.9287892},
    {195207, 340.19128, 35999.1376958},
    {119433, 63.91854, 35999.4089666},
    {112392, 331.26220, 35998.7287385},
    {3891, 317.843, 71998.20261},
    {2819, 86.631, 71998.4403},
    {1721, 240.052, 36000.35726},
    {660, 310.26, 71997.4812},
    {350, 247.23, 32964.4678},
    {334, 260.87, -19.4410},
    {314, 297.82, 445267.1117},
    {268, 343.14, 45036.8840},
    {242, 166.79, 3.1008},
    {234, 81.53, 22518.4434},
    {158, 3.50, -19.9739},
    {132, 132.75, 65928.9345},
    {129, 182.95, 9038.0293},
    {114, 162.03, 3034.7684},
    {99, 29.8, 33718.148},
    {93, 266.4, 3034.448},
    {86, 249.2, -2280.773},
    {78, 157.6, 29929.992},
    {72, 257.8, 31556.493},
    {68, 185.1, 149.588},
    {64, 69.9, 9037.750},
    {46, 8.0, 107997.405},
    {38, 197.1, -4444.176},
    {37, 250.4, 151.771},
    {32, 65.3, 67555.316},
    {29, 162.7, 31556.080},
    {28, 341.5, -4561.540},
    {27, 291.6, 107996.706},
    {27, 98.5, 1221.655},
    {25, 146.7, 62894.167},
    {24, 110.0, 31437.369},
    {21, 5.2, 14578.298},
    {21, 342.6, -31931.757},
    {20, 230.9, 34777.243},
    {18, 256.1, 1221.999},
    {17, 45.3, 62894.511},
    {14, 242.9, -4442.039},
    {13, 115.2, 107997.909},
    {13, 151.8, 119.066},
    {13, 285.3, 16859.071},
    {12, 53.3, -4.578},
    {10, 126.6, 26895.292},
    {10, 205.7, -39.127},
    {10, 85.9, 12297.536},
    {10, 146.1, 90073.778},
}};

}  // namespace

double NewMoonJde(long k) {
  const double kd = static_cast<double>(k);
  // t is k in units of 1236.85 lunations, and it enters only the small polynomial terms.
  const double t = kd / 1236.85;
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  double jde =
      2451550.09766 + 29.530588861 * kd + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
  // Multiplies most of the terms containing m, and is squared for the 2m term.
  const double e = 1 - 0.002516 * t - 0.0000074 * t2;
  const double m = 2.5534 + 29.10535670 * kd - 0.0000014 * t2 - 0.00000011 * t3;
  const double mp =
      201.5643 + 385.81693528 * kd + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4;
  const double f =
      160.7108 + 390.67050284 * kd - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4;
  const double omega = 124.7746 - 1.56375588 * kd + 0.0020672 * t2 + 0.00000215 * t3;
  jde += -0.40720 * SinDeg(mp) + 0.17241 * e * SinDeg(m) + 0.01608 * SinDeg(2 * mp) +
         0.01039 * SinDeg(2 * f) + 0.00739 * e * SinDeg(mp - m) - 0.00514 * e * SinDeg(mp + m) +
         0.00208 * e * e * SinDeg(2 * m) - 0.00111 * SinDeg(mp - 2 * f) -
         0.00057 * SinDeg(mp + 2 * f) + 0.00056 * e * SinDeg(2 * mp + m) -
         0.00042 * SinDeg(3 * mp) + 0.00042 * e * SinDeg(m + 2 * f) +
         0.00038 * e * SinDeg(m - 2 * f) - 0.00024 * e * SinDeg(2 * mp - m) -
         0.00017 * SinDeg(omega) - 0.00007 * SinDeg(mp + 2 * m) + 0.00004 * SinDeg(2 * mp - 2 * f) +
         0.00004 * SinDeg(3 * m) + 0.00003 * SinDeg(mp + m - 2 * f) +
         0.00003 * SinDeg(2 * mp + 2 * f) - 0.00003 * SinDeg(mp + m + 2 * f) +
         0.00003 * SinDeg(mp - m + 2 * f) - 0.00002 * SinDeg(mp - m - 2 * f) -
         0.00002 * SinDeg(3 * mp + m) + 0.00002 * SinDeg(4 * mp);
  for (std::size_t i = 0; i < kPlanetaryTerms.size(); ++i) {
    const PlanetaryTerm& p = kPlanetaryTerms[i];
    // Only the first argument carries the extra −0.009173·t² part, chosen by index.
    const double argument = p.a + p.b * kd - (i == 0 ? 0.009173 * t2 : 0.0);
    jde += p.amplitude * SinDeg(argument);
  }
  return jde;
}

double ApparentSolarLongitude(double jde) {
  // c is in Julian centuries from J2000; for example, jde 2451545.0 + 36525 gives c = 1.
  const double c = (jde - kJ2000) / kDaysPerCentury;
  double sum = 0;
  for (const SolarTerm& s : kSolarTerms) sum += s.x * SinDeg(s.y + s.z * c);
  const double mean = 282.7771834 + 36000.76953744 * c + 0.000005729577951308232 * sum;
  // The aberration and nutation corrections, in degrees, are added to the series' longitude to
  // give the apparent one.
  const double aberration = 0.0000974 * CosDeg(177.63 + 35999.01848 * c) - 0.005575;
  const double a = 124.90 - 1934.134 * c + 0.002063 * c * c;
  const double b = 201.11 + 72001.5377 * c + 0.00057 * c * c;
  const double nutation = -0.004778 * SinDeg(a) - 0.0003667 * SinDeg(b);
  // fmod keeps the sign of its argument, so a negative sum is moved into [0, 360) on the next
  // line.
  const double longitude = std::fmod(mean + aberration + nutation, 360.0);
  return longitude < 0 ? longitude + 360 : longitude;
}

double SolarLongitudeJde(double degrees, double guessJde) {
  double jde = guessJde;
  // Newton's method with the sun's mean motion; it gains a digit or more at
  // every step and stops below a hundredth of a second.
  for (int i = 0; i < 12; ++i) {
    // Brings the difference near [-180, 180), so the iteration moves toward the nearest crossing
    // rather than one a year away. For example, longitude 359 with target 1 gives 358 + 540 = 898,
    // fmod 178, off = −2, so jde moves forward about 2.03 days.
    double off = std::fmod(ApparentSolarLongitude(jde) - degrees + 540.0, 360.0) - 180.0;
    if (off < -180) off += 360;
    // Converts degrees to days with the tropical year, about 1.0146 days per degree.
    const double step = off * kTropicalYear / 360.0;
    jde -= step;
    // If 12 steps pass without a small enough step, the last estimate is returned anyway.
    if (std::abs(step) < 1e-7) break;
  }
  return jde;
}

// ΔT (TT minus UT) in seconds, as piecewise polynomials in the year, each branch centred on its
// own base year. From 2050 on, one parabola in centuries from 1820 with a linear tail is used.
double DeltaTSeconds(double year) {
  if (year < 1920) {
    const double t = year - 1900;
    return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t -
           0.000197 * t * t * t * t;
  }
  if (year < 1941) {
    const double t = year - 1920;
    return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
  }
  if (year < 1961) {
    const double t = year - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
  }
  if (year < 1986) {
    const double t = year - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
  }
  if (year < 2005) {
    const double t = year - 2000;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
           0.000651814 * t * t * t * t + 0.00002373599 * t * t * t * t * t;
  }
  if (year < 2050) {
    const double t = year - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  // The last two branches meet at 2050. The previous one gives 62.92 + 16.11 + 13.97 ≈ 93.0 s, and
  // this one gives −20 + 32·2.3² − 0.5628·100 ≈ 93.0 s.
  const double u = (year - 1820) / 100;
  return -20 + 32 * u * u - 0.5628 * (2150 - year);
}

double UniversalTime(double jde) {
  // The year is approximate, in Julian years from J2000. At 2000 ΔT is 63.86 s, about 0.00074
  // days.
  const double year = 2000 + (jde - kJ2000) / 365.25;
  return jde - DeltaTSeconds(year) / 86400;
}

// floor rather than truncation, so instants before 1970 give negative days. For example, JD
// 2440588.125 gives 0.625 + 0.375 = 1, the next day in Japan.
long JapanDayOf(double jdUniversal) {
  // 1970-01-01 00:00 UT is JD 2440587.5; Japan is nine hours ahead.
  return static_cast<long>(std::floor(jdUniversal - 2440587.5 + 9.0 / 24.0));
}

}  // namespace pelundra::astronomy
