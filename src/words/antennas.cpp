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

QString slimJimName() { return Tolvera::tr("Slim Jim (folded J of tube or two-wire line)"); }

QString slimJimMeasures(char letter)
{
    switch (letter) {
    case 'A':
        return Tolvera::tr("overall height, from the bottom short to the top bar");
    case 'B':
        return Tolvera::tr("the gapped side's lower part, from the bottom short to the gap");
    case 'G':
        return Tolvera::tr("the gap in that side");
    case 'C':
        return Tolvera::tr("height of the feed tap above the bottom short, where the coax attaches");
    case 'D':
        return Tolvera::tr("spacing between the two sides, centre to centre");
    case 'E':
        return Tolvera::tr("a tube's whole length, 2A + 2D - G; a line's, A + %1 mm at each end to join")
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
        return Tolvera::tr("the stub, from the bottom short to the other wire's end or notch");
    case 'N':
        return Tolvera::tr("the notch in the other wire above B; 0: it ends at B, more: it goes on, unconnected");
    case 'C':
        return Tolvera::tr("height of the feed tap above the bottom short, where the coax attaches");
    case 'D':
        return Tolvera::tr("spacing of the line's wires, centre to centre");
    case 'E':
        return Tolvera::tr("the line's whole length, A + %1 mm to join the short").arg(calc::allowance);
    }
    return {};
}

QString twinLeadShape() { return Tolvera::tr("0 < C < B, B + N < A, N >= 0 and D > 0"); }

QString slimJimTitle() { return Tolvera::tr("Slim Jim"); }
QString slimJimTotal() { return Tolvera::tr(" (whole length of tube or line)"); }
QString twinLeadTitle() { return Tolvera::tr("Twin-lead J"); }
QString twinLeadTotal() { return Tolvera::tr(" (whole length of line)"); }

struct TypeWords
{
    const char *id;
    QString (*name)();
    QString (*measures)(char letter);
    // Where the J says its own: the order its lengths keep, its short name
    // for a title, and what its total is, beside the total's value.
    QString (*shape)();
    QString (*title)();
    QString (*total)();
};

// A row a type.
const std::array table{
    TypeWords{"j", jName, jMeasures, nullptr, nullptr, nullptr},
    TypeWords{"collinear", collinearName, collinearMeasures, nullptr, nullptr, nullptr},
    TypeWords{"slimjim", slimJimName, slimJimMeasures, slimJimShape, slimJimTitle, slimJimTotal},
    TypeWords{"twinlead", twinLeadName, twinLeadMeasures, twinLeadShape, twinLeadTitle, twinLeadTotal},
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

QString titleOf(const antenna::AntennaType &type)
{
    const auto *said = wordsOf(type);
    return said && said->title ? said->title() : QString();
}

QString totalOf(const antenna::AntennaType &type)
{
    const auto *said = wordsOf(type);
    return said && said->total ? said->total() : QString();
}

QString measures(const antenna::AntennaType &type, char letter)
{
    const auto *said = wordsOf(type);
    const auto text = said ? said->measures(letter) : QString();
    return text.isEmpty() ? QString(QLatin1Char(letter)) : text;
}

} // namespace words
