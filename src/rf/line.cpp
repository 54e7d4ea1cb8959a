// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "rf/line.h"

#include <QLocale>
#include <QStringList>

#include <array>
#include <cmath>
#include <numbers>

namespace rf {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr double speedOfLight = 299.792458; // m·MHz
constexpr double dbPerNeper = 20 / std::numbers::ln10;
constexpr double longest = 10'000; // m
constexpr double highestLoss = 1000; // dB per 100 m
constexpr double lowestLossMhz = 0.01, highestLossMhz = 100'000;

// dB per 100 m at two frequencies, as their makers give them: the RG types
// at 30 and 150 MHz from Times Microwave's figures, LMR-400 at 150 and 450
// MHz from its data sheet, H155 (Messi & Paoloni) and Aircell 7 (SSB
// Electronic) at 144 and 432 MHz from theirs.
constexpr std::array table{
    Cable{"rg58"_L1, "RG-58"_L1, 0.66, 8.10, 30, 18.47, 150},
    Cable{"rg8x"_L1, "RG-8X"_L1, 0.78, 6.43, 30, 14.86, 150},
    Cable{"rg213"_L1, "RG-213"_L1, 0.66, 3.54, 30, 8.30, 150},
    Cable{"lmr400"_L1, "LMR-400"_L1, 0.85, 4.92, 150, 8.86, 450},
    Cable{"h155"_L1, "H155"_L1, 0.79, 11.2, 144, 19.8, 432},
    Cable{"aircell7"_L1, "Aircell 7"_L1, 0.83, 7.9, 144, 14.1, 432},
    Cable{"rg174"_L1, "RG-174"_L1, 0.66, 14.96, 30, 33.79, 150},
};

std::optional<double> number(QStringView text)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional(v) : std::nullopt;
}

// tanh of a complex number that stays finite for a long lossy line.
std::complex<double> tanhOf(std::complex<double> x) { return std::tanh(x); }

} // namespace

std::span<const Cable> cables() { return table; }

