// Polygons to triangulate, and an independent check that triangles cover one.
#pragma once

#include <corvane/geometry/angles.h>
#include <corvane/geometry/mesh/kernel.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace Corvane::Testing {

// Makes polygons as lists of corners and judges a triangulation of one by arithmetic of its own,
// without asking the code under test. RandomFigures draws shapes from RandomFigure, scales them
// and reverses every other one. Covers and the untangling in RandomFigure both rest on the sign of
// Turn. The random seeds are fixed, so a failing figure or sample comes back on the next run.
struct Spot {
    double x, y;
};
using Figure = std::vector<Spot>;
using Facet = std::array<Spot, 3>;

inline const Figure Square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
inline const Figure Ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

inline Figure Reversed(Figure figure) {
    std::ranges::reverse(figure);
    return figure;
}

inline Figure Scaled(Figure figure, double factor) {
    for (Spot& spot : figure) spot = {spot.x * factor, spot.y * factor};
    return figure;
}

/// Every other corner has the inner radius; the others have radius 1.
inline Figure Star(int count, double innerRadius) {
    Figure figure;
    for (int i = 0; i < count; ++i) {
        // The radii alternate all the way round only for an even count; an innerRadius of 1 gives
        // a regular polygon for odd counts too.
        const double radius = i % 2 ? innerRadius : 1;
        figure.push_back({radius * std::cos(TwoPi * i / count), radius * std::sin(TwoPi * i / count)});
    }
    return figure;
}

// Twice the signed area of a, b, c: positive when c lies left of the way from a to b, 0 when they
// are in line. (0, 0), (1, 0), (0, 1) give 1.
inline double Turn(Spot a, Spot b, Spot c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Corners on an ellipse for a convex figure; else anywhere in the unit square, joined up and untangled.
inline Figure RandomFigure(std::mt19937& random, int count, bool convex) {
    std::uniform_real_distribution<double> unit;
    Figure figure;
    for (int i = 0; i < count; ++i) {
        // The jitter stops at 0.95 of a sector, so the angles strictly rise and no two corners
        // coincide.
        const double angle = TwoPi * (i + 0.95 * unit(random)) / count;
        figure.push_back(convex ? Spot{std::cos(angle), 0.6 * std::sin(angle)} : Spot{unit(random), unit(random)});
    }
    for (bool tangled = true; std::exchange(tangled, false);) {
        for (int i = 0; i < count; ++i) {
            // The last side is paired with side 0 too; they share a corner, which makes one Turn 0
            // and so no crossing.
            for (int j = i + 2; j < count; ++j) {
                const Spot a = figure[i], b = figure[i + 1], c = figure[j], d = figure[(j + 1) % count];
                if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) {
                    // Sides ab and cd become ac and bd, which are shorter in total, so the passes
                    // come to an end.
                    std::reverse(figure.begin() + i + 1, figure.begin() + j + 1);
                    tangled = true;
                }
            }
        }
    }
    return figure;
}

/// Seeded simple polygons: convex and concave, both ways round, 10 to 100,000 units across.
inline std::vector<Figure> RandomFigures(int count) {
    std::mt19937 random(5);
    std::vector<Figure> figures;
    for (int i = 0; i < count; ++i) {
        const Figure figure = Scaled(RandomFigure(random, 4 + i % 23, i % 3 == 0), std::pow(10, 1 + i % 5));
        figures.push_back(i % 2 ? figure : Reversed(figure));
    }
    return figures;
}

/// The areas agree, and each of some random points lies in as many triangles as the figure winds round it.
inline testing::AssertionResult Covers(const std::vector<Facet>& facets, const Figure& figure) {
    double wanted = 0, covered = 0;
    for (size_t i = 2; i < figure.size(); ++i) wanted += Turn(figure[0], figure[i - 1], figure[i]) / 2;
    for (const auto& [a, b, c] : facets) covered += std::abs(Turn(a, b, c)) / 2;
    // Negated so that a NaN ratio, as from a figure without area, fails too.
    if (!(std::abs(covered / std::abs(wanted) - 1) < 1e-9))
        return testing::AssertionFailure() << "the area is " << covered << ", not " << std::abs(wanted);

    const auto [left, right] = std::ranges::minmax(figure, {}, &Spot::x);
    const auto [bottom, top] = std::ranges::minmax(figure, {}, &Spot::y);
    std::mt19937 random(1);
    std::uniform_real_distribution<double> xs(left.x, right.x), ys(bottom.y, top.y);
    for (int sample = 0; sample < 40; ++sample) {
        const Spot p{xs(random), ys(random)};
        double winding = 0;
        for (size_t i = 0; i < figure.size(); ++i) {
            const Spot a = figure[i], b = figure[(i + 1) % figure.size()];
            // The signed angle that side ab spans as seen from p; round a closed figure these add
            // up to whole turns, 0 outside.
            winding += std::atan2(Turn(p, a, b), (a.x - p.x) * (b.x - p.x) + (a.y - p.y) * (b.y - p.y)) / TwoPi;
        }
        const auto layers = std::ranges::count_if(facets, [&](const Facet& f) {
            // Like signs mean strictly inside, whichever way round the facet is given.
            const double first = Turn(f[0], f[1], p);
            return first * Turn(f[1], f[2], p) > 0 && first * Turn(f[2], f[0], p) > 0;
        });
        // Finds a gap and an overlap of equal area, which cancel in the sum above.
        if (layers != std::lround(std::abs(winding)))
            return testing::AssertionFailure() << layers << " triangles at " << p.x << ", " << p.y;
    }
    return testing::AssertionSuccess();
}

}  // namespace Corvane::Testing
