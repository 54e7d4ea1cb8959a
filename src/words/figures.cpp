// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "words/words.h"

#include "runtime/format.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>

namespace words {

namespace {


// MHz to the kHz, or kHz below a tenth of a MHz (the HF bands).
QString shift(double mhz)
{
    if (std::abs(mhz) < 0.1)
        return QString::number(mhz * 1000, 'g', 3) + QStringLiteral(" kHz");
    return decimals(mhz, 3) + QStringLiteral(" MHz");
}

// "A, B": letters named in a list.
QString letterList(QByteArrayView letters)
{
    QStringList named;
    for (const char letter : letters)
        named << QString(QLatin1Char(letter));
    return named.join(Tolvera::tr(", "));
}

// "+1.200 MHz", "-150 kHz".
QString shiftSigned(double mhz) { return (mhz < 0 ? QStringLiteral("-") : QStringLiteral("+")) + shift(std::abs(mhz)); }

} // namespace

QString decimals(double v, int places) { return QString::number(v, 'f', places); }

QString swrText(double swr) { return std::isfinite(swr) ? decimals(swr, 2) : QStringLiteral("∞"); }

QString impedance(std::complex<double> z)
{
    return QStringLiteral("%1 %2 j%3").arg(decimals(z.real(), 1), z.imag() < 0 ? QStringLiteral("-") : QStringLiteral("+"),
                                           decimals(std::abs(z.imag()), 1));
}

QString millimetres() { return Tolvera::tr("mm"); }

QString measuredChoke(const antenna::MeasuredChoke &choke, double mhz)
{
    return Tolvera::tr("%1: %2 ohm at %3 MHz")
        .arg(QFileInfo(choke.file).fileName(), impedance(choke.through.impedanceAt(mhz)), decimals(mhz, 3));
}

QString groundName(antenna::GroundKind kind)
{
    using G = antenna::GroundKind;
    switch (kind) {
    case G::Free:
        return Tolvera::tr("free space");
    case G::Perfect:
        return Tolvera::tr("perfect ground");
    case G::Average:
        return Tolvera::tr("average ground");
    case G::Poor:
        return Tolvera::tr("poor (city) ground");
    case G::Good:
        return Tolvera::tr("good ground");
    case G::Sea:
        return Tolvera::tr("sea water");
    }
    return {};
}

namespace {

QString metres(double m) { return QString::number(m, 'g', 4); }
QString percent(double fraction) { return QString::number(fraction * 100, 'f', fraction < 0.1 ? 1 : 0) + u'%'; }
QString signedDb(double db, int places = 1)
{
    return (db < 0 ? QStringLiteral("-") : QStringLiteral("+")) + decimals(std::abs(db), places);
}

// What was modelled: the J alone in free space as it always was, or where
// it stands, everything as set.
QString modelDescribed(const antenna::Prediction &p)
{
    const auto &conductor = p.asCut.conductor;
    const QString tube = rt::format00(conductor.diameter);
    const bool line = conductor.kind == antenna::Conductor::Kind::Line;
    // A line: its wires, the spacing as cut, and how its web and jackets are modelled.
    const QString wires = line ? Tolvera::tr("copper wires %1 mm on %2 mm centres, a two-wire line of velocity factor "
                                             "%3 whose web and jackets are modelled as distributed series inductance "
                                             "(NEC-2 loading, leaving out their effect on the line's impedance and "
                                             "dielectric loss)")
                                     .arg(tube, rt::format00(p.asCut['D']), decimals(conductor.velocityFactor, 3))
                               : QString();
    const auto &inst = p.installation;
    if (inst.isBare() && line)
        return Tolvera::tr("NEC-2 model (nec2c) in free space, %1, %2 segments; no ground, mast or coax")
            .arg(wires)
            .arg(p.segments);
    if (inst.isBare())
        return Tolvera::tr("NEC-2 model (nec2c) in free space, copper tube centre lines, tube %1 mm, %2 segments; "
                           "no ground, mast or coax")
            .arg(tube)
            .arg(p.segments);
    QStringList parts;
    if (inst.ground == antenna::GroundKind::Free) {
        parts << Tolvera::tr("in free space, %1 m of mast and coax below the J").arg(metres(inst.height));
    } else {
        QString ground = groundName(inst.ground);
        if (p.ground.kind == antenna::Ground::Kind::Finite) {
            const auto c = antenna::constantsOf(inst.ground);
            ground += p.ground.method == antenna::Ground::Method::SommerfeldNorton
                          ? Tolvera::tr(" (%1, %2 S/m, Sommerfeld-Norton)").arg(c.permittivity).arg(c.conductivity)
                          : Tolvera::tr(" (%1, %2 S/m, reflection coefficients)").arg(c.permittivity).arg(c.conductivity);
        }
        parts << Tolvera::tr("over %1, the J's bottom %2 m up").arg(ground, metres(inst.height));
    }
    parts << (inst.mast ? Tolvera::tr("metal mast %1 mm").arg(metres(*inst.mast)) : Tolvera::tr("no metal mast"));
    parts << (inst.coax ? Tolvera::tr("coax %1 mm").arg(metres(*inst.coax)) : Tolvera::tr("no coax"));
    if (inst.coax && inst.choke && inst.choke->measured)
        parts << Tolvera::tr("choke %1 ohm at f as measured in %2, %3 m below the J")
                     .arg(impedance(inst.choke->impedanceAt(p.mhz)), QFileInfo(inst.choke->measured->file).fileName(),
                          metres(inst.chokeAt));
    else if (inst.coax)
        parts << (inst.choke ? Tolvera::tr("choke %1 ohm %2 m below the J").arg(metres(inst.choke->ohms), metres(inst.chokeAt))
                             : Tolvera::tr("no choke"));
    if (line)
        return Tolvera::tr("NEC-2 model (nec2c) %1; %2, %3 segments")
            .arg(parts.join(Tolvera::tr(", ")), wires)
            .arg(p.segments);
    return Tolvera::tr("NEC-2 model (nec2c) %1; copper tube centre lines, tube %2 mm, %3 segments")
        .arg(parts.join(Tolvera::tr(", ")), tube)
        .arg(p.segments);
}

// What was modelled, and where the model fails the average gain test by
// more than a sound one may (a line spaced closely against its segments,
// as ribbon is on HF), by how much: in hundredths, so that a figure just
// over the limit does not read as on it. The copper's own loss is no
// failure: the test is taken against the efficiency.
QString modelled(const antenna::Prediction &p)
{
    const auto miss = p.averageGainMissDb();
    if (!miss || std::abs(*miss) <= antenna::soundAverageGainDb)
        return modelDescribed(p);
    return Tolvera::tr("%1; NEC-2's average gain test is off by %2 dB here (a sound model keeps within %3 dB): its "
                       "impedance and gains are that uncertain")
        .arg(modelDescribed(p), signedDb(*miss, 2), decimals(antenna::soundAverageGainDb, 1));
}

// The common-mode current on the coax, and what it means for a builder.
QString coaxSaid(const antenna::Prediction &p)
{
    const auto &c = *p.coaxCurrent;
    QString meaning;
    if (c.largest < 0.02)
        meaning = Tolvera::tr("little: the coax hardly takes part");
    else if (c.largest < 0.1)
        meaning = Tolvera::tr("the coax radiates a little, and the match may shift when it is moved");
    else
        meaning = Tolvera::tr("much: the coax radiates, lifts the pattern and brings RF into the shack");
    if (!p.coaxWithoutChoke)
        return Tolvera::tr("common-mode current on the coax's shield: %1 of the feed current, the most %2 m below the J: %3")
            .arg(percent(c.largest), decimals(c.at, 2), meaning);
    const double without = *p.coaxWithoutChoke;
    const QString fell = c.largest < without * 0.8
                             ? Tolvera::tr("without the choke %1: it fell to %2 of that").arg(percent(without),
                                                                                            percent(c.largest / without))
                             : Tolvera::tr("without the choke %1: the choke changes little here").arg(percent(without));
    return Tolvera::tr("common-mode current on the coax's shield below the choke: %1 of the feed current, the most %2 m "
                       "below the J, %3; %4")
        .arg(percent(c.largest), decimals(c.at, 2), meaning, fell);
}

} // namespace

PredictionFigures figures(const antenna::Prediction &p, const QString &frequency)
{
    const auto s = p.summary();
    const auto pattern = p.figures();
    const bool overGround = p.ground.kind != antenna::Ground::Kind::FreeSpace;
    PredictionFigures f;
    f.model = modelled(p);
    f.atF = Tolvera::tr("SWR at %1 MHz %2, Z = %3 ohm").arg(frequency, swrText(p.swrAtF()), impedance(p.zAtF()));
    f.lowest = Tolvera::tr("lowest SWR %1 at %2 MHz").arg(swrText(s.best.swr), decimals(s.best.mhz, 3))
               + (s.bestAtEdge ? Tolvera::tr(" (at the sweep's edge: the lowest lies beyond)") : QString());
    f.band = s.band2 ? Tolvera::tr("SWR <= 2 from %1 to %2 MHz").arg(decimals(s.band2->first, 3), decimals(s.band2->second, 3))
                           + (s.bandReachesEdge ? Tolvera::tr(" (to the sweep's edge)") : QString())
                     : Tolvera::tr("SWR <= 2 nowhere in the sweep");
    if (overGround) {
        f.gain = Tolvera::tr("gain over %1 %2 dBi (%3 dBi 5° above the horizon)")
                     .arg(groundName(p.installation.ground), decimals(pattern.strongestDbi, 2), decimals(pattern.at5Dbi, 2));
        f.elevation = Tolvera::tr("take-off angle %1°").arg(pattern.takeoffDeg);
    } else {
        f.gain = Tolvera::tr("free-space gain %1 dBi (%2 dBi at the horizon)")
                     .arg(decimals(pattern.strongestDbi, 2), decimals(p.horizonDbi(), 2));
        f.elevation = Tolvera::tr("the largest gain %1° above the horizontal").arg(pattern.takeoffDeg);
    }
    if (p.groundPlane) {
        const auto &g = *p.groundPlane;
        const auto j = signedDb(pattern.strongestDbi - g.strongestDbi), low = signedDb(pattern.at5Dbi - g.at5Dbi);
        f.groundPlane = overGround ? Tolvera::tr("a quarter-wave ground plane at the J's feed: %1 dBi, take-off %2°, %3 dBi "
                                                 "5° up; the J %4 dB, %5 dB 5° up")
                                         .arg(decimals(g.strongestDbi, 2))
                                         .arg(g.takeoffDeg)
                                         .arg(decimals(g.at5Dbi, 2), j, low)
                                   : Tolvera::tr("a quarter-wave ground plane in free space: %1 dBi, %2 dBi 5° up; the J %3 dB, "
                                                 "%4 dB 5° up")
                                         .arg(decimals(g.strongestDbi, 2), decimals(g.at5Dbi, 2), j, low);
    }
    if (p.freeSpace) {
        const auto free = p.freeSpace->summary();
        f.freeSpace = Tolvera::tr("the same J in free space: SWR at %1 MHz %2, lowest %3 at %4 MHz")
                          .arg(frequency, swrText(p.freeSpace->swrAt(p.mhz)), swrText(free.best.swr),
                               decimals(free.best.mhz, 3));
    }
    if (p.coaxCurrent)
        f.coax = coaxSaid(p);
    if (p.mastCurrent)
        f.mast = Tolvera::tr("current on the mast: %1 of the feed current, the most %2 m below the J")
                     .arg(percent(p.mastCurrent->largest), decimals(p.mastCurrent->at, 2));
    const auto resonant = p.corrected.type->resonant();
    f.trim = resonant.size() > 1
                 ? Tolvera::tr("trim: 10 mm off %2 (and %3 in proportion) raises the resonance by %1")
                       .arg(shift(p.mhzPer10mm), QString(QLatin1Char(resonant.front())), letterList(resonant.sliced(1)))
                 : Tolvera::tr("trim: 10 mm off %2 raises the resonance by %1")
                       .arg(shift(p.mhzPer10mm), QString(QLatin1Char(resonant.front())));
    return f;
}

QStringList lengthRows(const antenna::Prediction &p)
{
    const auto &c = p.corrected;
    const auto &a = p.asCut;
    std::vector<std::tuple<char, double, double>> values;
    for (const char letter : a.type->letters())
        values.emplace_back(letter, c[letter], a[letter]);
    if (const auto total = a.type->total(c))
        values.emplace_back(total->letter, total->mm, a.type->total(a)->mm);
    qsizetype width = 0;
    for (const auto &[letter, corrected, formula] : values)
        width = std::max(width, rt::format00(corrected).size());
    const bool bare = p.installation.isBare();
    QStringList rows;
    if (a.conductor.kind == antenna::Conductor::Kind::Line)
        rows << (bare && !p.asBuilt ? Tolvera::tr("corrected for the line (the rule of thumb's in brackets):")
                 : bare             ? Tolvera::tr("corrected for the line (as built in brackets):")
                 : p.asBuilt        ? Tolvera::tr("corrected for the line where it stands (as built in brackets):")
                             : Tolvera::tr("corrected for the line where it stands (the rule of thumb's in brackets):"));
    else
        rows << (bare && !p.asBuilt ? Tolvera::tr("corrected for the tube (the formula's in brackets):")
                 : bare             ? Tolvera::tr("corrected for the tube (as built in brackets):")
                 : p.asBuilt        ? Tolvera::tr("corrected for the tube where it stands (as built in brackets):")
                                    : Tolvera::tr("corrected for the tube where it stands (the formula's in brackets):"));
    for (const auto &[letter, corrected, formula] : values)
        rows << Tolvera::tr("%1  %2 mm  (%3)").arg(QLatin1Char(letter)).arg(rt::format00(corrected), int(width)).arg(rt::format00(formula));
    return rows;
}

QString spokenPrediction(const antenna::Prediction &p, const QString &frequency)
{
    const auto f = figures(p, frequency);
    const auto &c = p.corrected;
    // What the correction moved, as the builder cuts it.
    QByteArray moved = c.type->resonant().toByteArray();
    if (const auto match = c.type->match())
        moved += *match;
    QStringList lengths;
    for (const char letter : moved)
        lengths << Tolvera::tr("%1 %2 mm").arg(QLatin1Char(letter)).arg(rt::format00(c[letter]));
    const QString said = (p.asCut.conductor.kind == antenna::Conductor::Kind::Line
                              ? Tolvera::tr("prediction done, %1, %2, corrected for the line %3")
                              : Tolvera::tr("prediction done, %1, %2, corrected for the tube %3"))
                             .arg(f.atF, f.lowest, lengths.join(Tolvera::tr(", ")));
    return f.coax.isEmpty() ? said : said + Tolvera::tr(", ") + f.coax;
}

MeasuredFigures measuredFigures(const rf::Measurement &m, const antenna::Advice &advice, double targetMhz)
{
    const auto &s = m.summary;
    MeasuredFigures f;
    f.lowest = Tolvera::tr("measured %1: lowest SWR %2 at %3 MHz").arg(m.label, swrText(s.best.swr), decimals(s.best.mhz, 3))
               + (s.bestAtEdge ? Tolvera::tr(" (at the sweep's edge: sweep wider)") : QString())
               + (m.calibrated == rf::Calibrated::No ? Tolvera::tr(" (raw ratios, not calibrated)") : QString());
    f.band = s.band2 ? Tolvera::tr("measured SWR <= 2 from %1 to %2 MHz").arg(decimals(s.band2->first, 3), decimals(s.band2->second, 3))
                     : Tolvera::tr("measured SWR <= 2 nowhere");
    f.impedance = Tolvera::tr("measured Z at the lowest SWR: %1 ohm").arg(impedance(m.zAtBest));
    const QString target = QString::number(targetMhz, 'g', 10);
    if (const auto *cut = std::get_if<antenna::Cut>(&advice)) {
        f.cut = Tolvera::tr("to reach %1 MHz: %2").arg(target, cutAdvice(*cut));
    } else {
        switch (std::get<antenna::NoAdvice>(advice)) {
        case antenna::NoAdvice::NoTarget:
        case antenna::NoAdvice::NoTrimFigure:
            f.cut = Tolvera::tr("what to cut: once the prediction is in");
            break;
        case antenna::NoAdvice::OutsideSweep:
            f.cut = Tolvera::tr("to reach %1 MHz: the resonance lies outside the sweep; sweep wider before cutting")
                        .arg(target);
            break;
        case antenna::NoAdvice::TapOutside:
            f.cut = Tolvera::tr("to reach %1 MHz: the feed tap would have to leave the antenna (above the short element's "
                                "top or below the bend); check the measurement and the lengths as built")
                        .arg(target);
            break;
        case antenna::NoAdvice::Uncalibrated:
            f.cut = Tolvera::tr("to reach %1 MHz: no advice from raw ratios; calibrate the analyser (short, open, load) "
                                "first")
                        .arg(target);
            break;
        }
    }
    return f;
}

QString keptSweepLine(const antenna::TrimLog &log, std::size_t i)
{
    const auto &k = log.kept[i];
    const auto resonances = log.resonances();
    const QString when = k.time.toLocalTime().toString(QStringLiteral("HH:mm"));
    const QString at = decimals(resonances[i], 3);
    QStringList cuts;
    bool any = false;
    for (const auto &[letter, mm] : k.cut.mm) {
        any = any || std::lround(mm * 10) != 0;
        // a negative cut is tube let out: said as such, not as "-5 mm off"
        if (letter == k.cut.tap) // cut off the tap's height: it moved down
            cuts << (mm < 0 ? Tolvera::tr("feed tap %1 mm up") : Tolvera::tr("feed tap %1 mm down")).arg(decimals(std::abs(mm), 1));
        else
            cuts << (mm < 0 ? Tolvera::tr("%1 %2 mm longer") : Tolvera::tr("%1 %2 mm off"))
                        .arg(QLatin1Char(letter))
                        .arg(decimals(std::abs(mm), 1));
    }
    const QString cut = any ? cuts.join(Tolvera::tr(", ")) : Tolvera::tr("nothing cut");
    // A sweep that measured no resonance says so, and no shift is said to or from it.
    const bool beyond = k.measurement.summary.bestAtEdge;
    const bool shifted = i > 0 && !beyond && !log.kept[i - 1].measurement.summary.bestAtEdge;
    const QString resonance = beyond ? Tolvera::tr("lowest SWR at the sweep's edge, %1 MHz: the resonance lies beyond").arg(at)
                              : shifted ? Tolvera::tr("resonance %1 MHz (%2)").arg(at, shiftSigned(resonances[i] - resonances[i - 1]))
                                        : Tolvera::tr("resonance %1 MHz").arg(at);
    QString said = i == 0 ? Tolvera::tr("sweep %1 at %2: %3").arg(i + 1).arg(when, resonance)
                          : Tolvera::tr("sweep %1 at %2, %3: %4").arg(i + 1).arg(when, cut, resonance);
    if (!k.note.isEmpty())
        said += Tolvera::tr("; %1").arg(k.note.simplified());
    return said;
}

QString measuredTrimLine(const antenna::TrimFigure &own, const antenna::Prediction *model)
{
    const QString letter(QLatin1Char(own.letter));
    return model ? Tolvera::tr("measured: 10 mm off %3 raises the resonance by %1; the model: %2")
                       .arg(shift(own.mhzPer10mm), shift(model->mhzPer10mm), letter)
                 : Tolvera::tr("measured: 10 mm off %2 raises the resonance by %1").arg(shift(own.mhzPer10mm), letter);
}

// "move the feed tap up about 4 mm", or nothing where it stays within half a millimetre.
QString tapAdvice(const antenna::Cut &cut)
{
    if (!cut.tap)
        return {};
    const double up = -cut[cut.tap];
    const long rounded = std::lround(std::abs(up));
    if (rounded == 0)
        return {};
    return (up > 0 ? Tolvera::tr("move the feed tap up about %1 mm") : Tolvera::tr("move the feed tap down about %1 mm"))
        .arg(rounded);
}

QString cutAdvice(const antenna::Cut &cut)
{
    // The dimensions cut, but any that round to nothing: "B 剪短约 0 毫米" says nothing.
    antenna::Cut resonant;
    for (const auto &m : cut.mm) {
        if (m.first != cut.tap && (resonant.mm.empty() || std::lround(std::abs(m.second)) != 0))
            resonant.mm.push_back(m);
    }
    const QString tap = tapAdvice(cut);
    QString said;
    if (resonant.mm.empty() || std::lround(std::abs(resonant.mm.front().second)) == 0) {
        said = Tolvera::tr("it resonates on the target: nothing to cut");
        return tap.isEmpty() ? said : Tolvera::tr("%1; %2", "the cut; the tap's move").arg(said, tap);
    }
    const bool off = resonant.mm.front().second > 0;
    QStringList letters, each;
    bool alike = true;
    const long first = std::lround(std::abs(resonant.mm.front().second));
    for (const auto &[letter, mm] : resonant.mm) {
        const long rounded = std::lround(std::abs(mm));
        alike = alike && rounded == first;
        letters << QString(QLatin1Char(letter));
        each << (off ? Tolvera::tr("%1 mm off %2") : Tolvera::tr("%1 mm to %2")).arg(rounded).arg(QLatin1Char(letter));
    }
    if (alike && letters.size() > 1) {
        said = (off ? Tolvera::tr("cut about %1 mm off each of %2") : Tolvera::tr("add about %1 mm to each of %2"))
                   .arg(first)
                   .arg(letters.join(Tolvera::tr(" and ", "between the letters of cuts alike")));
    } else {
        // "cut about 12 mm off A and 4 mm off B"
        said = each.takeLast();
        if (!each.isEmpty())
            said = each.join(Tolvera::tr(", ")) + Tolvera::tr(" and ") + said;
        said = (off ? Tolvera::tr("cut about %1") : Tolvera::tr("add about %1")).arg(said);
    }
    return tap.isEmpty() ? said : Tolvera::tr("%1; %2", "the cut; the tap's move").arg(said, tap);
}

} // namespace words
