// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "rf/calibration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace rf {

namespace {

using Kind = CalibrationError::Kind;

// Frequencies the same to a hertz: the analysers count in whole hertz.
constexpr double sameMhz = 1e-6;
// Standards that read closer than this are the same thing twice.
constexpr double apart = 1e-6;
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
        if (std::abs(s - o) < apart || std::abs(s - l) < apart || std::abs(o - l) < apart)
            return CalibrationError{Kind::Degenerate, QString::number(shortSweep.mhz(i), 'f', 6)};
        const auto t = ErrorTerms::ofStandards(s, o, l);
        if (!finite(t.directivity) || !finite(t.sourceMatch) || !finite(t.tracking) || t.tracking == 0.0)
            return CalibrationError{Kind::Degenerate, QString::number(shortSweep.mhz(i), 'f', 6)};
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

QString calibrationName(const QString &model, double fromMhz, double toMhz, int points)
{
    // Only what a file name can hold, on any system.
    QString safe;
    for (const QChar c : model)
        safe += c.isLetterOrNumber() || c == u'-' || c == u'.' ? c : QChar(u'_');
    return QStringLiteral("%1 %2-%3 MHz %4.json")
        .arg(safe, QString::number(fromMhz, 'f', 6), QString::number(toMhz, 'f', 6))
        .arg(points);
}

} // namespace rf
