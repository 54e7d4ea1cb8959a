// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "antenna/trimlog.h"

#include "antenna/types.h"
#include "rf/touchstone.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace antenna {

namespace {

QString sweepName(std::size_t i) { return QStringLiteral("cut-%1.s1p").arg(i + 1, 2, 10, QLatin1Char('0')); }

// A line taken out, as the index keeps it, and back.
QJsonValue lineJson(const std::optional<rf::Line> &line)
{
    if (!line)
        return QJsonValue();
    QJsonObject o{{QStringLiteral("name"), line->name},
                  {QStringLiteral("metres"), line->metres},
                  {QStringLiteral("velocity_factor"), line->velocityFactor},
                  {QStringLiteral("loss_db100"), line->lossDb100},
                  {QStringLiteral("loss_mhz"), line->lossMhz},
                  {QStringLiteral("z0_ohm"), line->z0}};
    if (line->secondLoss)
        o.insert(QStringLiteral("second_loss"), QJsonArray{line->secondLoss->first, line->secondLoss->second});
    return o;
}

std::optional<rf::Line> lineOf(const QJsonValue &value, bool &wrong)
{
    if (!value.isObject())
        return std::nullopt;
    const auto o = value.toObject();
    rf::Line line;
    line.name = o.value(QStringLiteral("name")).toString();
    line.metres = o.value(QStringLiteral("metres")).toDouble(-1);
    line.velocityFactor = o.value(QStringLiteral("velocity_factor")).toDouble(-1);
    line.lossDb100 = o.value(QStringLiteral("loss_db100")).toDouble(-1);
    line.lossMhz = o.value(QStringLiteral("loss_mhz")).toDouble(-1);
    line.z0 = o.value(QStringLiteral("z0_ohm")).toDouble(-1);
    const auto second = o.value(QStringLiteral("second_loss")).toArray();
    if (second.size() == 2)
        line.secondLoss = std::pair(second[0].toDouble(-1), second[1].toDouble(-1));
    wrong = rf::refusal(line).has_value();
    return line;
}

const char *calibratedName(rf::Calibrated c)
{
    switch (c) {
    case rf::Calibrated::ByAnalyser:
        return "analyser";
    case rf::Calibrated::ByProgram:
        return "program";
    case rf::Calibrated::No:
        return "none";
    }
    return "";
}

// The tap of the log's type, if it has one.
std::optional<char> tapOf(const TrimLog &log)
{
    const auto *type = antennaType(log.antenna);
    return type ? type->match() : std::nullopt;
}

// The dimensions cut anywhere in the log, in the order they come, but the tap.
QByteArray lettersCut(const std::vector<KeptSweep> &kept, std::optional<char> tap)
{
    QByteArray letters;
    for (const auto &k : kept) {
        for (const auto &[letter, mm] : k.cut.mm) {
            if (!letters.contains(letter) && letter != tap)
                letters += letter;
        }
    }
    return letters;
}

// The order cuts are advised and kept in: the dimensions the correction
// scales, the first the one the trim figure is for, then the others. A
// log's index keeps no order of its own.
QByteArray cutOrder(const AntennaType &type)
{
    QByteArray order = type.resonant().toByteArray();
    for (const char letter : type.letters()) {
        if (!order.contains(letter))
            order += letter;
    }
    return order;
}

} // namespace

std::vector<double> TrimLog::resonances() const
{
    std::vector<double> r;
    for (const auto &k : kept)
        r.push_back(k.measurement.summary.best.mhz);
    return r;
}

std::optional<TrimFigure> TrimLog::measuredTrim() const
{
    const auto letters = lettersCut(kept, tapOf(*this));
    if (letters.isEmpty())
        return std::nullopt;
    const char first = letters.front();
    // Least squares of the resonance against how much of the first is cut by then.
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0, cut = 0;
    std::vector<double> totals(std::size_t(letters.size()), 0.0);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        cut += kept[i].cut[first];
        if (i > 0) { // what the first sweep came after is no step of the log
            for (qsizetype l = 0; l < letters.size(); ++l)
                totals[std::size_t(l)] += kept[i].cut[letters[l]];
        }
        // A sweep whose lowest SWR lies at its edge did not measure the
        // resonance: its cut counts, its edge does not.
        if (kept[i].measurement.summary.bestAtEdge)
            continue;
        const double y = kept[i].measurement.summary.best.mhz;
        n += 1;
        sx += cut;
        sy += y;
        sxx += cut * cut;
        sxy += cut * y;
    }
    const double spread = n * sxx - sx * sx;
    if (n < 2 || !(std::abs(spread) > 1e-9) || !(std::abs(totals.front()) > 1e-9))
        return std::nullopt;
    const double mhzPerMm = (n * sxy - sx * sy) / spread;
    if (!std::isfinite(mhzPerMm) || mhzPerMm == 0)
        return std::nullopt;
    TrimFigure trim{first, mhzPerMm * 10, {}};
    for (qsizetype l = 0; l < letters.size(); ++l)
        trim.share.emplace_back(letters[l], totals[std::size_t(l)] / totals.front());
    return trim;
}

