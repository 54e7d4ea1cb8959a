// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "printprediction.h"

#include "console.h"
#include "jsonnumbers.h"

#include "antenna/handedon.h"
#include "state/document.h"
#include "words/words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

QJsonValue orNull(const std::optional<double> &v) { return v ? QJsonValue(*v) : QJsonValue(); }

// The dimensions of an antenna by letter, and its total where it has one.
QJsonObject lengthsJson(const antenna::Antenna &a, bool total)
{
    QJsonObject o;
    for (const char letter : a.type->letters())
        o.insert(QString(QLatin1Char(letter)), rounded(a[letter], 2));
    if (const auto t = a.type->total(a); t && total)
        o.insert(QString(QLatin1Char(t->letter)), rounded(t->mm, 2));
    return o;
}

QJsonObject installationJson(const antenna::Prediction &p)
{
    const auto &i = p.installation;
    const auto *measured = i.choke && i.choke->measured ? &*i.choke->measured : nullptr;
    const auto z = i.choke ? i.choke->impedanceAt(p.mhz) : std::complex<double>();
    QJsonObject o{
        {QStringLiteral("ground"), groundOption(i.ground)},
        {QStringLiteral("height_m"), i.height},
        {QStringLiteral("mast_mm"), orNull(i.mast)},
        {QStringLiteral("coax_mm"), orNull(i.coax)},
        {QStringLiteral("choke_ohm"), !i.choke ? QJsonValue() : measured ? rounded(z.real(), 2) : i.choke->ohms},
        {QStringLiteral("choke_at_m"), i.chokeAt},
        {QStringLiteral("as_built"), lengthsJson(p.asCut, false)},
    };
    // A measured choke: its R above, and its X at f and the file beside it.
    if (measured) {
        o.insert(QStringLiteral("choke_x_ohm"), rounded(z.imag(), 2));
        o.insert(QStringLiteral("choke_file"), measured->file);
    }
    return o;
}

QJsonValue currentJson(const std::optional<antenna::CurrentProfile> &c)
{
    if (!c)
        return {};
    QJsonArray profile;
    for (const auto &[below, fraction] : c->points)
        profile.append(QJsonArray{rounded(below, 3), rounded(fraction, 4)});
    return QJsonObject{{QStringLiteral("largest"), rounded(c->largest, 4)},
                       {QStringLiteral("at_m"), rounded(c->at, 3)},
                       {QStringLiteral("profile"), profile}};
}

QJsonValue groundPlaneJson(const std::optional<antenna::PatternFigures> &g)
{
    if (!g)
        return {};
    return QJsonObject{{QStringLiteral("gain_dbi"), rounded(g->strongestDbi, 2)},
                       {QStringLiteral("takeoff_deg"), rounded(g->takeoffDeg, 1)},
                       {QStringLiteral("gain_5deg_dbi"), rounded(g->at5Dbi, 2)}};
}

// The trim figure named for any type: 10 mm off its first resonant
// dimension, the others of them cut in proportion.
QJsonObject trimJson(const antenna::Prediction &p)
{
    const auto resonant = p.asCut.type->resonant();
    QJsonArray others;
    for (const char letter : resonant.sliced(1))
        others.append(QString(QLatin1Char(letter)));
    return {{QStringLiteral("letter"), QString(QLatin1Char(resonant.front()))},
            {QStringLiteral("in_proportion"), others},
            {QStringLiteral("mhz_per_10mm"), rounded(p.mhzPer10mm, 4)}};
}

QJsonObject toJson(const antenna::Prediction &p)
{
    const auto figures = p.figures();
    const auto &free = p.freeSpace ? *p.freeSpace : p.feed;
    QJsonArray sweep;
    for (std::size_t i = 0; i < p.feed.size(); ++i) {
        const auto z = p.feed.z(i);
        sweep.append(QJsonArray{rounded(p.feed.mhz(i), 6), rounded(z.real(), 2), rounded(z.imag(), 2), swrValue(p.feed.swr(i))});
    }
    const auto z = p.zAtF();
    return {
        {QStringLiteral("antenna"), QString(p.asCut.type->id())},
        {QStringLiteral("frequency_mhz"), p.mhz},
        {QStringLiteral("tube_mm"), p.asCut.conductor.diameter},
        {QStringLiteral("sweep"), sweep},
        {QStringLiteral("swr_at_f"), swrValue(p.swrAtF())},
        {QStringLiteral("z_at_f"), QJsonArray{rounded(z.real(), 2), rounded(z.imag(), 2)}},
        {QStringLiteral("best"), bestValue(p.summary())},
        {QStringLiteral("swr2_band_mhz"), bandValue(p.summary())},
        {QStringLiteral("gain_dbi"), rounded(p.strongest().dbi, 2)},
        {QStringLiteral("corrected"), lengthsJson(p.corrected, true)},
        {QStringLiteral("mhz_per_10mm_of_A"), rounded(p.mhzPer10mm, 4)},
        {QStringLiteral("trim"), trimJson(p)},
        {QStringLiteral("installation"), installationJson(p)},
        {QStringLiteral("coax_current"), currentJson(p.coaxCurrent)},
        {QStringLiteral("mast_current"), currentJson(p.mastCurrent)},
        {QStringLiteral("takeoff_deg"), rounded(figures.takeoffDeg, 1)},
        {QStringLiteral("gain_5deg_dbi"), rounded(figures.at5Dbi, 2)},
        {QStringLiteral("free_space"), QJsonObject{{QStringLiteral("swr_at_f"), swrValue(free.swrAt(p.mhz))},
                                                   {QStringLiteral("best"), bestValue(free.summary())}}},
        {QStringLiteral("ground_plane"), groundPlaneJson(p.groundPlane)},
    };
}

