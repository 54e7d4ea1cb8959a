// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "words/words.h"

#include "antenna/antennatype.h"
#include "antenna/prediction.h"

#include <QFileInfo>

namespace words {

namespace {

QString number(double v) { return QString::number(v, 'g', 7); }

QString lengths(const antenna::Antenna &a)
{
    QStringList each;
    const auto letters = a.type->letters();
    for (const char letter : letters)
        each << QString(QLatin1Char(letter)) + u' ' + number(a[letter]);
    return QStringLiteral("lengths in mm: ") + each.join(QStringLiteral(", "));
}

QString conductor(const antenna::Conductor &c)
{
    if (c.kind == antenna::Conductor::Kind::Tube)
        return QStringLiteral("a tube of %1 mm").arg(number(c.diameter));
    auto line = QStringLiteral("two-wire line: wires of %1 mm at %2 mm, velocity factor %3")
                    .arg(number(c.diameter), number(c.spacing), number(c.velocityFactor));
    if (c.insulation > 0)
        line += QStringLiteral(", jackets of %1 mm, permittivity %2").arg(number(c.insulation), number(c.permittivity));
    return line;
}

QString ground(const antenna::Ground &g)
{
    using K = antenna::Ground::Kind;
    switch (g.kind) {
    case K::FreeSpace:
        return QStringLiteral("in free space");
    case K::Perfect:
        return QStringLiteral("over perfect ground");
    case K::Finite:
        break;
    }
    return QStringLiteral("over ground of permittivity %1 and conductivity %2 S/m (%3)")
        .arg(number(g.permittivity), number(g.conductivity),
             g.method == antenna::Ground::Method::SommerfeldNorton ? QStringLiteral("Sommerfeld-Norton")
                                                                   : QStringLiteral("reflection coefficients"));
}

} // namespace

QStringList modelComments(const antenna::Prediction &p, bool corrected)
{
    const auto &a = corrected ? p.corrected : p.asCut;
    const auto &i = p.installation;
    QStringList lines{
        QStringLiteral("Tolvera's NEC-2 model (nec2c) of a %1 antenna for %2 MHz, %3")
            .arg(QString(a.type->id()), number(p.mhz),
                 corrected ? QStringLiteral("its lengths corrected for the conductor and where it stands")
                 : p.asBuilt ? QStringLiteral("as built")
                             : QStringLiteral("as calculated")),
        lengths(a),
        conductor(a.conductor),
    };
    auto standing = i.ground == antenna::GroundKind::Free
                        ? QStringLiteral("in free space")
                        : QStringLiteral("its bottom %1 m up, %2").arg(number(i.height), ground(p.ground));
    if (i.mast)
        standing += QStringLiteral("; on a metal mast of %1 mm").arg(number(*i.mast));
    if (i.coax) {
        standing += QStringLiteral("; its coax of %1 mm hanging down").arg(number(*i.coax));
        if (i.choke) {
            const auto z = i.choke->impedanceAt(p.mhz);
            standing += QStringLiteral(", a choke %1 m below the antenna of %2 %3 j%4 ohm")
                            .arg(number(i.chokeAt), number(z.real()), z.imag() < 0 ? QStringLiteral("-") : QStringLiteral("+"),
                                 number(std::abs(z.imag())));
            if (i.choke->measured)
                standing += QStringLiteral(" (measured: %1)").arg(QFileInfo(i.choke->measured->file).fileName());
        }
    }
    lines << standing;
    lines << QStringLiteral("%1 segments, the extended thin-wire kernel").arg(p.segments);
    return lines;
}

} // namespace words