std::optional<TapFigure> TrimLog::measuredTap() const
{
    const auto tap = tapOf(*this);
    if (!tap)
        return std::nullopt;
    // The latest pair, the nearest the antenna as it is now.
    for (std::size_t i = kept.size(); i-- > 1;) {
        const auto &before = kept[i - 1].measurement.data, &after = kept[i].measurement.data;
        const auto &moves = kept[i].cut.mm;
        const double moved = -kept[i].cut[*tap]; // up: less of it cut off
        const bool tapOnly = std::all_of(moves.begin(), moves.end(), [&](const auto &m) {
            return m.first == *tap || std::abs(m.second) < 0.05;
        });
        if (!tapOnly || std::abs(moved) < 0.05)
            continue;
        // Over the frequencies both sweeps cover.
        TapFigure figure{*tap, {}};
        for (const auto &p : after.points) {
            if (before.size() > 1 && p.mhz >= before.mhz(0) && p.mhz <= before.mhz(before.size() - 1))
                figure.ohmsPerMm.push_back({p.mhz, (after.zAt(p.mhz) - before.zAt(p.mhz)) / moved});
        }
        if (figure.ohmsPerMm.size() > 1)
            return figure;
    }
    return std::nullopt;
}

std::optional<TrimLogError> saveTrimLog(const TrimLog &log, const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        return TrimLogError{TrimLogError::Kind::CannotWrite, folder, {}};
    auto write = [&](const QString &name, const QByteArray &bytes) -> std::optional<TrimLogError> {
        QSaveFile file(dir.filePath(name)); // whole, or not at all
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return TrimLogError{TrimLogError::Kind::CannotWrite, dir.filePath(name), file.errorString()};
        return std::nullopt;
    };
    QJsonArray cuts;
    for (std::size_t i = 0; i < log.kept.size(); ++i) {
        const auto &k = log.kept[i];
        const auto &origin = k.measurement.origin;
        QStringList comments{QStringLiteral("Tolvera " TOLVERA_VERSION " trim log, sweep %1").arg(i + 1),
                             QStringLiteral("time %1").arg(k.time.toString(Qt::ISODate))};
        if (origin.kind == rf::Origin::Kind::Device)
            comments << QStringLiteral("device %1 %2 on %3").arg(origin.model, origin.version, origin.where);
        QStringList cut;
        QJsonObject cutJson;
        for (const auto &[letter, mm] : k.cut.mm) {
            cut << QStringLiteral("%1 %2 mm").arg(QLatin1Char(letter)).arg(mm);
            cutJson.insert(QString(QLatin1Char(letter)), mm);
        }
        comments << QStringLiteral("cut %1 since the sweep before").arg(cut.join(QStringLiteral(", ")));
        if (!k.note.isEmpty())
            comments << QStringLiteral("note %1").arg(k.note);
        // As the analyser measured it: what was taken out is in the index.
        if (auto error = write(sweepName(i), rf::touchstoneOf(k.measurement.measured, comments)))
            return error;
        cuts.append(QJsonObject{
            {QStringLiteral("file"), sweepName(i)},
            {QStringLiteral("label"), k.measurement.label},
            {QStringLiteral("time"), k.time.toString(Qt::ISODateWithMs)},
            {QStringLiteral("cut_mm"), cutJson},
            {QStringLiteral("note"), k.note},
            {QStringLiteral("model"), origin.model},
            {QStringLiteral("version"), origin.version},
            {QStringLiteral("port"), origin.kind == rf::Origin::Kind::Device ? origin.where : QString()},
            {QStringLiteral("through"), lineJson(k.measurement.through)},
            {QStringLiteral("calibrated"), QString::fromLatin1(calibratedName(k.measurement.calibrated))},
        });
    }
    const QJsonObject index{
        {QStringLiteral("tolvera_trim_log"), 1}, {QStringLiteral("antenna"), log.antenna}, {QStringLiteral("cuts"), cuts}};
    return write(QString::fromLatin1(trimLogIndex), QJsonDocument(index).toJson());
}

