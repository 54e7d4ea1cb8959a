// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "words/antennas.h"

#include "calc/results.h"
#include "words/words.h"

#include <array>

namespace words {

namespace {

QString jName() { return Tolvera::tr("J antenna (one bent tube)"); }

QString jMeasures(char letter)
{
    switch (letter) {
    case 'A':
        return Tolvera::tr("height of the long element, from the bottom of the U bend to its top");
    case 'B':
        return Tolvera::tr("height of the short (matching) element, from the bottom of the U bend to its top");
    case 'C':
        return Tolvera::tr("height of the feed point, from the bottom of the U bend to where the coax's conductors attach");
    case 'D':
        return Tolvera::tr("spacing between the two elements");
    case 'E':
        return Tolvera::tr("total tube length, A plus B plus %1 mm").arg(calc::allowance);
    }
    return {};
}

QString slimJimName() { return Tolvera::tr("Slim Jim (folded J of tube or two-wire line)"); }

QString slimJimMeasures(char letter)
{
    switch (letter) {
    case 'A':
        return Tolvera::tr("overall height, from the bottom short to the top bar");
    case 'B':
        return Tolvera::tr("the gapped side's lower part, from the bottom short to the gap");
    case 'G':
        return Tolvera::tr("the gap in that side, between its lower and upper parts");
    case 'C':
        return Tolvera::tr("height of the feed tap, from the bottom short to where the coax's conductors attach");
    case 'D':
        return Tolvera::tr("spacing between the two sides, centre to centre");
    case 'E':
        return Tolvera::tr("what to buy: a tube's whole length, 2A plus 2D less G, or a line's, A plus %1 mm at each "
                           "end to strip and join")
            .arg(calc::allowance);
    }
    return {};
}

QString slimJimShape() { return Tolvera::tr("0 < C < B, B + G < A, G > 0 and D > 0"); }

QString twinLeadName() { return Tolvera::tr("twin-lead J (cut from two-wire line)"); }

QString twinLeadMeasures(char letter)
{
    switch (letter) {
    case 'A':
        return Tolvera::tr("overall height, from the bottom short to the radiator's top");
    case 'B':
        return Tolvera::tr("the stub, from the bottom short to where the other wire ends or is notched");
    case 'N':
        return Tolvera::tr("the notch cut out of the other wire above the stub; 0: that wire ends at B, more: it goes "
                           "on, unconnected, to the top");
    case 'C':
        return Tolvera::tr("height of the feed tap, from the bottom short to where the coax's conductors attach");
    case 'D':
        return Tolvera::tr("spacing of the line's wires, centre to centre");
    case 'E':
        return Tolvera::tr("the line's whole length, A plus %1 mm to strip and join the short").arg(calc::allowance);
    }
    return {};
}

QString twinLeadShape() { return Tolvera::tr("0 < C < B, B + N < A, N >= 0 and D > 0"); }

struct TypeWords
{
    const char *id;
    QString (*name)();
    QString (*measures)(char letter);
    QString (*shape)(); // the order its lengths keep; the J says its own
};

// A row a type.
const std::array table{
    TypeWords{"j", jName, jMeasures, nullptr},
    TypeWords{"slimjim", slimJimName, slimJimMeasures, slimJimShape},
    TypeWords{"twinlead", twinLeadName, twinLeadMeasures, twinLeadShape},
};

const TypeWords *wordsOf(const antenna::AntennaType &type)
{
    for (const auto &row : table) {
        if (type.id() == QLatin1StringView(row.id))
            return &row;
    }
    return nullptr;
}

} // namespace

QString antennaName(const antenna::AntennaType &type)
{
    const auto *said = wordsOf(type);
    return said ? said->name() : QString(type.id());
}

QString shapeOf(const antenna::AntennaType &type)
{
    const auto *said = wordsOf(type);
    return said && said->shape ? said->shape() : QString();
}

QString measures(const antenna::AntennaType &type, char letter)
{
    const auto *said = wordsOf(type);
    const auto text = said ? said->measures(letter) : QString();
    return text.isEmpty() ? QString(QLatin1Char(letter)) : text;
}

} // namespace words
