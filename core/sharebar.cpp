#include "core/sharebar.h"

#include <algorithm>
#include <cmath>
#include <numeric>

std::array<int, 6> ShareBarWidths(const std::array<double, 6> &sharePercent, int width)
{
    std::array<int, 6> widths{};
    const double total = std::accumulate(sharePercent.begin(), sharePercent.end(), 0.0);
    if (!(total > 0) || width <= 0)
        return widths;
    std::array<double, 6> remainders{};
    int given = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const double exact = sharePercent[i] / total * width;
        widths[i] = static_cast<int>(std::floor(exact));
        remainders[i] = exact - widths[i];
        given += widths[i];
    }
    std::array<std::size_t, 6> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    for (std::size_t i = 0; given < width; ++i, ++given)
        ++widths[order[i % order.size()]];
    return widths;
}
