// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "rf/calibration.h"

#include "rf/touchstone.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace rf {

namespace {

using Kind = CalibrationError::Kind;

// Frequencies the same to a hertz: the analysers count in whole hertz.
constexpr double sameMhz = 1e-6;
// Two standards that read within this share of the two farthest apart are
// one standard swept twice (the open left on for the load): an analyser's
// noise keeps the two a hair apart, never an exact copy, while a short, an
// open and a load are a good part of the farthest distance apart through
// any bridge and cable.
constexpr double sameShare = 0.05;
constexpr qsizetype largestFile = 16 * 1024 * 1024;

bool alike(const OnePort &a, const OnePort &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a.mhz(i) - b.mhz(i)) > sameMhz)
            return false;
    }
    return true;
}

bool finite(std::complex<double> v) { return std::isfinite(v.real()) && std::isfinite(v.imag()); }

} // namespace

std::complex<double> ErrorTerms::raw(std::complex<double> gamma) const
{
    return directivity + tracking * gamma / (1.0 - sourceMatch * gamma);
}

std::complex<double> ErrorTerms::corrected(std::complex<double> raw) const
{
    const auto m = raw - directivity;
    return m / (tracking + sourceMatch * m);
}

ErrorTerms ErrorTerms::ofStandards(std::complex<double> shortRaw, std::complex<double> openRaw,
                                   std::complex<double> loadRaw)
{
    // With ideal standards: e00 is the load's; then the short's and the
    // open's ratios less it give e11 and the tracking.
    const auto e00 = loadRaw;
    const auto a = shortRaw - e00, b = openRaw - e00;
    const auto e11 = (a + b) / (b - a);
    return {e00, e11, b * (1.0 - e11)};
}

std::variant<Calibration, CalibrationError> Calibration::ofStandards(const QString &model, const OnePort &shortSweep,
                                                                     const OnePort &openSweep, const OnePort &loadSweep)
{
    if (shortSweep.size() == 0 || !alike(shortSweep, openSweep) || !alike(shortSweep, loadSweep))
        return CalibrationError{Kind::NotAlike, {}};
    Calibration c;
    c.model = model;
    for (std::size_t i = 0; i < shortSweep.size(); ++i) {
        const auto s = shortSweep.gamma(i), o = openSweep.gamma(i), l = loadSweep.gamma(i);
        const double so = std::abs(s - o), sl = std::abs(s - l), ol = std::abs(o - l);
        if (std::min({so, sl, ol}) <= sameShare * std::max({so, sl, ol}))
            return CalibrationError{Kind::Degenerate, {}, shortSweep.mhz(i)};
        const auto t = ErrorTerms::ofStandards(s, o, l);
        if (!finite(t.directivity) || !finite(t.sourceMatch) || !finite(t.tracking) || t.tracking == 0.0)
            return CalibrationError{Kind::Degenerate, {}, shortSweep.mhz(i)};
        c.mhz.push_back(shortSweep.mhz(i));
        c.terms.push_back(t);
    }
    return c;
}

bool Calibration::covers(double fromMhz, double toMhz, int points) const
{
    return !mhz.empty() && int(mhz.size()) == points && std::abs(mhz.front() - fromMhz) <= sameMhz
           && std::abs(mhz.back() - toMhz) <= sameMhz;
}

std::variant<OnePort, CalibrationError> Calibration::correct(const OnePort &raw) const
{
    if (raw.size() != mhz.size())
        return CalibrationError{Kind::OtherSweep, QString::number(raw.size())};
    OnePort out;
    out.points.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (std::abs(raw.mhz(i) - mhz[i]) > sameMhz)
            return CalibrationError{Kind::OtherSweep, QString::number(raw.mhz(i), 'f', 6)};
        out.points.push_back({raw.mhz(i), terms[i].corrected(raw.gamma(i))});
    }
    return out;
}

