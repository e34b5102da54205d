#pragma once
// The standard normal curve, for the model's closed-form updates and the policy's weighing.
#include <cmath>
#include <numbers>

namespace normal
{

inline double cdf(double z)
{
    return 0.5 * std::erfc(-z / std::numbers::sqrt2);
}

inline double pdf(double z)
{
    return std::exp(-z * z / 2.0) / std::sqrt(2.0 * std::numbers::pi);
}

// The z with cdf(z) == p, for 0 < p < 1: by halving, as it is worked out once per bound.
inline double quantile(double p)
{
    double low = -40, high = 40;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (cdf(mid) < p ? low : high) = mid;
    }
    return (low + high) / 2;
}

} // namespace normal
