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

QString collinearName() { return Tolvera::tr("collinear J (two half-waves over a J match, one tube)"); }

QString collinearMeasures(char letter)
{
    switch (letter) {
    case 'B':
        return Tolvera::tr("height of the short leg, from the bottom of the U bend to its top");
    case 'C':
        return Tolvera::tr("height of the feed point, from the bottom of the U bend to where the coax's conductors attach");
    case 'L':
        return Tolvera::tr("lower radiator, from the height of the short leg's top to the phasing stub's lower tube");
    case 'S':
        return Tolvera::tr("length of the phasing stub, from the radiator to its short");
    case 'W':
        return Tolvera::tr("width of the phasing stub, between its two tubes");
    case 'U':
        return Tolvera::tr("upper radiator, from the phasing stub's upper tube to its top");
    case 'D':
        return Tolvera::tr("spacing between the short leg and the radiator");
    case 'E':
        return Tolvera::tr("total tube length along the centre lines, 2B + L + D + 2S + W + U");
    }
    return {};
}

struct TypeWords
{
    const char *id;
    QString (*name)();
    QString (*measures)(char letter);
};

// A row a type.
const std::array table{
    TypeWords{"j", jName, jMeasures},
    TypeWords{"collinear", collinearName, collinearMeasures},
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

QString measures(const antenna::AntennaType &type, char letter)
{
    const auto *said = wordsOf(type);
    const auto text = said ? said->measures(letter) : QString();
    return text.isEmpty() ? QString(QLatin1Char(letter)) : text;
}

} // namespace words