QByteArray Calibration::file() const
{
    QJsonArray rows;
    for (std::size_t i = 0; i < mhz.size(); ++i) {
        const auto &t = terms[i];
        rows.append(QJsonArray{mhz[i], t.directivity.real(), t.directivity.imag(), t.sourceMatch.real(),
                               t.sourceMatch.imag(), t.tracking.real(), t.tracking.imag()});
    }
    const QJsonObject o{{QStringLiteral("tolvera_calibration"), 1},
                        {QStringLiteral("model"), model},
                        {QStringLiteral("terms"), rows}};
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

std::variant<Calibration, CalibrationError> Calibration::read(const QByteArray &file, const QString &model)
{
    if (file.size() > largestFile)
        return CalibrationError{Kind::NotOne, QStringLiteral("size")};
    QJsonParseError parsed;
    const auto document = QJsonDocument::fromJson(file, &parsed);
    const auto o = document.object();
    if (parsed.error != QJsonParseError::NoError || !document.isObject()
        || o.value(QStringLiteral("tolvera_calibration")).toInt() != 1 || !o.value(QStringLiteral("terms")).isArray())
        return CalibrationError{Kind::NotOne, parsed.errorString()};
    Calibration c;
    c.model = o.value(QStringLiteral("model")).toString();
    if (c.model != model)
        return CalibrationError{Kind::OtherAnalyser, c.model};
    for (const auto &row : o.value(QStringLiteral("terms")).toArray()) {
        const auto v = row.toArray();
        if (v.size() != 7)
            return CalibrationError{Kind::NotOne, QStringLiteral("terms")};
        double n[7];
        for (qsizetype k = 0; k < 7; ++k) {
            if (!v[k].isDouble() || !std::isfinite(v[k].toDouble()))
                return CalibrationError{Kind::NotOne, QStringLiteral("terms")};
            n[k] = v[k].toDouble();
        }
        if (!c.mhz.empty() && !(n[0] > c.mhz.back()))
            return CalibrationError{Kind::NotOne, QStringLiteral("frequencies")};
        const ErrorTerms t{{n[1], n[2]}, {n[3], n[4]}, {n[5], n[6]}};
        if (t.tracking == 0.0)
            return CalibrationError{Kind::NotOne, QStringLiteral("tracking")};
        c.mhz.push_back(n[0]);
        c.terms.push_back(t);
    }
    if (c.mhz.empty())
        return CalibrationError{Kind::NotOne, QStringLiteral("terms")};
    return c;
}

namespace {

// Only what a file name can hold, on any system.
QString safeName(const QString &model)
{
    QString safe;
    for (const QChar c : model)
        safe += c.isLetterOrNumber() || c == u'-' || c == u'.' ? c : QChar(u'_');
    return safe;
}

QString sweepName(const QString &model, double fromMhz, double toMhz, int points)
{
    return QStringLiteral("%1 %2-%3 MHz %4")
        .arg(safeName(model), QString::number(fromMhz, 'f', 6), QString::number(toMhz, 'f', 6))
        .arg(points);
}

const char *standardName(Standard s)
{
    switch (s) {
    case Standard::Short:
        return "short";
    case Standard::Open:
        return "open";
    case Standard::Load:
        return "load";
    }
    return "";
}

bool write(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path); // whole, or not at all
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

QString calibrationName(const QString &model, double fromMhz, double toMhz, int points)
{
    return sweepName(model, fromMhz, toMhz, points) + QStringLiteral(".json");
}

CalibrationStore::CalibrationStore()
    // Shared by the window and the command line, whatever each calls itself.
    : dir(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
              .filePath(QStringLiteral("tolvera/calibrations")))
{
}

std::variant<std::optional<Calibration>, CalibrationError> CalibrationStore::find(const QString &model, double fromMhz,
                                                                                   double toMhz, int points) const
{
    QFile file(QDir(dir).filePath(calibrationName(model, fromMhz, toMhz, points)));
    if (!file.exists())
        return std::optional<Calibration>();
    if (!file.open(QIODevice::ReadOnly))
        return CalibrationError{Kind::NotOne, file.errorString()};
    auto read = Calibration::read(file.read(largestFile + 1), model);
    if (auto *error = std::get_if<CalibrationError>(&read))
        return *error;
    auto &c = std::get<Calibration>(read);
    if (!c.covers(fromMhz, toMhz, points)) // a file that says another sweep than its name
        return CalibrationError{Kind::NotOne, file.fileName()};
    return std::optional(std::move(c));
}

bool CalibrationStore::knows(const QString &model) const
{
    return !QDir(dir).entryList({safeName(model) + QStringLiteral(" *.json")}, QDir::Files).isEmpty();
}

bool CalibrationStore::keep(const Calibration &calibration) const
{
    return write(QDir(dir).filePath(calibrationName(calibration.model, calibration.mhz.front(), calibration.mhz.back(),
                                                    int(calibration.mhz.size()))),
                 calibration.file());
}

CalibrationStore::Progress CalibrationStore::add(const QString &model, Standard standard, const OnePort &raw) const
{
    Progress progress;
    if (raw.size() == 0) {
        progress.error = CalibrationError{Kind::NotAlike, {}};
        return progress;
    }
    const QDir pending(QDir(dir).filePath(QStringLiteral("pending/")
                                          + sweepName(model, raw.mhz(0), raw.mhz(raw.size() - 1), int(raw.size()))));
    auto path = [&](Standard s) { return pending.filePath(QString::fromLatin1(standardName(s)) + QStringLiteral(".s1p")); };
    if (!write(path(standard), touchstoneOf(raw, {QStringLiteral("Tolvera calibration standard %1 of %2")
                                                      .arg(QString::fromLatin1(standardName(standard)), model)}))) {
        progress.error = CalibrationError{Kind::NotOne, pending.path()};
        return progress;
    }
    std::optional<OnePort> swept[3];
    for (const auto s : {Standard::Short, Standard::Open, Standard::Load}) {
        const auto read = readTouchstone(path(s));
        if (const auto *file = std::get_if<TouchstoneFile>(&read))
            swept[int(s)] = file->reflection;
        else
            progress.wanted.push_back(s);
    }
    if (!progress.wanted.empty())
        return progress;
    auto made = Calibration::ofStandards(model, *swept[0], *swept[1], *swept[2]);
    if (auto *error = std::get_if<CalibrationError>(&made)) {
        progress.error = *error;
        return progress;
    }
    if (!keep(std::get<Calibration>(made))) {
        progress.error = CalibrationError{Kind::NotOne, dir};
        return progress;
    }
    QDir(pending).removeRecursively();
    progress.made = std::get<Calibration>(std::move(made));
    return progress;
}

std::variant<Corrected, CalibrationError> corrected(const CalibrationStore &store, const QString &model,
                                                    bool calibratedByAnalyser, const OnePort &sweep)
{
    if (calibratedByAnalyser)
        return Corrected{sweep, Calibrated::ByAnalyser};
    const auto found = store.find(model, sweep.size() ? sweep.mhz(0) : 0, sweep.size() ? sweep.mhz(sweep.size() - 1) : 0,
                                  int(sweep.size()));
    if (const auto *error = std::get_if<CalibrationError>(&found))
        return *error;
    if (const auto &calibration = std::get<std::optional<Calibration>>(found)) {
        auto swept = calibration->correct(sweep);
        if (auto *error = std::get_if<CalibrationError>(&swept))
            return *error;
        return Corrected{std::get<OnePort>(std::move(swept)), Calibrated::ByProgram};
    }
    // Calibrated for other sweeps only: this one is to be calibrated, not guessed.
    if (store.knows(model))
        return CalibrationError{Kind::OtherSweep, model};
    return Corrected{sweep, Calibrated::No};
}

} // namespace rf
