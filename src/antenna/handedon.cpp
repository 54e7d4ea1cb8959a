// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "antenna/handedon.h"

#include "rf/touchstone.h"

#include <QFileInfo>
#include <QSaveFile>

namespace antenna {

QByteArray predictedCurve(const Prediction &p, bool corrected, const QStringList &comments)
{
    return rf::touchstoneOf(corrected ? p.correctedFeed : p.feed, comments);
}

QByteArray predictedDeck(const Prediction &p, const QStringList &comments)
{
    QList<QByteArray> lines;
    for (const auto &c : comments)
        lines << c.toUtf8();
    return deck(p.structure, {bandAround(p.mhz), false, std::nullopt}, lines);
}

QString correctedBeside(const QString &path)
{
    const QFileInfo file(path);
    const auto suffix = file.suffix();
    const auto base = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    return base + QStringLiteral("-corrected") + (suffix.isEmpty() ? QString() : u'.' + suffix);
}

std::optional<QString> writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace antenna
