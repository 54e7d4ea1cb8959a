// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// A live sweep of 10,001 points made right before it is shown: a V2's raw
// ratios corrected by its calibration, and 15 m of RG-58 taken out; each
// should take under 5 ms. The median, the fastest (the machine's own
// speed, when other work shares it) and the slowest.
//   bench/correction [runs]      (default 200)
#include "median.h"

#include "rf/calibration.h"
#include "rf/line.h"

#include <QElapsedTimer>

#include <algorithm>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <variant>
#include <vector>

namespace {

constexpr int points = 10001;

using Complex = std::complex<double>;

// A bridge's error terms that vary with frequency, as a real one's do, and
// a J seen through them.
rf::ErrorTerms bridgeAt(double mhz)
{
    const double x = (mhz - 140) / 10;
    return {{0.05 + 0.02 * x, -0.03}, {0.1, 0.04 * x}, {0.9 - 0.05 * x, 0.1}};
}

Complex jAt(double mhz)
{
    const Complex z(60, 300 * (mhz / 145.2 - 145.2 / mhz));
    return (z - 50.0) / (z + 50.0);
}

void report(const char *what, std::vector<double> ms)
{
    std::printf("%-40s median %.3f ms, fastest %.3f, slowest %.3f\n", what, median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    rf::Calibration calibration;
    calibration.model = QStringLiteral("NanoVNA-V2");
    rf::OnePort raw;
    for (int i = 0; i < points; ++i) {
        const double mhz = 140 + 10.0 * i / (points - 1);
        calibration.mhz.push_back(mhz);
        calibration.terms.push_back(bridgeAt(mhz));
        raw.points.push_back({mhz, calibration.terms.back().raw(jAt(mhz))});
    }
    const auto line = rf::Line::of(*rf::cableById(u"rg58"), 15);

    std::vector<double> corrected, takenOut;
    QElapsedTimer clock;
    std::size_t kept = 0; // so that nothing is optimised away
    for (int run = 0; run < runs; ++run) {
        clock.start();
        const auto c = calibration.correct(raw);
        corrected.push_back(clock.nsecsElapsed() / 1e6);
        kept += std::get<rf::OnePort>(c).points.size();
        clock.start();
        const auto t = rf::takenOut(raw, line);
        takenOut.push_back(clock.nsecsElapsed() / 1e6);
        kept += t.points.size();
    }
    std::printf("%d points, %d runs (%zu)\n", points, runs, kept);
    report("calibration applied", corrected);
    report("15 m of RG-58 taken out", takenOut);
    return 0;
}
