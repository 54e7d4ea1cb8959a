// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "antenna/twowire.h"

#include "antenna/numbers.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace antenna {

namespace {

constexpr double mu0 = 4e-7 * std::numbers::pi; // H/m

// Where each figure comes from is in the README (Two-wire line).
constexpr std::array kinds{
    // 300 Ω flat ribbon: 20 AWG wires 7.5 mm apart in polyethylene.
    LineKind{"ribbon300", 0.81, 7.5, 0.80, 2.4, 2.26},
    // 450 Ω window line: 18 AWG solid wires 20.3 mm apart, polyethylene web.
    LineKind{"window450", 1.02, 20.3, 0.90, 2.3, 2.26},
    // 600 Ω open-wire ladder line: bare 2 mm wire 150 mm apart on spreaders.
    LineKind{"ladder600", 2.0, 150, 0.98, 0, 1},
};

std::optional<double> number(QStringView text)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(v) ? std::optional(v) : std::nullopt;
}

} // namespace

Conductor LineKind::conductor() const
{
    return {Conductor::Kind::Line, wire, spacing, velocityFactor, jacket, permittivity};
}

std::span<const LineKind> lineKinds() { return kinds; }

double thickestWire(double spacing) { return spacing * 2 / 3; }

std::variant<Conductor, LineRefusal> parseLine(QStringView text)
{
    using Kind = LineRefusal::Kind;
    const auto trimmed = text.trimmed();
    for (const auto &kind : kinds) {
        if (trimmed == QLatin1StringView(kind.id))
            return kind.conductor();
    }
    // vf=…,wire=…,spacing=…: each key once, each a number.
    std::optional<double> vf, wire, spacing;
    for (const auto part : trimmed.split(u',')) {
        const auto at = part.indexOf(u'=');
        if (at < 0)
            return LineRefusal{Kind::Unknown};
        const auto key = part.first(at).trimmed();
        std::optional<double> *into = key == u"vf" ? &vf : key == u"wire" ? &wire : key == u"spacing" ? &spacing : nullptr;
        if (!into || into->has_value())
            return LineRefusal{Kind::Unknown};
        *into = number(part.sliced(at + 1));
        if (!*into) // a key with no number: as wrong as its value would be
            *into = std::numeric_limits<double>::quiet_NaN();
    }
    if (!vf || !wire || !spacing)
        return LineRefusal{Kind::Unknown};
    if (!(*vf > 0 && *vf <= 1))
        return LineRefusal{Kind::VelocityFactor};
    if (!positive(*wire))
        return LineRefusal{Kind::Wire};
    if (!positive(*spacing))
        return LineRefusal{Kind::Spacing};
    if (*wire > thickestWire(*spacing))
        return LineRefusal{Kind::WireTooThick, thickestWire(*spacing)};
    return Conductor{Conductor::Kind::Line, *wire, *spacing, *vf, 0, 1};
}

double lineInductance(double spacing, double wire) { return mu0 / std::numbers::pi * std::acosh(spacing / wire); }

double pairedLoading(const Conductor &line)
{
    if (line.kind != Conductor::Kind::Line || !(line.velocityFactor > 0) || line.velocityFactor >= 1)
        return 0;
    const double vf = line.velocityFactor;
    return lineInductance(line.spacing, line.diameter) / 2 * (1 / (vf * vf) - 1);
}

double loneLoading(const Conductor &line)
{
    if (line.kind != Conductor::Kind::Line || line.insulation <= line.diameter || line.permittivity <= 1)
        return 0;
    return mu0 / (2 * std::numbers::pi) * (1 - 1 / line.permittivity) * std::log(line.insulation / line.diameter);
}

void addLineLoading(Structure &structure, const Conductor &conductor, std::span<const int> paired,
                    std::span<const int> alone)
{
    const auto add = [&](std::span<const int> tags, double henriesPerMetre) {
        if (!(henriesPerMetre > 0))
            return;
        for (const int tag : tags)
            structure.addLoad(DistributedLoad{tag, 0, henriesPerMetre, 0});
    };
    add(paired, pairedLoading(conductor));
    add(alone, loneLoading(conductor));
}

} // namespace antenna
