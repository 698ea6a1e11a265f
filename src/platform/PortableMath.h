#pragma once
// The game's own sine, cosine, arc functions, exponential, logarithm, power and hypotenuse: the same bits for
// the same input in every build. The C library's differ: glibc's sinf rounds about one result in fifty away
// from the nearest float and the browser's musl rounds others, so the desktop and the browser would drift
// apart by a bit per call until a ball that wins on one falls off on the other.
//
// They are also given under the C library's own names (sinf, cos, atan2f, powf...), in the game's executable
// and its test programs, so every call resolves to them: the game's std::sin, and Bullet's calls from inside
// its own library (its angular integration, damping and kinematic velocities), which the game cannot reach
// otherwise. On the desktop the executable's definitions take precedence over libm's for every shared library
// that asks for them; in the browser they are simply linked in place of musl's.
//
// Every function works in double precision, with the range reduced by constants that carry pi and ln 2 well
// beyond a double's bits and series carried far past a double's precision, so the float versions give the
// nearest float to the true value in all but a few cases in a billion, and do so identically everywhere:
// plain IEEE arithmetic, square roots and nothing else (compiled with -ffp-contract=off, as the whole game is,
// so no compiler fuses a multiply and an add on one machine and not on another).

namespace portable {

// The float versions of the dearest functions (the coins' spin, Bullet's damping) work in double too, with
// shorter series: the nearest float as often as the double versions rounded.
float Sin(float x);
float Cos(float x);
float Exp(float x);
float Log(float x);
float Pow(float x, float y);

double Sin(double x);
double Cos(double x);
void SinCos(double x, double& sine, double& cosine);
double Tan(double x);
double Asin(double x);
double Acos(double x);
double Atan(double x);
double Atan2(double y, double x);
double Exp(double x);
double Exp2(double x);
double Log(double x);
double Log2(double x);
double Pow(double x, double y);
double Hypot(double x, double y);

}  // namespace portable
