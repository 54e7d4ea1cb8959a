// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "words/windows.h"

#include "antenna/jpole.h"
#include "words/words.h"

#include <QStringList>

namespace words {

// Builds MainWindowTexts by position: the fifteen strings fill the struct's fifteen fields in
// declaration order, so a field added, removed or reordered in the header must be matched here.
// All are QString, so a mismatch still compiles and only shows up as the wrong text in the wrong
// place.
MainWindowTexts mainWindow()
{
    // cannotSave ends in a newline, so whatever is appended after it starts on its own line.
    return {
        Tolvera::tr("J antenna: a low radiation angle and some gain, twice the efficiency of a quarter-wave "
                    "ground plane; the upper part radiates, the lower part matches; tuned, it is a pure 50-ohm "
                    "resistance."),
        Tolvera::tr("frequency MHz"),
        Tolvera::tr("transmit frequency, in MHz"),
        Tolvera::tr("J antenna dimension diagram"),
        Tolvera::tr("A J antenna bent from one tube: the long element on the right, the short (matching) element "
                    "on the left, joined at the bottom by a U bend; a 50-ohm coax enters from below, its two "
                    "conductors attached to the two elements a little above the bend. Arrows mark the dimensions "
                    "A, B, C and D."),
        Tolvera::tr("calculate"),
        Tolvera::tr("Print the cut sheet…"),
        Tolvera::tr("Save the cut sheet…"),
        Tolvera::tr("Performance prediction…"),
        Tolvera::tr("No results yet: press \"calculate\" first"),
        Tolvera::tr("Print the cut sheet"),
        Tolvera::tr("Cannot print the cut sheet"),
        Tolvera::tr("Save the cut sheet"),
        Tolvera::tr("Cannot save the cut sheet:\n"),
        Tolvera::tr("OK"),
    };
}

// Fills the twenty PredictionWindowTexts fields in declaration order. The filters use Qt's
// file-dialog form, with entries split by ";;". The " mm" keeps a leading space so the unit stays
// apart from the number it follows.
PredictionWindowTexts predictionWindow()
{
    // "&" marks the keyboard mnemonic. "Export… (&A)" puts the mnemonic letter in brackets after
    // the caption, so it works even when the word has no A.
    return {
        Tolvera::tr("Performance prediction - Tolvera"),
        Tolvera::tr("Simulates the antenna as calculated with NEC-2 and gives its lengths corrected for the tube"),
        Tolvera::tr("&Tube outside diameter:"),
        Tolvera::tr("tube outside diameter mm"),
        Tolvera::tr("tube outside diameter"),
        Tolvera::tr(" mm"),
        Tolvera::tr("progress"),
        Tolvera::tr("Import &measured…"),
        Tolvera::tr("import measured"),
        Tolvera::tr("Import a measured sweep"),
        Tolvera::tr("Touchstone (*.s1p *.s2p);;All files (*)"),
        Tolvera::tr("Cannot read the measured file"),
        Tolvera::tr("No results yet: press \"calculate\" in the main window first"),
        Tolvera::tr("Antenna t&ype:"),
        Tolvera::tr("antenna type"),
        Tolvera::tr("Export… (&A)"),
        Tolvera::tr("export the prediction"),
        Tolvera::tr("Export the prediction"),
        Tolvera::tr("Touchstone, as calculated and corrected (*.s1p);;NEC-2 deck of the model (*.nec)"),
        Tolvera::tr("Cannot export the prediction"),
    };
}

// Nine strings for the nine ConductorTexts fields, in order. "wire " and "spacing " end in a space
// because they are prefixes set before a value.
ConductorTexts conductor()
{
    return {
        Tolvera::tr("&Built of:"),
        Tolvera::tr("built of"),
        Tolvera::tr("Tube"),
        Tolvera::tr("Own two-wire line"),
        Tolvera::tr("line velocity factor"),
        Tolvera::tr("wire "),
        Tolvera::tr("wire diameter mm"),
        Tolvera::tr("spacing "),
        Tolvera::tr("line spacing centre to centre mm"),
    };
}

// Maps the three known line ids to readable names. Comparison is exact and case-sensitive. Any
// other id comes back unchanged as its own text: "ladder600" gives "600-ohm ladder line", but
// "Ladder600" or a new id comes back as typed.
QString lineName(QStringView id)
{
    if (id == u"ribbon300")
        return Tolvera::tr("300-ohm ribbon");
    if (id == u"window450")
        return Tolvera::tr("450-ohm window line");
    if (id == u"ladder600")
        return Tolvera::tr("600-ohm ladder line");
    return id.toString();
}

// The list separator goes through tr as well. An empty list gives "exported: " with nothing after
// it.
QString exported(const QStringList &files) { return Tolvera::tr("exported: %1").arg(files.join(Tolvera::tr(", "))); }

QString simulating(const QString &frequency) { return Tolvera::tr("Simulating %1 MHz with nec2c…").arg(frequency); }

QString predicted(const QString &frequency, const QString &tube)
{
    // The two-string arg fills %1 and %2 in one pass, so a "%" inside the frequency text is not
    // substituted again.
    return Tolvera::tr("Prediction done: %1 MHz, tube %2 mm").arg(frequency, tube);
}

QString predictedOnLine(const QString &frequency, double velocityFactor)
{
    // The velocity factor is always written in fixed notation with three decimals: 0.8 becomes
    // "0.800" and 0.6667 becomes "0.667".
    return Tolvera::tr("Prediction done: %1 MHz, two-wire line of velocity factor %2")
        .arg(frequency, QString::number(velocityFactor, 'f', 3));
}

QString elevationDescribed(const QString &gain, const QString &elevation)
{
    // The caption leads, then the gain and elevation sentences as given, joined by joined().
    return joined({Tolvera::tr("elevation pattern in the plane of the J"), gain, elevation});
}

QString imported(const QString &lowest, const QString &cut) { return joined({Tolvera::tr("imported"), lowest, cut}); }

// The separator is itself translatable. One sentence comes back unchanged; an empty list gives an
// empty string. elevationDescribed, imported, sweptSaid, keptSaid and the screen-reader result
// texts all go through here.
QString joined(const QStringList &sentences) { return sentences.join(Tolvera::tr(", ")); }

// Twenty-five strings for the twenty-five InstallationTexts fields, in declaration order. " m", "
// mm" and " ohm" carry a leading space for the same reason as the other unit suffixes.
InstallationTexts installation()
{
    return {
        Tolvera::tr("Installation"),
        Tolvera::tr("&Ground:"),
        Tolvera::tr("ground"),
        Tolvera::tr("&Height above ground:"),
        Tolvera::tr("height of the J's bottom above the ground m"),
        Tolvera::tr("Lengt&h below the J:"),
        Tolvera::tr("length of mast and coax below the J m"),
        Tolvera::tr(" m"),
        Tolvera::tr(" mm"),
        Tolvera::tr(" ohm"),
        Tolvera::tr("Metal ma&st"),
        Tolvera::tr("mast outside diameter mm"),
        Tolvera::tr("Coa&x"),
        Tolvera::tr("coax outside diameter mm"),
        Tolvera::tr("Chok&e"),
        Tolvera::tr("choke impedance ohm"),
        Tolvera::tr("Be&low the J:"),
        Tolvera::tr("choke below the J's bottom m"),
        Tolvera::tr("Lengths as built (mm):"),
        Tolvera::tr("As the &formula"),
        Tolvera::tr("lengths as built back to the formula's"),
        Tolvera::tr("…(&D)"),
        Tolvera::tr("the choke measured: S21 in series through a fixture, a two-port file"),
        Tolvera::tr("The choke measured through a fixture"),
        Tolvera::tr("Two-port Touchstone (*.s2p);;All files (*)"),
    };
}

// QLatin1Char makes arg insert one character rather than a number, so 'A' gives "as built A mm".
// The letter must be a Latin-1 character.
QString builtSpoken(char letter) { return Tolvera::tr("as built %1 mm").arg(QLatin1Char(letter)); }

// Forty-six strings for the forty-six AnalyserTexts fields, in declaration order. The grouping
// comments in the header show where the connect, keep and cable dialogs' texts begin.
AnalyserTexts analyserPanel()
{
    return {
        Tolvera::tr("Analyser"),
        Tolvera::tr("Co&nnect analyser…"),
        Tolvera::tr("connect analyser"),
        Tolvera::tr("Not connected"),
        Tolvera::tr("Span:"),
        Tolvera::tr("sweep span plus or minus percent"),
        Tolvera::tr("Points:"),
        Tolvera::tr("sweep points"),
        Tolvera::tr(" points"),
        Tolvera::tr("S&weep"),
        Tolvera::tr("sweep"),
        Tolvera::tr("Contin&uous"),
        Tolvera::tr("continuous sweep"),
        Tolvera::tr("K&eep this sweep…"),
        Tolvera::tr("keep this sweep"),
        Tolvera::tr("Sa&ve trim log…"),
        Tolvera::tr("save trim log"),
        Tolvera::tr("&Open trim log…"),
        Tolvera::tr("open trim log"),
        Tolvera::tr("Connect analyser"),
        Tolvera::tr("analysers found"),
        Tolvera::tr("Looking for analysers…"),
        Tolvera::tr("port"),
        Tolvera::tr("Or type the &port:"),
        Tolvera::tr("Connect"),
        Tolvera::tr("Cancel"),
        Tolvera::tr("No analyser found: type the port"),
        Tolvera::tr("Keep this sweep"),
        Tolvera::tr("Keep"),
        Tolvera::tr("No&te:"),
        Tolvera::tr("note"),
        Tolvera::tr("Analyser fault"),
        Tolvera::tr("Cal&ibrate…"),
        Tolvera::tr("calibrate the analyser"),
        Tolvera::tr("Calibrate the analyser"),
        Tolvera::tr("Close"),
        Tolvera::tr("&Cable:"),
        Tolvera::tr("cable between analyser and antenna"),
        Tolvera::tr("none"),
        Tolvera::tr("your own"),
        Tolvera::tr("cable length m"),
        Tolvera::tr("velocity factor"),
        Tolvera::tr(" dB/100 m"),
        Tolvera::tr("loss dB per 100 m at the frequency"),
        Tolvera::tr("Show as measured at the analyse&r"),
        Tolvera::tr("show as measured at the analyser"),
    };
}

// The range goes in through one two-string arg, whose values are formatted by decimals to 3
// places. The int goes in through a separate arg, which replaces the lowest marker still left, %3.
// Merging them into one call would need the count as a string.
QString calibrateHow(double fromMhz, double toMhz, int points)
{
    return Tolvera::tr("Connect each standard where the antenna will be connected (the end of the cable), one after "
                       "another, and sweep it: %1 to %2 MHz, %3 points, as the sweeps to come.")
        .arg(decimals(fromMhz, 3), decimals(toMhz, 3))
        .arg(points);
}

// Each case's "&" makes S, O or L the button's mnemonic.
QString sweepStandard(rf::Standard standard)
{
    switch (standard) {
    case rf::Standard::Short:
        return Tolvera::tr("Sweep the &short");
    case rf::Standard::Open:
        return Tolvera::tr("Sweep the &open");
    case rf::Standard::Load:
        return Tolvera::tr("Sweep the &load");
    }
    // Reached only for a value outside the three enumerators, and gives an empty string.
    return {};
}

// The model, version and port always form the head of the text. For model "M", version "1", port
// "P": ByProgram gives "M 1, P; calibrated", No appends the text of uncalibrated(), and ByAnalyser
// leaves "M 1, P" alone.
QString connectedTo(const QString &model, const QString &version, const QString &port, rf::Calibrated calibrated)
{
    const auto said = Tolvera::tr("%1 %2, %3").arg(model, version, port);
    switch (calibrated) {
    case rf::Calibrated::ByAnalyser:
        break;
    case rf::Calibrated::ByProgram:
        return Tolvera::tr("%1; %2").arg(said, Tolvera::tr("calibrated"));
    case rf::Calibrated::No:
        return Tolvera::tr("%1; %2").arg(said, uncalibrated());
    }
    // Reached by ByAnalyser through its break, and by any value outside the enumerators.
    return said;
}

QString connecting(const QString &port) { return Tolvera::tr("Connecting %1…").arg(port); }

QString announcedConnected(const QString &model) { return Tolvera::tr("connected %1").arg(model); }

QString foundAnalysers(int count) { return Tolvera::tr("Found %1 analysers:").arg(count); }

QString liveLabel(const QString &model) { return Tolvera::tr("live %1").arg(model); }

QString sweptSaid(const QString &lowest, const QString &cut) { return joined({Tolvera::tr("sweep done"), lowest, cut}); }

// The date is inserted as passed; no formatting is done here.
QString trimLogFolder(const QString &date) { return Tolvera::tr("trim-log-%1").arg(date); }

QString cutSince(char letter, bool beforeAny, bool leading)
{
    // Wrapping the char lets both %1 markers, the visible letter and its "&" mnemonic, receive the
    // same letter: 'B' not leading gives "B cut (&B):".
    const QLatin1Char l(letter);
    if (!leading) // the first line says since when for them all
        return Tolvera::tr("%1 cut (&%1):").arg(l);
    // beforeAny counts only for the leading box: it picks "before the start" when no sweep has
    // been kept yet and "since the last" otherwise.
    return beforeAny ? Tolvera::tr("%1 cut before the start (&%1):").arg(l) : Tolvera::tr("%1 cut since the last (&%1):").arg(l);
}

QString tapMoved(bool beforeAny)
{
    // The mnemonic T stays the same in both wordings, so the shortcut does not change once a sweep
    // is kept.
    return beforeAny ? Tolvera::tr("Feed tap moved up before the start, mm (negative: down) (&T):")
                     : Tolvera::tr("Feed tap moved up since the last, mm (negative: down) (&T):");
}

QString tapMovedSpoken() { return Tolvera::tr("feed tap moved up since the last mm"); }

// The position goes through decimals with 1 place. A negative mm is shown as it is, so a move
// below the bend reads as a negative height above it.
QString tapOffTheAntenna(double mm)
{
    return Tolvera::tr("Not kept: that would put the feed tap %1 mm above the bend, off the antenna (it must stay "
                       "above the bend and below the short element's top). Check the move and the lengths as built.")
        .arg(decimals(mm, 1));
}

QString cutSinceSpoken(char letter) { return Tolvera::tr("%1 cut since the last mm").arg(QLatin1Char(letter)); }

// The number is shown as given, with no offset added: 1 gives "sweep 1".
QString keptLabel(std::size_t number) { return Tolvera::tr("sweep %1").arg(number); }

QString keptSaid(const QString &line) { return joined({Tolvera::tr("kept"), line}); }

// File and detail go on separate lines below the heading.
QString cannotSaveLog(const QString &file, const QString &detail)
{
    return Tolvera::tr("Cannot save the trim log:\n%1\n%2").arg(file, detail);
}

QString cannotOpenLog(const QString &file) { return Tolvera::tr("Cannot open the trim log:\n%1").arg(file); }

// Twenty-three strings for the twenty-three PlotTexts fields, in order. ", where it stands" starts
// with a comma because it is meant to follow another label.
PlotTexts plots()
{
    return {
        Tolvera::tr("SWR curve"),
        Tolvera::tr("as the formula"),
        Tolvera::tr("as built"),
        Tolvera::tr(", where it stands"),
        Tolvera::tr("corrected for the tube"),
        Tolvera::tr("corrected for the line"),
        Tolvera::tr("the same antenna in free space"),
        Tolvera::tr("measured"),
        Tolvera::tr("elevation pattern"),
        Tolvera::tr("Elevation pattern (in the plane of the J)"),
        Tolvera::tr("Elevation pattern (in the plane of the J, above the ground)"),
        Tolvera::tr("current on the coax's shield and the mast"),
        Tolvera::tr("coax shield"),
        Tolvera::tr("mast"),
        Tolvera::tr("below the J's bottom (m)"),
        Tolvera::tr("choke"),
        Tolvera::tr("dimension diagram"),
        Tolvera::tr("Smith chart"),
        Tolvera::tr("R and X in ohm, 50 ohm at the centre"),
        Tolvera::tr("S&mith chart"),
        Tolvera::tr("Smith chart instead of the SWR curve"),
        Tolvera::tr("Smith chart shown"),
        Tolvera::tr("SWR curve shown"),
    };
}

// The peak is rounded to one decimal in fixed notation: 2.74 gives "0 dB = 2.7 dBi, rings 10 dB
// apart".
QString elevationScale(double peakDbi)
{
    return Tolvera::tr("0 dB = %1 dBi, rings 10 dB apart").arg(QString::number(peakDbi, 'f', 1));
}

QString measuredCurve(const QString &label) { return Tolvera::tr("measured %1").arg(label); }

QString smithPoint(const QString &curve, double mhz, std::complex<double> z, double swr)
{
    // The frequency goes through decimals with 3 places. Impedance and SWR are formatted by
    // impedance() and swrText(), and all four are filled in one pass.
    return Tolvera::tr("%1: %2 MHz, %3 ohm, SWR %4").arg(curve, decimals(mhz, 3), impedance(z), swrText(swr));
}

// Seven strings for the seven CutSheetTexts fields. totalNote's default starts with a space so it
// can stand after a value.
CutSheetTexts cutSheet()
{
    return {
        Tolvera::tr("Performance prediction: "),
        Tolvera::tr("Measured SWR"),
        Tolvera::tr("Trim log:"),
        Tolvera::tr("Dimension"),
        Tolvera::tr("Length (mm)"),
        Tolvera::tr("What it measures"),
        Tolvera::tr(" (total tube length)"),
    };
}

QString cutSheetTitle(const antenna::AntennaType &type, const QString &frequency)
{
    // An empty title from titleOf falls back to the J antenna heading. Two spaces separate the
    // title from the frequency.
    if (const auto title = titleOf(type); !title.isEmpty())
        return Tolvera::tr("%1  %2 MHz").arg(title, frequency);
    return Tolvera::tr("J antenna  %1 MHz").arg(frequency);
}

// Only spaces are replaced by hyphens. The copy is needed because title is const. A title "Slim J"
// at "145" gives "Slim-J-145MHz.pdf".
QString cutSheetFile(const antenna::AntennaType &type, const QString &frequency)
{
    if (const auto title = titleOf(type); !title.isEmpty())
        return Tolvera::tr("%1-%2MHz.pdf").arg(QString(title).replace(u' ', u'-'), frequency);
    return Tolvera::tr("J-antenna-%1MHz.pdf").arg(frequency);
}

QString totalNote(const antenna::AntennaType &type)
{
    // An empty note from totalOf falls back to the cut sheet's default " (total tube length)".
    // Building it calls cutSheet() and creates all seven texts to use one.
    const auto note = totalOf(type);
    return note.isEmpty() ? cutSheet().totalNote : note;
}

// No arithmetic is done here: e must already be a + b + 20. "1000", "300" and "1320" give "E = A +
// B + 20 = 1000 + 300 + 20 = 1320 mm".
QString totalWorked(const QString &a, const QString &b, const QString &e)
{
    return Tolvera::tr("E = A + B + 20 = %1 + %2 + 20 = %3 mm").arg(a, b, e);
}

QString lengthOf(const QString &value) { return Tolvera::tr("%1 mm").arg(value); }

QString resultName(const calc::Result &result)
{
    const QLatin1Char letter(result.letter);
    // With feetMHz set the name is the letter and unit, as in "A mm"; otherwise the letter is
    // followed by "total length mm".
    return result.feetMHz ? Tolvera::tr("%1 mm").arg(letter) : Tolvera::tr("%1 total length mm").arg(letter);
}

QString resultDescription(const calc::Result &result)
{
    // The description always comes from antenna::jType(), whatever type is chosen, and leads with
    // the letter itself.
    return joined({QString(QLatin1Char(result.letter)), measures(antenna::jType(), result.letter)});
}

// Follows the order of calc::results. Each value is taken from texts at calc::indexOf(letter), so
// texts needs an entry at every index that produces.
QString spokenResults(const calc::ResultTexts &texts)
{
    QStringList said;
    for (const auto &result : calc::results) {
        const auto &value = texts[calc::indexOf(result.letter)];
        // Results without feetMHz are spoken as "total length …" with no letter; the others as
        // letter, value and "mm".
        said << (result.feetMHz ? Tolvera::tr("%1 %2 mm").arg(QLatin1Char(result.letter)).arg(value)
                                : Tolvera::tr("total length %1 mm").arg(value));
    }
    return joined(said);
}

} // namespace words
