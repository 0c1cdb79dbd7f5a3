#include "platform/Trig.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace lb {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kSixthPi = 0.5235987755982988;
constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kTwoOverPi = 0.6366197723675814;
// pi/2 in two parts: the first 33 bits, so that k * kPio2Hi is exact for |k| < 2^20, and the rest.
constexpr double kPio2Hi = 1.5707963267341256;
constexpr double kPio2Lo = 6.077100506506192e-11;

// Taylor series on |r| <= pi/4, up to the first term below double precision.
double SinNear(double r) {
    const double z = r * r;
    const double p = -0.16666666666666666 + z * (0.008333333333333333 + z * (-0.0001984126984126984 +
                     z * (2.7557319223985893e-06 + z * (-2.505210838544172e-08 + z * (1.6059043836821613e-10 +
                     z * (-7.647163731819816e-13 + z * (2.8114572543455206e-15 + z * (-8.22063524662433e-18 +
                     z * 1.9572941063391263e-20))))))));
    return r + r * z * p;
}

double CosNear(double r) {
    const double z = r * r;
    const double p = 0.041666666666666664 + z * (-0.001388888888888889 + z * (2.48015873015873e-05 +
                     z * (-2.755731922398589e-07 + z * (2.08767569878681e-09 + z * (-1.1470745597729725e-11 +
                     z * (4.779477332387385e-14 + z * (-1.5619206968586225e-16 + z * 4.110317623312165e-19)))))));
    return 1.0 - 0.5 * z + z * z * p;
}

// The quarter turn x lies in (0..3) and what is left of x, |r| <= pi/4.
int Reduce(double x, double& r) {
    const double k = std::floor(x * kTwoOverPi + 0.5);
    r = (x - k * kPio2Hi) - k * kPio2Lo;
    return static_cast<int>(static_cast<int64_t>(k) & 3);
}

// atan on 0 <= t <= tan(pi/12): its series converges by a factor of t^2 < 0.072 a term.
double AtanSeries(double t) {
    const double z = t * t;
    double sum = 0;
    for (int k = 16; k >= 1; --k) sum = (k % 2 ? -1.0 : 1.0) / (2 * k + 1) + z * sum;
    return t + t * z * sum;
}

// atan for t >= 0.
double AtanPositive(double t) {
    if (t > 1) return kHalfPi - AtanPositive(1 / t);
    if (t > 0.2679491924311227)  // tan(pi/12): move to the other side of pi/6
        return kSixthPi + AtanSeries((t * kSqrt3 - 1) / (t + kSqrt3));
    return AtanSeries(t);
}

double Atan2Double(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
    const double ax = std::fabs(x), ay = std::fabs(y);
    double a;
    if (ay == 0) {
        a = std::signbit(x) ? kPi : 0;
    } else if (std::isinf(ax) && std::isinf(ay)) {
        a = std::signbit(x) ? 3 * kPi / 4 : kPi / 4;
    } else {
        a = ay > ax ? kHalfPi - AtanPositive(ax / ay) : AtanPositive(ay / ax);
        if (std::signbit(x)) a = kPi - a;
    }
    return std::signbit(y) ? -a : a;
}

}  // namespace

float Sin(float radians) {
    if (radians == 0) return 0;  // what the series gives for either zero, at a fraction of the cost
    if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
    double r = 0;
    switch (Reduce(radians, r)) {
        case 0: return static_cast<float>(SinNear(r));
        case 1: return static_cast<float>(CosNear(r));
        case 2: return static_cast<float>(-SinNear(r));
        default: return static_cast<float>(-CosNear(r));
    }
}

float Cos(float radians) {
    if (radians == 0) return 1;
    if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
    double r = 0;
    switch (Reduce(radians, r)) {
        case 0: return static_cast<float>(CosNear(r));
        case 1: return static_cast<float>(-SinNear(r));
        case 2: return static_cast<float>(-CosNear(r));
        default: return static_cast<float>(SinNear(r));
    }
}

float Fmod(float x, float y) {
    if (x >= 0 && x < y) return x;
    if (x >= 0 && y > 0 && std::isfinite(x)) {
        // q·y takes at most 48 bits, and x - q·y is a multiple of y's last place below 2y: both
        // exact in double. q may be one off where x / y rounds across a whole number.
        const double q = std::floor(static_cast<double>(x) / y);
        if (q < 16777216.0) {
            double r = static_cast<double>(x) - q * y;
            if (r < 0)
                r += y;
            else if (r >= y)
                r -= y;
            return static_cast<float>(r);
        }
    }
    return std::fmod(x, y);
}

float Atan2(float y, float x) { return static_cast<float>(Atan2Double(y, x)); }

float Acos(float c) {
    if (!(c >= -1 && c <= 1)) return std::numeric_limits<float>::quiet_NaN();
    const double d = c;
    // (1 - c)(1 + c) is exact in double for a float c.
    return static_cast<float>(Atan2Double(std::sqrt((1 - d) * (1 + d)), d));
}

}  // namespace lb
