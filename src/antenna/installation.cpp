// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "antenna/installation.h"

#include "antenna/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace antenna {

namespace {

// Higher than this, in wavelengths, and the mast and coax below the J take
// hundreds of segments each, and the J on its tower is no longer what the
// model is for.
constexpr double highestInWavelengths = 20;
// The thickest mast or coax, in wavelengths: thicker, and a wire is no
// longer thin beside its segments.
constexpr double thickestInWavelengths = 1.0 / 20;
// Below this height, in wavelengths, the ground is solved by Sommerfeld–Norton.
constexpr double nearGround = 0.2;
// Within this many wavelengths of their ends the mast and the coax are cut finer.
constexpr double endZone = 0.25;

constexpr double aluminium = 3.5e7; // S/m, the mast

// The clamp between the antenna's bottom and the mast: a mast's diameter
// long, and at least the conductor's, so that no segment of the bottom
// lies inside the mast.
double clampLength(const Mounting &m, const Installation &inst) { return std::max(*inst.mast, m.thickness) / 1000; }

// Where the coax hangs: out from where it leaves by a coax and a conductor.
double coaxX(const Mounting &m, const Installation &inst)
{
    return m.coaxFrom.x + m.coaxDirection * ((*inst.coax + m.thickness) / 1000);
}

// Segments for a straight wire of this length and radius: none longer than
// `longest`, none shorter than the wire is thick.
int segmentsOf(double length, double longest, double radius, int refinement)
{
    double n = std::max(1.0, std::ceil(length / longest * (1 - 1e-9)));
    n = std::min(n, std::max(1.0, std::floor(length / (2 * radius))));
    return refinement * int(n);
}

} // namespace

GroundConstants constantsOf(GroundKind kind)
{
    switch (kind) {
    case GroundKind::Average:
        return {13, 0.005};
    case GroundKind::Poor:
        return {5, 0.001};
    case GroundKind::Good:
        return {20, 0.0303};
    case GroundKind::Sea:
        return {80, 5};
    case GroundKind::Free:
    case GroundKind::Perfect:
        break;
    }
    return {1, 0};
}

std::optional<Problem> standing(const Installation &inst)
{
    using Kind = Problem::Kind;
    if (inst.choke) {
        if (!inst.coax)
            return Problem::of(Kind::ChokeWithoutCoax);
        const auto &measured = inst.choke->measured;
        if (measured ? measured->through.s21.empty() : !positive(inst.choke->ohms))
            return Problem::of(Kind::BadChoke);
        if (!std::isfinite(inst.chokeAt) || inst.chokeAt < 0 || inst.chokeAt >= inst.height)
            return Problem::tooHigh(Kind::ChokeBelowGround, inst.height);
    }
    return std::nullopt;
}

std::optional<Problem> refusal(const Installation &inst, const Antenna &antenna, double mhz)
{
    using Kind = Problem::Kind;
    const double lambda = wavelength(mhz);
    const double highest = highestInWavelengths * lambda;
    if (!positive(inst.height) || inst.height > highest)
        return Problem::tooHigh(Kind::BadHeight, highest);
    const double thickest = thickestInWavelengths * lambda * 1000; // mm
    if (inst.coax && (!positive(*inst.coax) || *inst.coax > thickest))
        return Problem::tooThick(Kind::BadCoax, thickest);
    if (inst.mast) {
        const auto m = mountingOf(antenna, mhz);
        // The coax hangs beside the antenna: the mast must leave it a gap
        // of the mast's own radius.
        const double apart = inst.coax ? std::abs(m.clamp.x - coaxX(m, inst)) * 1000 - *inst.coax / 2 : thickest;
        const double most = std::min(thickest, apart);
        if (!positive(*inst.mast) || *inst.mast > most)
            return Problem::tooThick(Kind::BadMast, most);
        if (inst.height <= clampLength(m, inst))
            return Problem::tooHigh(Kind::BadHeight, highest);
    }
    if (const auto problem = standing(inst))
        return problem;
    // A measured choke at f: inside its file, and passive there.
    if (inst.choke && inst.choke->measured) {
        const auto &m = *inst.choke->measured;
        if (!m.through.covers(mhz))
            return Problem::chokeOutside(m.through.s21.front().mhz, m.through.s21.back().mhz, m.file);
        const auto z = m.through.impedanceAt(mhz);
        if (!std::isfinite(z.real()) || !std::isfinite(z.imag()) || z.real() < 0) {
            auto p = Problem::of(Kind::ChokeNotPassive);
            p.detail = m.file;
            return p;
        }
    }
    return std::nullopt;
}

Ground groundFor(GroundKind kind, const Structure &structure, double mhz)
{
    switch (kind) {
    case GroundKind::Free:
        return {};
    case GroundKind::Perfect:
        return {Ground::Kind::Perfect, 1, 0, Ground::Method::ReflectionCoefficient};
    case GroundKind::Average:
    case GroundKind::Poor:
    case GroundKind::Good:
    case GroundKind::Sea:
        break;
    }
    double lowest = std::numeric_limits<double>::infinity();
    for (const auto &w : structure.wires())
        lowest = std::min({lowest, w.from.z, w.to.z});
    const auto constants = constantsOf(kind);
    return {Ground::Kind::Finite, constants.permittivity, constants.conductivity,
            lowest < nearGround * wavelength(mhz) ? Ground::Method::SommerfeldNorton
                                                  : Ground::Method::ReflectionCoefficient};
}

