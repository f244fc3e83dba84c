#pragma once
// Interpolation in tables of uniformly spaced nodes.

#include <algorithm>
#include <vector>

namespace refrigeranti {

// Cubic through the four nodes of a uniform table nearest to x (x in node spacings from the
// first node, within the table). Continuous across nodes: every window passes through them.
inline double CubicaTabella(const std::vector<double>& y, double x) {
    const int n = static_cast<int>(y.size());
    const int k = std::clamp(static_cast<int>(x) - 1, 0, n - 4);
    const double u = x - k;  // 0..3 across the four nodes
    return -(u - 1.0) * (u - 2.0) * (u - 3.0) / 6.0 * y[k] + u * (u - 2.0) * (u - 3.0) / 2.0 * y[k + 1] -
           u * (u - 1.0) * (u - 3.0) / 2.0 * y[k + 2] + u * (u - 1.0) * (u - 2.0) / 6.0 * y[k + 3];
}

}  // namespace refrigeranti
