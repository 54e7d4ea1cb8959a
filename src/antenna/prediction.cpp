// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "antenna/prediction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>

namespace antenna {

namespace {

// A band is cut into this many solutions at once, for the machine's cores.
constexpr int bandParts = 2;

// The search for the lengths: in each round the resonant dimensions are
// scaled together within scaleWidth either way of where they stand, then
// the match moved within feedSpread of it, to the lowest SWR at f.
struct Round
{
    double scaleWidth;
    double feedSpread;
};
constexpr std::array<Round, 2> rounds{{{0.03, 0.6}, {0.005, 0.15}}};
// Found to these fractions of the scale and of the match.
constexpr double scaleTolerance = 2e-4;
constexpr double feedTolerance = 1e-3;
// How far they may go at all: the resonant dimensions to half or twice
// the formula's, the match from a tenth of the formula's up to what the
// type allows.
constexpr double leastScale = 0.5, mostScale = 2;
constexpr double lowestFeed = 0.1;
// The scale at a second match, to find the valley's slope: coarser.
constexpr double valleyTolerance = 1e-3;

// The trim figure from shortening the resonant dimensions by this
// fraction, the resonance found in a band from 0.99 f (it moves up) in
// steps of f / 1000.
constexpr double trimFraction = 0.02;
constexpr double trimFrom = 0.99;
constexpr int trimPoints = 71;
// How a move of the tap changes the antenna as cut: its tap this much of
// itself up and down, solved at every so many of the band's points.
constexpr double sensitivityTap = 0.1;
constexpr int sensitivityEvery = 5;

// The share of the progress bar each step takes.
constexpr int asCutShare = 25, searchShare = 55;

const double golden = (std::sqrt(5.0) - 1) / 2;

// The efficiency of a run at one frequency, where the solver told one
// that a logarithm can take.
std::optional<double> efficiencyOf(const Solution &s)
{
    if (s.efficiency.empty() || !(s.efficiency.front() > 0))
        return std::nullopt;
    return s.efficiency.front();
}

// How many values a golden-section search over `width` to within `tolerance` takes.
int goldenEvaluations(double width, double tolerance)
{
    return 2 + std::max(0, int(std::ceil(std::log(tolerance / width) / std::log(golden))));
}

// The one-frequency solutions the search takes when no end of an interval is reached.
int expectedSearchRuns()
{
    int runs = 0;
    for (const auto &round : rounds)
        runs += goldenEvaluations(2 * round.scaleWidth, scaleTolerance)
                + goldenEvaluations(2 * round.feedSpread, feedTolerance);
    return runs;
}

// Golden-section search for the least of fn within [lo, hi], to within
// tol; where the least lies at an end, the interval moves on that way.
template <typename Fn>
double minimise(Fn fn, double lo, double hi, double tol, double floor, double ceiling)
{
    double x = (lo + hi) / 2;
    for (int moves = 0; moves < 4; ++moves) {
        double a = lo, b = hi;
        double c = b - golden * (b - a), d = a + golden * (b - a);
        double fc = fn(c), fd = fn(d);
        while (b - a > tol) {
            if (fc < fd) {
                b = d, d = c, fd = fc;
                c = b - golden * (b - a);
                fc = fn(c);
            } else {
                a = c, c = d, fc = fd;
                d = a + golden * (b - a);
                fd = fn(d);
            }
        }
        x = (a + b) / 2;
        const double width = hi - lo;
        if (x - lo < 2 * tol && lo > floor) {
            hi = lo + tol;
            lo = std::max(floor, lo - width);
        } else if (hi - x < 2 * tol && hi < ceiling) {
            lo = hi - tol;
            hi = std::min(ceiling, hi + width);
        } else {
            break;
        }
    }
    return x;
}

std::vector<Simulation> bandSimulations(const Structure &structure, const FrequencyPlan &whole)
{
    std::vector<Simulation> simulations;
    int done = 0;
    for (int part = 0; part < bandParts; ++part) {
        const int points = (whole.points - done) / (bandParts - part);
        if (points == 0)
            continue;
        simulations.push_back({structure, {{whole.at(done), whole.step, points}, false, std::nullopt}});
        done += points;
    }
    return simulations;
}

// The runs of a step of a prediction, each named by what it is, solved
// together (in parallel where the solver can) and fetched by name. A run
// may be a band cut into parts for the machine's cores.
enum class Run {
    Band,        // the antenna alone across the band
    Pattern,     // alone at f, with its pattern
    Samples,     // where it stands, at the band's samples; the middle one at f, with what is asked there
    AtF,         // where it stands at f
    Unchoked,    // where it stands without its choke, at f, with its currents
    GroundPlane, // the ground plane at f, with its pattern
    Shorter,     // shortened for the trim figure, alone across a band
    TapUp,       // as cut, its feed tap a little higher, alone across the band
    TapDown,     // and a little lower
};

class Batch
{
public:
    void add(Run run, std::vector<Simulation> parts)
    {
        auto &at = runs[run];
        for (auto &part : parts) {
            at.push_back(simulations.size());
            simulations.push_back(std::move(part));
        }
    }
    void add(Run run, Simulation simulation) { add(run, std::vector{std::move(simulation)}); }

