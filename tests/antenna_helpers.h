// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// What the antenna layer's test programs share: the J for 145 MHz, a file
// written for a test, what nec2c itself prints for a deck, an installation
// as the builder sets it, and a stand-in for nec2c whose answers are known.

#pragma once

#include "antenna/installation.h"
#include "antenna/jpole.h"
#include "antenna/nec2c.h"
#include "antenna/problem.h"
#include "antenna/solver.h"
#include "words/words.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

// The lengths the calculation gives at 145 MHz, and a tube.
inline antenna::JPole j145(double tube) { return {1481.96, 491.88, 48.35, 46.25, tube}; }

inline QString written(QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const auto path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(text);
    return path;
}

// What nec2c prints for a deck; empty where it cannot run it.
inline QByteArray ranByNec2c(const QByteArray &deck)
{
    QTemporaryDir dir;
    written(dir, QStringLiteral("d.nec"), deck);
    QProcess nec2c;
    nec2c.setWorkingDirectory(dir.path());
    nec2c.start(antenna::Nec2c::find(), {QStringLiteral("-id.nec"), QStringLiteral("-od.out")});
    if (!nec2c.waitForFinished(60000) || nec2c.exitCode() != 0)
        return {};
    QFile out(dir.filePath(QStringLiteral("d.out")));
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

// An installation of the J, as the builder sets it.
inline antenna::Installation standing(antenna::GroundKind ground, std::optional<double> mast, std::optional<double> coax,
                                      std::optional<double> choke = {}, double chokeAt = 0, double height = 10)
{
    antenna::Installation i;
    i.ground = ground;
    i.mast = mast;
    i.coax = coax;
    i.choke = choke;
    i.chokeAt = chokeAt;
    i.height = height;
    return i;
}

// The largest current on some wires of an installed antenna at f, as nec2c
// finds it: its share of the feed current, and where, in metres below the
// antenna's bottom.
struct Largest
{
    double share = 0, below = 0;
};
inline Largest largestOn(const antenna::InstalledStructure &built, const std::vector<int> &tags, double mhz)
{
    const auto solved = antenna::Nec2c().solve({built.structure, {{mhz, 0, 1}, true, std::nullopt}});
    if (!std::holds_alternative<antenna::Solution>(solved))
        qFatal("nec2c: %s", qPrintable(words::problem(std::get<antenna::Problem>(solved))));
    const auto &currents = std::get<antenna::Solution>(solved).currents.front();
    std::complex<double> feed;
    for (const auto &c : currents)
        if (c.segment == built.structure.feed())
            feed = c.amps;
    Largest largest;
    for (const auto &c : currents)
        if (std::find(tags.begin(), tags.end(), c.segment.tag) != tags.end() && std::abs(c.amps / feed) > largest.share)
            largest = {std::abs(c.amps / feed), built.bottom - c.centre.z};
    return largest;
}

// A stand-in for nec2c whose J behaves as a series circuit: it resonates
// where the long element's top is a set fraction of the wavelength, and
// matches 50 ohms with the feed at feedHeight; the prediction's search
// must find both. An installed J (more than its own wires) has `added` on
// top, which may depend on its height and the frequency; the current on a
// segment is what `current` says of the structure, the segment's wire and
// its centre, 1 A unless told otherwise. It counts what it is asked, and
// may fail or cancel itself.
class CircuitSolver : public antenna::Solver
{
public:
    static constexpr double metresMhz = 1.49 * 145; // the top's height times the resonance
    double feedHeight = 0.045;                      // m

    using Current = std::function<std::complex<double>(const antenna::Structure &structure, const antenna::Wire &wire,
                                                       const antenna::Point &centre)>;

    using Solver::solve;
    std::vector<antenna::Solved> solve(const std::vector<antenna::Simulation> &simulations) const override
    {
        std::vector<antenna::Solved> out;
        for (const auto &s : simulations) {
            if (++calls > failAfter)
                cancelled ? out.push_back(antenna::Problem::of(antenna::Problem::Kind::Cancelled))
                          : out.push_back(antenna::Problem::failed("stand-in"));
            else
                out.push_back(solution(s));
            if (calls == cancelAfter)
                const_cast<CircuitSolver *>(this)->cancel();
        }
        return out;
    }

    mutable int calls = 0;
    int failAfter = std::numeric_limits<int>::max();
    int cancelAfter = -1;
    std::function<std::complex<double>(double top, double mhz)> added = [](double, double) { return 0.0; };
    Current current = [](const antenna::Structure &, const antenna::Wire &, const antenna::Point &) { return 1.0; };

private:
    antenna::Solution solution(const antenna::Simulation &s) const
    {
        // The J's first wire is its bend: heights are counted from there.
        const double bottom = s.structure.wire(1).from.z;
        double top = 0;
        for (const auto &w : s.structure.wires())
            top = std::max({top, w.from.z - bottom, w.to.z - bottom});
        const double feed = s.structure.wire(s.structure.feed().tag).from.z - bottom;
        antenna::Solution out;
        const double f0 = metresMhz / top;
        const bool installed = s.structure.wires().size() > 7;
        for (int i = 0; i < s.request.frequencies.points; ++i) {
            const double f = s.request.frequencies.at(i);
            out.feed.push_back({f, std::complex(50 * std::pow(feed / feedHeight, 2), 300 * (f / f0 - f0 / f))
                                       + (installed ? added(top, f) : 0.0)});
        }
        if (s.request.pattern)
            for (int i = 0; i < s.request.pattern->count(); ++i)
                out.pattern.push_back({double(i % 37) * 5, double(i / 37) * 5, 2.0 - std::abs(i % 37 * 5 - 90) / 30.0});
        if (s.request.currents) {
            out.currents.resize(1);
            for (const auto &w : s.structure.wires())
                for (int segment = 1; segment <= w.segments; ++segment)
                    out.currents[0].push_back({{w.tag, segment}, w.segmentCentre(segment),
                                               current(s.structure, w, w.segmentCentre(segment))});
        }
        return out;
    }
};