InstalledStructure installedStructure(const Antenna &antenna, const Segmentation &cut, const Installation &inst,
                                      double mhz, int refinement)
{
    InstalledStructure built;
    auto &s = built.structure;
    auto &w = built.wires;
    const double h = inst.height;
    built.bottom = h;

    const auto &m = w.antenna = antenna.type->build(s, antenna, cut, h, inst.mast.has_value());
    if (!inst.mast && !inst.coax) {
        s.setGround(groundFor(inst.ground, s, mhz));
        return built;
    }

    // Below the antenna the mast and the coax run side by side, closer than
    // a segment is long: they are cut at the same heights into the same
    // segments, so that theirs face each other, as the J's legs do. Near
    // their ends, at the antenna and at the ground, the currents change
    // fast: there the segments are shorter.
    const double lambda = wavelength(mhz), zone = endZone * lambda;
    const double clamp = inst.mast ? clampLength(m, inst) : 0;
    std::vector<double> cuts{h, 0};
    if (inst.mast)
        cuts.push_back(h - clamp);
    if (inst.coax && inst.choke && inst.chokeAt > 0)
        cuts.push_back(h - inst.chokeAt);
    for (const double at : {h - clamp - zone, zone}) {
        if (at > 0 && at < h - clamp)
            cuts.push_back(at);
    }
    std::sort(cuts.begin(), cuts.end(), std::greater<>());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    const double thickest = std::max(inst.mast ? *inst.mast : 0, inst.coax ? *inst.coax : 0) / 2000;
    auto segmentsBetween = [&](double top, double bottom) {
        if (inst.mast && top == h) // beside the clamp: one segment, as the clamp has
            return 1;
        const bool nearEnd = bottom >= h - clamp - zone - 1e-9 || top <= zone + 1e-9;
        return segmentsOf(top - bottom, lambda / (nearEnd ? endSegmentsPerWavelength : longSegmentsPerWavelength),
                          thickest, refinement);
    };

    if (inst.mast) {
        // A clamp of the antenna's conductor from its bottom to the mast, a
        // segment a conductor's diameter or more long, so that no segment of
        // the bottom lies inside the mast; then the mast, to the ground.
        const double x = m.clamp.x, y = m.clamp.y;
        w.clamp = s.addWire(m.clamp, {x, y, h - clamp}, m.thickness / 2000, 1, copper);
        for (std::size_t i = 1; i + 1 < cuts.size(); ++i)
            w.mast.push_back(s.addWire({x, y, cuts[i]}, {x, y, cuts[i + 1]}, *inst.mast / 2000,
                                       segmentsBetween(cuts[i], cuts[i + 1]), aluminium));
    }
    if (inst.coax) {
        // The step out is one segment, at least a conductor's diameter
        // long, so that no segment of it lies inside the antenna.
        const double x = coaxX(m, inst), y = m.coaxFrom.y, c = m.coaxFrom.z, radius = *inst.coax / 2000;
        w.coaxStep = s.addWire(m.coaxFrom, {x, y, c}, radius, 1, copper);
        // Beside the antenna its segments face the side's, stretch by stretch.
        double from = c;
        for (std::size_t i = 0; i < m.coaxBeside.size(); ++i) {
            const double to = i + 1 == m.coaxBeside.size() ? h : from - m.coaxBeside[i].share * (c - h);
            w.coaxBeside.push_back(s.addWire({x, y, from}, {x, y, to}, radius, m.coaxBeside[i].segments, copper));
            from = to;
        }
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
            w.coaxBelow.push_back(
                s.addWire({x, y, cuts[i]}, {x, y, cuts[i + 1]}, radius, segmentsBetween(cuts[i], cuts[i + 1]), copper));
        if (inst.choke) {
            // In the segment just below its place.
            for (const int tag : w.coaxBelow) {
                if (s.wire(tag).from.z <= h - inst.chokeAt + 1e-12) {
                    w.choke = SegmentRef{tag, 1};
                    break;
                }
            }
            if (inst.choke->measured) {
                const auto z = inst.choke->impedanceAt(mhz);
                s.addLoad(ImpedanceLoad{*w.choke, z.real(), z.imag()});
            } else {
                s.addLoad(SeriesLoad{*w.choke, inst.choke->ohms, 0, 0});
            }
        }
    }
    s.setGround(groundFor(inst.ground, s, mhz));
    return built;
}

Structure groundPlane(double mhz, double tube, double hub, GroundKind ground)
{
    const double quarter = wavelength(mhz) / 4;
    const double radius = tube / 2000;
    const int segments = std::max(1, int(std::ceil(quarter / (wavelength(mhz) / segmentsPerWavelength) * (1 - 1e-9))));
    const double out = quarter * std::cos(std::numbers::pi / 4), down = quarter * std::sin(std::numbers::pi / 4);
    Structure s;
    const int radiator = s.addWire({0, 0, hub}, {0, 0, hub + quarter}, radius, segments, copper);
    for (const auto &[x, y] : {std::pair(out, 0.0), std::pair(0.0, out), std::pair(-out, 0.0), std::pair(0.0, -out)})
        s.addWire({0, 0, hub}, {x, y, hub - down}, radius, segments, copper);
    s.feedAt({radiator, 1});
    s.setGround(groundFor(ground, s, mhz));
    return s;
}

} // namespace antenna