    // The first problem, in the order the runs were added.
    std::optional<Problem> solve(const Solver &solver)
    {
        solved = solver.solve(simulations);
        for (const auto &s : solved) {
            if (const auto *problem = std::get_if<Problem>(&s))
                return *problem;
        }
        return std::nullopt;
    }

    bool has(Run run) const { return runs.contains(run); }
    // One part of a run; a run of one part has only the first.
    const Solution &solution(Run run, std::size_t part = 0) const
    {
        return std::get<Solution>(solved[runs.at(run).at(part)]);
    }
    // A run's impedances, its parts joined.
    std::vector<rf::PortPoint> feed(Run run) const
    {
        std::vector<rf::PortPoint> points;
        for (const auto i : runs.at(run)) {
            for (const auto &f : std::get<Solution>(solved[i]).feed)
                points.push_back({f.mhz, f.z});
        }
        return points;
    }

private:
    std::vector<Simulation> simulations;
    std::map<Run, std::vector<std::size_t>> runs;
    std::vector<Solved> solved;
};

// The band's points where an installed antenna is solved: every tenth, f among them.
constexpr int sampleEvery = 10;
// An installed antenna's impedance at f is solved anew after the search;
// the search is run again, finer, while that moves it by more than this.
constexpr double settled = 0.5; // ohms
constexpr int resettles = 2;

// The difference the installation makes to the feed impedance, known at
// the samples, between them by the cubic through the four nearest
// (clamped at the ends), added to the free-space curve.
rf::OnePort withDifference(const rf::OnePort &free, const FrequencyPlan &samples,
                           const std::vector<std::complex<double>> &difference)
{
    const int n = int(difference.size());
    auto at = [&](int i) { return difference[std::size_t(std::clamp(i, 0, n - 1))]; };
    rf::OnePort curve = free;
    for (auto &point : curve.points) {
        const double u = std::clamp((point.mhz - samples.from) / samples.step, 0.0, double(n - 1));
        const int i = std::min(int(u), n - 2 < 0 ? 0 : n - 2);
        const double t = u - i;
        // Catmull-Rom through i - 1, i, i + 1, i + 2.
        const auto p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        point.value += 0.5 * (2.0 * p1 + (p2 - p0) * t + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * t * t
                              + (3.0 * p1 - p0 - 3.0 * p2 + p3) * t * t * t);
    }
    return curve;
}

// The current along some wires, from the top down, as a fraction of the
// feed current, the largest taken below `from` metres under the antenna.
CurrentProfile profileOf(const std::vector<SegmentCurrent> &currents, const std::vector<int> &tags,
                         std::complex<double> feed, double bottom, double from = 0)
{
    CurrentProfile profile;
    for (const int tag : tags) {
        for (const auto &c : currents) {
            if (c.segment.tag != tag)
                continue;
            const double below = bottom - c.centre.z, fraction = std::abs(c.amps) / std::abs(feed);
            profile.points.emplace_back(below, fraction);
            if (below >= from - 1e-9 && fraction > profile.largest) {
                profile.largest = fraction;
                profile.at = below;
            }
        }
    }
    return profile;
}

// The current at a structure's source, among a run's currents.
std::complex<double> feedCurrent(const std::vector<SegmentCurrent> &currents, const Structure &structure)
{
    return std::find_if(currents.begin(), currents.end(), [&](const SegmentCurrent &c) {
        return c.segment == structure.feed();
    })->amps;
}

// The steps of a prediction, on one solver.
class Predictor
{
public:
    Predictor(const Antenna &asCut, bool asBuilt, double mhz, const Solver &solver, const Progress &progress,
              const Installation &inst)
        : asCut(asCut), asBuilt(asBuilt), mhz(mhz), solver(solver), progress(progress), installation(inst),
          type(*asCut.type), cut(type.segmentation(asCut, mhz))
    {
    }