QString block(const antenna::Prediction &p, const QString &frequency)
{
    const auto f = words::figures(p, frequency);
    QStringList lines{frequency + QStringLiteral(" MHz"), f.model, f.atF, f.lowest, f.band, f.gain};
    for (const auto &line : {f.elevation, f.groundPlane, f.freeSpace, f.coax, f.mast})
        if (!line.isEmpty())
            lines << line;
    lines << words::lengthRows(p);
    lines << f.trim;
    return lines.join(u'\n') + u'\n';
}

// The files asked for, written before anything is printed; the first that
// cannot be written, said as the system says it.
std::optional<QString> handOn(const antenna::Prediction &p, const Options &options)
{
    std::vector<std::pair<QString, QByteArray>> files;
    const auto program = QStringLiteral("Tolvera " TOLVERA_VERSION);
    if (options.saveS1p) {
        for (const bool corrected : {false, true})
            files.emplace_back(corrected ? antenna::correctedBeside(*options.saveS1p) : *options.saveS1p,
                               antenna::predictedCurve(p, corrected, QStringList{program} + words::modelComments(p, corrected)));
    }
    if (options.deck)
        files.emplace_back(*options.deck, antenna::predictedDeck(p, words::modelComments(p, false)));
    for (const auto &[path, bytes] : files) {
        if (const auto why = antenna::writeWhole(path, bytes))
            return QStringLiteral("tolvera: %1: %2\n").arg(path, *why);
    }
    return std::nullopt;
}

} // namespace

std::variant<Predicted, QString> predictionFor(const QString &frequency, const Options &options,
                                               const antenna::Solver &solver)
{
    calc::BoxTexts boxes(frequency);
    const auto outcome = calc::calculate(boxes);
    if (const auto message = calc::messageOf(outcome))
        return oneLine(message->prompt);
    const auto &calculated = std::get<calc::Calculated>(outcome);
    state::Document document;
    document.setResults(calculated);
    document.setInputs(options.inputs);
    auto result = antenna::predict(*document.job(), solver);
    if (const auto *problem = std::get_if<antenna::Problem>(&result)) {
        // An option too much for this frequency: named as typed; lengths
        // as their type wants them.
        const QString what = problem->kind == antenna::Problem::Kind::BadLengths
                                 ? words::badLengths(*options.inputs.type)
                                 : words::problem(*problem);
        if (const auto typed = options.typedFor(problem->input()))
            return QStringLiteral("%1: %2").arg(*typed, what);
        return what;
    }
    return Predicted{calculated, std::get<antenna::Prediction>(std::move(result))};
}

int printPredictions(const Options &options, const antenna::Solver &solver)
{
    int status = 0;
    QJsonArray all;
    bool first = true;
    for (const auto &frequency : options.frequencies) {
        const auto result = predictionFor(frequency, options, solver);
        if (const auto *refused = std::get_if<QString>(&result)) {
            printError(QStringLiteral("tolvera: %1: %2\n").arg(frequency, *refused));
            status = 1;
            continue;
        }
        const auto &[calculated, prediction] = std::get<Predicted>(result);
        if (const auto refusedFile = handOn(prediction, options)) {
            printError(*refusedFile);
            status = 1;
            continue;
        }
        if (options.json) {
            all.append(toJson(prediction));
        } else {
            printOut((first ? QString() : QStringLiteral("\n")) + block(prediction, calculated.frequency));
            first = false;
        }
    }
    if (options.json)
        printOut(QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact)) + u'\n');
    return status;
}
