// The astronomy behind the 旧暦: new moons and the sun's apparent longitude,
// to about a second over the 20th and 21st centuries, and the day in Japan
// (JST, UTC+9) on which a moment falls.
//
// Times are Julian days. A "JDE" is in dynamical time (TT), as the series
// below give it; `UniversalTime` takes ΔT off to give UT.
//
//   NewMoonJde(0)                         -> 2451550.26 (2000-01-06 18:14 UT)
//   SolarLongitudeJde(0, 2451623.8)       -> the March equinox of 2000, 07:35 UT
//   JapanDayOf(UniversalTime(jde))        -> the day in Japan, as days since 1970-01-01
//
// Sources: J. Meeus, Astronomical Algorithms, 2nd ed. (1998): ch. 49, the
// true new moon with its periodic terms and the fourteen planetary
// arguments; the sun's longitude from the 49 periodic terms of Bretagnon and
// Simon, Planetary Programs and Tables (1986), with aberration and nutation
// in longitude; ΔT from the polynomials of Espenak and Meeus (NASA, 2006).

#ifndef PELUNDRA_CALENDAR_ASTRONOMY_H_
#define PELUNDRA_CALENDAR_ASTRONOMY_H_

namespace pelundra::astronomy {

// The k-th true new moon after that of 2000-01-06 (k may be negative).
double NewMoonJde(long k);
// The sun's apparent geocentric longitude, in degrees [0, 360).
double ApparentSolarLongitude(double jde);
// The moment near `guessJde` when the sun's apparent longitude is `degrees`.
double SolarLongitudeJde(double degrees, double guessJde);

// ΔT = TT − UT in seconds, for a year with its fraction.
double DeltaTSeconds(double year);
double UniversalTime(double jde);
// The day in Japan (UTC+9) holding the moment, as days since 1970-01-01.
long JapanDayOf(double jdUniversal);

}  // namespace pelundra::astronomy

#endif  // PELUNDRA_CALENDAR_ASTRONOMY_H_