    std::variant<Prediction, Problem> run()
    {
        report(0);
        Prediction p;
        p.mhz = mhz;
        p.asCut = asCut;
        p.asBuilt = asBuilt;
        p.installation = installation;
        if (auto problem = simulateAsCut(p))
            return *problem;
        report(asCutShare);
        if (auto problem = correct(p))
            return *problem;
        if (auto problem = simulateCorrected(p))
            return *problem;
        report(100);
        return p;
    }

private:
    bool installed() const { return !installation.isBare(); }

    void report(int percent) const
    {
        if (progress)
            progress(percent);
    }

    InstalledStructure standing(const Antenna &antenna, const Segmentation &segments) const
    {
        return installedStructure(antenna, segments, installation, mhz);
    }

    // Where an installed antenna is solved across the band, f among them.
    FrequencyPlan samples() const
    {
        const auto band = bandAround(mhz);
        return {band.from, band.step * sampleEvery, (band.points - 1) / sampleEvery + 1};
    }

    // The band's samples of a structure, in three parts for the cores:
    // below f, f itself as `atF` asks, above f.
    void addSamples(Batch &batch, const Structure &structure, const Request &atF) const
    {
        const auto plan = samples();
        const int middle = plan.points / 2;
        batch.add(Run::Samples,
                  {{structure, {{plan.from, plan.step, middle}, false, std::nullopt}},
                   {structure, atF},
                   {structure, {{plan.at(middle + 1), plan.step, plan.points - middle - 1}, false, std::nullopt}}});
    }

    // The samples' impedances less the free-space curve's at them.
    std::vector<std::complex<double>> difference(const std::vector<rf::PortPoint> &sampled, const rf::OnePort &free) const
    {
        std::vector<std::complex<double>> d;
        for (std::size_t i = 0; i < sampled.size(); ++i)
            d.push_back(sampled[i].value - free.points[i * sampleEvery].value);
        return d;
    }

    // The antenna as calculated or built, where it stands: its band and,
    // at f, its pattern; the same antenna in free space; the ground plane.
    std::optional<Problem> simulateAsCut(Prediction &p)
    {
        const auto alone = antennaStructure(asCut, cut);
        Batch batch;
        batch.add(Run::Band, bandSimulations(alone, bandAround(mhz)));
        const auto there = standing(asCut, cut);
        p.structure = installed() ? there.structure : alone;
        p.segments = p.structure.segments();
        p.ground = there.structure.ground();
        const bool overGround = p.ground.kind != Ground::Kind::FreeSpace;
        const auto directions = overGround ? aboveGround : allRound;
        if (installed())
            addSamples(batch, there.structure, Request{{mhz, 0, 1}, true, directions});
        else
            batch.add(Run::Pattern, Simulation{alone, {{mhz, 0, 1}, false, allRound}});
        // The coax without its choke, to say what the choke does.
        std::optional<InstalledStructure> unchoked;
        if (installation.choke) {
            auto without = installation;
            without.choke.reset();
            unchoked = installedStructure(asCut, cut, without, mhz);
            batch.add(Run::Unchoked, Simulation{unchoked->structure, {{mhz, 0, 1}, true, std::nullopt}});
        }
        // The ground plane's hub where the antenna is fed.
        const auto plane = groundPlane(mhz, asCut.conductor.diameter,
                                       installation.height + mountingOf(asCut, mhz).coaxFrom.z, installation.ground);
        if (plane.isValid())
            batch.add(Run::GroundPlane, Simulation{plane, {{mhz, 0, 1}, false, directions}});

        if (auto problem = batch.solve(solver))
            return problem;
        const auto free = rf::OnePort::ofImpedances(batch.feed(Run::Band));
        if (batch.has(Run::GroundPlane))
            p.groundPlane = patternFigures(batch.solution(Run::GroundPlane).pattern);
        if (!installed()) {
            p.feed = free;
            p.pattern = batch.solution(Run::Pattern).pattern;
            p.efficiency = efficiencyOf(batch.solution(Run::Pattern));
            return std::nullopt;
        }
        const auto sampled = batch.feed(Run::Samples);
        const auto d = difference(sampled, free);
        p.freeSpace = free;
        p.feed = withDifference(free, samples(), d);
        atF = d[d.size() / 2];
        // f is the middle sample, with its currents and pattern.
        const auto &atFSolution = batch.solution(Run::Samples, 1);
        p.pattern = atFSolution.pattern;
        p.efficiency = efficiencyOf(atFSolution);
        const auto &currents = atFSolution.currents.front();
        const auto feed = feedCurrent(currents, there.structure);
        const auto &w = there.wires;
        if (installation.coax) {
            const double chokeBelow = w.choke ? there.bottom - there.structure.wire(w.choke->tag).segmentCentre(1).z : 0;
            p.coaxCurrent = profileOf(currents, w.coaxBelow, feed, there.bottom, chokeBelow);
        }
        if (unchoked) {
            const auto &without = batch.solution(Run::Unchoked).currents.front();
            p.coaxWithoutChoke = profileOf(without, unchoked->wires.coaxBelow, feedCurrent(without, unchoked->structure),
                                           there.bottom)
                                     .largest;
        }
        if (installation.mast) {
            auto tags = w.mast;
            tags.insert(tags.begin(), w.clamp);
            p.mastCurrent = profileOf(currents, tags, feed, there.bottom);
        }
        return std::nullopt;
    }