std::variant<TrimLog, TrimLogError> openTrimLog(const QString &folder)
{
    const QDir dir(folder);
    const QString indexPath = dir.filePath(QString::fromLatin1(trimLogIndex));
    QFile file(indexPath);
    if (!file.open(QIODevice::ReadOnly))
        return TrimLogError{TrimLogError::Kind::NoIndex, indexPath, file.errorString()};
    QJsonParseError parsed;
    const auto document = QJsonDocument::fromJson(file.read(4 * 1024 * 1024), &parsed);
    const auto cuts = document.object().value(QStringLiteral("cuts"));
    if (parsed.error != QJsonParseError::NoError || !document.isObject() || !cuts.isArray()
        || document.object().value(QStringLiteral("tolvera_trim_log")).toInt() != 1)
        return TrimLogError{TrimLogError::Kind::BadIndex, indexPath, parsed.errorString()};
    TrimLog log;
    // Logs from before types were named are a J's.
    log.antenna = document.object().value(QStringLiteral("antenna")).toString(QStringLiteral("j"));
    const auto *type = antennaType(log.antenna);
    if (!type)
        return TrimLogError{TrimLogError::Kind::BadIndex, indexPath, log.antenna};
    for (const auto &value : cuts.toArray()) {
        const auto cut = value.toObject();
        const QString name = cut.value(QStringLiteral("file")).toString();
        // Only the log's own sweeps, beside its index.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('.')))
            return TrimLogError{TrimLogError::Kind::BadIndex, indexPath, name};
        const auto read = rf::readTouchstone(dir.filePath(name));
        if (const auto *error = std::get_if<rf::TouchstoneError>(&read))
            return TrimLogError{TrimLogError::Kind::BadSweep, dir.filePath(name), QString::number(error->line)};
        KeptSweep k;
        k.time = QDateTime::fromString(cut.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
        const auto cutJson = cut.value(QStringLiteral("cut_mm")).toObject();
        for (const char letter : cutOrder(*type)) {
            const auto mm = cutJson.value(QString(QLatin1Char(letter)));
            if (!mm.isUndefined())
                k.cut.mm.emplace_back(letter, mm.toDouble());
            if (!mm.isUndefined() && letter == type->match())
                k.cut.tap = letter;
        }
        k.note = cut.value(QStringLiteral("note")).toString();
        const QString port = cut.value(QStringLiteral("port")).toString();
        const QString label = cut.value(QStringLiteral("label")).toString();
        bool badLine = false;
        const auto through = lineOf(cut.value(QStringLiteral("through")), badLine);
        if (badLine)
            return TrimLogError{TrimLogError::Kind::BadIndex, indexPath, name};
        // Logs from before calibration was named are of calibrated analysers.
        auto calibrated = rf::Calibrated::ByAnalyser;
        for (const auto c : {rf::Calibrated::ByProgram, rf::Calibrated::No}) {
            if (cut.value(QStringLiteral("calibrated")).toString() == QLatin1String(calibratedName(c)))
                calibrated = c;
        }
        k.measurement = rf::measurement(label.isEmpty() ? name : label,
                                        port.isEmpty() ? rf::Origin{rf::Origin::Kind::File, dir.filePath(name), {}, {}}
                                                       : rf::Origin{rf::Origin::Kind::Device, port,
                                                                    cut.value(QStringLiteral("model")).toString(),
                                                                    cut.value(QStringLiteral("version")).toString()},
                                        std::get<rf::TouchstoneFile>(read).reflection, through, calibrated);
        for (const auto &[letter, mm] : k.cut.mm) {
            if (!std::isfinite(mm))
                return TrimLogError{TrimLogError::Kind::BadIndex, indexPath, name};
        }
        log.kept.push_back(std::move(k));
    }
    return log;
}

} // namespace antenna
