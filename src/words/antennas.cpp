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

struct TypeWords
{
    const char *id;
    QString (*name)();
    QString (*measures)(char letter);
};

// A row a type.
const std::array table{
    TypeWords{"j", jName, jMeasures},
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