    // The SWR at f of the antenna with its resonant dimensions scaled and
    // its match moved, on the segmentation of the antenna as cut, so that
    // it changes smoothly with them: in free space, with what the
    // installation adds to it at f.
    double swrAtF(double scale, std::optional<double> match)
    {
        if (trouble)
            return std::numeric_limits<double>::infinity();
        const auto solved = solver.solve(
            Simulation{antennaStructure(scaled(asCut, scale, match), cut), {{mhz, 0, 1}, false, std::nullopt}});
        ++runs;
        report(asCutShare + std::min(searchShare, searchShare * runs / expectedRuns));
        if (const auto *problem = std::get_if<Problem>(&solved)) {
            trouble = *problem;
            return std::numeric_limits<double>::infinity();
        }
        return rf::swr(std::get<Solution>(solved).feed.front().z + atF);
    }

    // A golden-section search in rounds, from where the lengths stand.
    std::pair<double, std::optional<double>> search(double scale, std::optional<double> match, const Round *first,
                                                    const Round *end)
    {
        for (const auto *round = first; round != end; ++round) {
            scale = minimise([&](double s) { return swrAtF(s, match); }, scale * (1 - round->scaleWidth),
                             scale * (1 + round->scaleWidth), scaleTolerance, leastScale, mostScale);
            if (!match)
                continue;
            const double c = *match;
            const double highest = type.highestMatch(asCut, scale);
            // Where the match carries the resonance with it, the match is
            // sought along the valley: the scale moved with it as far as
            // it moved the resonance once.
            if (type.matchMovesResonance() && !valley) {
                const double lower = c * (1 - round->feedSpread / 3);
                const double there = minimise([&](double s) { return swrAtF(s, lower); },
                                              scale * (1 - round->scaleWidth), scale * (1 + round->scaleWidth),
                                              valleyTolerance, leastScale, mostScale);
                valley = (there - scale) / (lower - c);
            }
            const double from = scale, slope = valley.value_or(0);
            const auto along = [&](double x) { return std::clamp(from + slope * (x - c), leastScale, mostScale); };
            match = minimise([&](double x) { return swrAtF(along(x), x); }, c * (1 - round->feedSpread),
                             std::min(c * (1 + round->feedSpread), highest), c * feedTolerance,
                             asCut[*type.match()] * lowestFeed, highest);
            scale = along(*match);
        }
        // The valley's line is straight, the valley not quite: the scale
        // found again at the match, finely.
        if (valley && match)
            scale = minimise([&](double s) { return swrAtF(s, match); }, scale * (1 - (end - 1)->scaleWidth),
                             scale * (1 + (end - 1)->scaleWidth), scaleTolerance, leastScale, mostScale);
        return {scale, match};
    }