const Cable *cableById(QStringView id)
{
    for (const auto &c : table) {
        if (id.compare(c.id, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

Line Line::of(const Cable &cable, double metres)
{
    return {cable.velocityFactor, cable.lossDb100Low, cable.lowMhz,
            std::pair(cable.lossDb100High, cable.highMhz), cable.z0, metres, QString(cable.name)};
}

double Line::lossDb100At(double mhz) const
{
    if (!secondLoss || secondLoss->second == lossMhz)
        return lossDb100 * std::sqrt(mhz / lossMhz);
    // k1 √f + k2 f through both points, neither below 0.
    const double f1 = lossMhz, a1 = lossDb100, f2 = secondLoss->second, a2 = secondLoss->first;
    const double det = std::sqrt(f1) * f2 - std::sqrt(f2) * f1;
    double k1 = (a1 * f2 - a2 * f1) / det;
    double k2 = (std::sqrt(f1) * a2 - std::sqrt(f2) * a1) / det;
    if (k2 < 0) { // all conductor: the nearer point as √f
        k2 = 0;
        k1 = a1 / std::sqrt(f1);
    } else if (k1 < 0) {
        k1 = 0;
        k2 = a1 / f1;
    }
    return k1 * std::sqrt(mhz) + k2 * mhz;
}

std::complex<double> Line::gamma(double mhz) const
{
    const double alpha = lossDb100At(mhz) / 100 / dbPerNeper;
    const double beta = 2 * std::numbers::pi * mhz / (velocityFactor * speedOfLight);
    return {alpha, beta};
}

double Line::wavelengths(double mhz) const { return metres * mhz / (velocityFactor * speedOfLight); }

double Line::lossDb(double mhz) const { return lossDb100At(mhz) * metres / 100; }

std::optional<LineError> refusal(const Line &line)
{
    using Kind = LineError::Kind;
    if (!std::isfinite(line.metres) || line.metres < 0 || line.metres > longest)
        return LineError{Kind::BadLength, QString::number(line.metres)};
    if (!std::isfinite(line.velocityFactor) || !(line.velocityFactor > 0) || line.velocityFactor > 1)
        return LineError{Kind::BadVelocityFactor, QString::number(line.velocityFactor)};
    // Above some 1000 dB per 100 m no cable carries a sweep back; below
    // 10 kHz a loss given says nothing of the band it is scaled to.
    const auto badLoss = [](double db, double mhz) {
        return !std::isfinite(db) || db < 0 || db > highestLoss || !(mhz >= lowestLossMhz && mhz <= highestLossMhz);
    };
    if (badLoss(line.lossDb100, line.lossMhz) || (line.secondLoss && badLoss(line.secondLoss->first, line.secondLoss->second)))
        return LineError{Kind::BadLoss, QString::number(line.lossDb100)};
    if (!std::isfinite(line.z0) || !(line.z0 > 0))
        return LineError{Kind::BadImpedance, QString::number(line.z0)};
    return std::nullopt;
}

std::variant<Line, LineError> lineFrom(QStringView text)
{
    using Kind = LineError::Kind;
    const auto colon = text.lastIndexOf(u':');
    if (colon < 0)
        return LineError{Kind::BadText, text.toString()};
    const auto metres = number(text.sliced(colon + 1));
    if (!metres)
        return LineError{Kind::BadLength, text.sliced(colon + 1).toString()};
    const auto what = text.first(colon).trimmed();
    Line line;
    if (!what.contains(u'=')) {
        const auto *cable = cableById(what);
        if (!cable)
            return LineError{Kind::UnknownCable, what.toString()};
        line = Line::of(*cable, *metres);
    } else {
        // vf=0.66,db100=10.5@145[,z0=75]: the builder's own.
        bool vf = false, loss = false;
        for (const auto part : what.split(u',')) {
            const auto equals = part.indexOf(u'=');
            if (equals < 0)
                return LineError{Kind::BadText, part.toString()};
            const auto name = part.first(equals).trimmed().toString().toLower();
            const auto value = part.sliced(equals + 1);
            if (name == u"vf") {
                const auto v = number(value);
                if (!v)
                    return LineError{Kind::BadVelocityFactor, value.toString()};
                line.velocityFactor = *v;
                vf = true;
            } else if (name == u"db100") {
                const auto at = value.indexOf(u'@');
                const auto db = number(at < 0 ? value : value.first(at));
                const auto mhz = at < 0 ? std::optional(100.0) : number(value.sliced(at + 1));
                if (!db || !mhz)
                    return LineError{Kind::BadLoss, value.toString()};
                line.lossDb100 = *db;
                line.lossMhz = *mhz;
                loss = true;
            } else if (name == u"z0") {
                const auto z = number(value);
                if (!z)
                    return LineError{Kind::BadImpedance, value.toString()};
                line.z0 = *z;
            } else {
                return LineError{Kind::BadText, part.toString()};
            }
        }
        if (!vf)
            return LineError{Kind::BadVelocityFactor, {}};
        if (!loss)
            return LineError{Kind::BadLoss, {}};
        line.metres = *metres;
    }
    if (const auto wrong = refusal(line))
        return *wrong;
    return line;
}

OnePort takenOut(const OnePort &measured, const Line &line)
{
    OnePort out;
    out.z0 = referenceOhms;
    out.kind = OnePort::Kind::Reflection;
    out.points.reserve(measured.size());
    for (std::size_t i = 0; i < measured.size(); ++i) {
        const double mhz = measured.mhz(i);
        const auto gl = line.gamma(mhz) * line.metres;
        std::complex<double> g;
        if (line.z0 == referenceOhms) {
            // Against the line's own impedance the line only turns and
            // shrinks the reflection: undone, it is there and back.
            g = measured.gamma50(i) * std::exp(2.0 * gl);
        } else {
            const auto zin = measured.z(i), zc = std::complex<double>(line.z0), t = tanhOf(gl);
            const auto z = zc * (zin - zc * t) / (zc - zin * t);
            g = (z - referenceOhms) / (z + referenceOhms);
        }
        out.points.push_back({mhz, g});
    }
    return out;
}

OnePort putIn(const OnePort &antenna, const Line &line)
{
    OnePort out;
    out.z0 = referenceOhms;
    out.kind = OnePort::Kind::Reflection;
    out.points.reserve(antenna.size());
    for (std::size_t i = 0; i < antenna.size(); ++i) {
        const double mhz = antenna.mhz(i);
        const auto gl = line.gamma(mhz) * line.metres;
        std::complex<double> g;
        if (line.z0 == referenceOhms) {
            g = antenna.gamma50(i) * std::exp(-2.0 * gl);
        } else {
            const auto zl = antenna.z(i), zc = std::complex<double>(line.z0), t = tanhOf(gl);
            const auto z = zc * (zl + zc * t) / (zc + zl * t);
            g = (z - referenceOhms) / (z + referenceOhms);
        }
        out.points.push_back({mhz, g});
    }
    return out;
}

} // namespace rf