    // The lengths for this conductor, and for an installed antenna its
    // installation: what it adds at f is solved again for the lengths
    // found, and the finest round run again until that settles.
    std::optional<Problem> correct(Prediction &p)
    {
        // The resonance moves with the lengths.
        const auto moved = type.match();
        auto [scale, match] = search(p.summary().best.mhz / mhz, moved ? std::optional(asCut[*moved]) : std::nullopt,
                                     rounds.begin(), rounds.end());
        for (int again = 0; installed() && again < resettles && !trouble; ++again) {
            const auto found = scaled(asCut, scale, match);
            const Request at{{mhz, 0, 1}, false, std::nullopt};
            Batch batch;
            batch.add(Run::AtF, Simulation{standing(found, cut).structure, at});
            batch.add(Run::Band, Simulation{antennaStructure(found, cut), at});
            if (auto problem = batch.solve(solver))
                return problem;
            const auto added = batch.solution(Run::AtF).feed.front().z - batch.solution(Run::Band).feed.front().z;
            if (std::abs(added - atF) < settled)
                break;
            atF = added;
            std::tie(scale, match) = search(scale, match, rounds.end() - 1, rounds.end());
        }
        if (trouble)
            return trouble;
        p.corrected = scaled(asCut, scale, match);
        return std::nullopt;
    }

    // The corrected antenna simulated anew, and once more a little shorter
    // for the trim figure; an installed one where it stands too.
    std::optional<Problem> simulateCorrected(Prediction &p) const
    {
        const auto trimmed = scaled(p.corrected, 1 - trimFraction, std::nullopt);
        const auto correctedCut = type.segmentation(p.corrected, mhz);
        Batch batch;
        batch.add(Run::Band, bandSimulations(antennaStructure(p.corrected, correctedCut), bandAround(mhz)));
        const FrequencyPlan trimPlan{mhz * trimFrom, mhz / 1000, trimPoints};
        batch.add(Run::Shorter,
                  bandSimulations(antennaStructure(trimmed, type.segmentation(trimmed, mhz)), trimPlan));
        if (installed())
            addSamples(batch, standing(p.corrected, correctedCut).structure, Request{{mhz, 0, 1}, false, std::nullopt});
        const auto tapMoves = addSensitivity(batch);
        if (auto problem = batch.solve(solver))
            return problem;
        p.correctedFeed = rf::OnePort::ofImpedances(batch.feed(Run::Band));
        auto shorterFeed = rf::OnePort::ofImpedances(batch.feed(Run::Shorter));
        if (installed()) {
            const auto d = difference(batch.feed(Run::Samples), p.correctedFeed);
            p.correctedFeed = withDifference(p.correctedFeed, samples(), d);
            shorterFeed = withDifference(shorterFeed, samples(), d);
        }
        const double moved = shorterFeed.summary().best.mhz - p.correctedSummary().best.mhz;
        p.mhzPer10mm = moved * 10 / (p.corrected[type.resonant().front()] * trimFraction);
        if (tapMoves)
            p.sensitivity = sensitivityOf(batch, p, *tapMoves);
        return std::nullopt;
    }

    // The antenna alone as cut, as solved across the band.
    const rf::OnePort &aloneAsCut(const Prediction &p) const { return p.freeSpace ? *p.freeSpace : p.feed; }

    // The runs that say how a move of the feed tap changes the antenna as
    // cut, alone, across the band: for a type with a tap; the tap's moves,
    // up and down, in millimetres.
    std::optional<std::pair<double, double>> addSensitivity(Batch &batch) const
    {
        const auto tap = type.match();
        if (!tap)
            return std::nullopt;
        const double c = asCut[*tap];
        const double up = std::min(c * sensitivityTap, (type.highestMatch(asCut, 1) - c) / 2);
        const double down = std::min(c * sensitivityTap, c / 2);
        if (!(up > 0) || !(down > 0))
            return std::nullopt;
        const auto band = bandAround(mhz);
        const FrequencyPlan coarse{band.from, band.step * sensitivityEvery, (band.points - 1) / sensitivityEvery + 1};
        const auto structure = [&](const Antenna &a) { return antennaStructure(a, type.segmentation(a, mhz)); };
        batch.add(Run::TapUp, bandSimulations(structure(scaled(asCut, 1, c + up)), coarse));
        batch.add(Run::TapDown, bandSimulations(structure(scaled(asCut, 1, c - down)), coarse));
        return std::pair(up, down);
    }

    // The impedance's change for each millimetre the tap moves up, between
    // the two runs; the trim figure's the corrected antenna's.
    Sensitivity sensitivityOf(const Batch &batch, const Prediction &p, std::pair<double, double> tapMoves) const
    {
        Sensitivity s{p.trimFigure(), {*type.match(), {}}};
        const auto up = batch.feed(Run::TapUp), down = batch.feed(Run::TapDown);
        const double span = tapMoves.first + tapMoves.second;
        for (std::size_t i = 0; i < up.size() && i < down.size(); ++i)
            s.tap.ohmsPerMm.push_back({up[i].mhz, (up[i].value - down[i].value) / span});
        return s;
    }

    const Antenna asCut;
    const bool asBuilt;
    const double mhz;
    const Solver &solver;
    const Progress &progress;
    const Installation installation;
    const AntennaType &type;
    const Segmentation cut;
    const int expectedRuns = expectedSearchRuns();
    int runs = 0;
    std::optional<Problem> trouble;
    std::complex<double> atF; // what the installation adds to the feed impedance at f
    std::optional<double> valley; // how far the scale moves with the match, where it carries the resonance
};

} // namespace

FrequencyPlan bandAround(double mhz)
{
    return {mhz * (1 - sweepSpan), mhz * (2 * sweepSpan) / (sweepPoints - 1), sweepPoints};
}

Gain Prediction::strongest() const
{
    return *std::max_element(pattern.begin(), pattern.end(), [](const Gain &a, const Gain &b) { return a.dbi < b.dbi; });
}

std::optional<double> Prediction::averageGainDb() const
{
    if (ground.kind != Ground::Kind::FreeSpace || pattern.size() != std::size_t(allRound.count()))
        return std::nullopt;
    const double step = allRound.thetaStep * std::numbers::pi / 180;
    double sum = 0, weights = 0;
    for (const auto &g : pattern) {
        const bool pole = g.theta == 0 || g.theta == 180; // half a step of latitude
        const double weight = pole ? 1 - std::cos(step / 2) : std::sin(g.theta * std::numbers::pi / 180) * step;
        sum += std::pow(10, g.dbi / 10) * weight;
        weights += weight;
    }
    return 10 * std::log10(sum / weights);
}

std::optional<double> Prediction::averageGainMissDb() const
{
    const auto average = averageGainDb();
    if (!average)
        return std::nullopt;
    return *average - 10 * std::log10(efficiency.value_or(1));
}

double Prediction::horizonDbi() const
{
    double horizon = -std::numeric_limits<double>::infinity();
    for (const auto &g : pattern) {
        if (g.theta == 90)
            horizon = std::max(horizon, g.dbi);
    }
    return horizon;
}

std::variant<rf::OnePort, Problem> feedCurve(const Structure &structure, const FrequencyPlan &plan, const Solver &solver)
{
    Batch batch;
    batch.add(Run::Band, bandSimulations(structure, plan));
    if (auto problem = batch.solve(solver))
        return *problem;
    return rf::OnePort::ofImpedances(batch.feed(Run::Band));
}

TrimFigure Prediction::trimFigure() const
{
    const auto resonant = corrected.type->resonant();
    TrimFigure trim{resonant.front(), mhzPer10mm, {}};
    for (const char letter : resonant)
        trim.share.emplace_back(letter, corrected[letter] / corrected[trim.letter]);
    return trim;
}

PatternFigures patternFigures(const std::vector<Gain> &pattern)
{
    PatternFigures f;
    if (pattern.empty())
        return f;
    const auto strongest = *std::max_element(pattern.begin(), pattern.end(),
                                             [](const Gain &a, const Gain &b) { return a.dbi < b.dbi; });
    f.strongestDbi = strongest.dbi;
    f.takeoffDeg = 90 - strongest.theta;
    f.at5Dbi = -std::numeric_limits<double>::infinity();
    for (const auto &g : pattern) {
        if (g.theta == 85)
            f.at5Dbi = std::max(f.at5Dbi, g.dbi);
    }
    return f;
}

std::variant<Antenna, Problem> prepare(const Job &job)
{
    Antenna built = job.calculated;
    if (job.asBuilt)
        built.mm = *job.asBuilt;
    if (const auto problem = built.type->refusal(built, job.mhz))
        return *problem;
    if (const auto problem = refusal(job.installation, built, job.mhz))
        return *problem;
    return built;
}

std::variant<Prediction, Problem> predict(const Job &job, const Solver &solver, const Progress &progress)
{
    const auto prepared = prepare(job);
    if (const auto *problem = std::get_if<Problem>(&prepared))
        return *problem;
    return Predictor(std::get<Antenna>(prepared), job.asBuilt.has_value(), job.mhz, solver, progress, job.installation)
        .run();
}

std::variant<Prediction, Problem> predict(const Antenna &antenna, double mhz, const Solver &solver,
                                          const Progress &progress, const Installation &installation)
{
    return predict(Job{antenna, mhz, std::nullopt, installation}, solver, progress);
}

} // namespace antenna
