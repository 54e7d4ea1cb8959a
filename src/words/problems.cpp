// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "words/words.h"

#include "antenna/jfamily.h"
#include "antenna/types.h"
#include "words/antennas.h"

#include <QFileInfo>

#include <cmath>

namespace words {

QString problem(const antenna::Problem &p)
{
    using Kind = antenna::Problem::Kind;
    switch (p.kind) {
    case Kind::BadFrequency:
        return Tolvera::tr("cannot model it: the frequency must be positive");
    case Kind::BadTube:
        return Tolvera::tr("the tube diameter must be a number above 0 (mm)");
    case Kind::TubeTooThick:
        return Tolvera::tr("the tube is too thick: the legs would come closer than a tube's radius, where the model "
                           "means nothing; at most %1 mm at this frequency")
            .arg(QString::number(p.thickestMm, 'f', 1));
    case Kind::BadLengths:
        // Another type's own order, where the problem names the type.
        if (const auto *type = antenna::antennaType(p.detail); type && !shapeOf(*type).isEmpty())
            return Tolvera::tr("cannot model it: the lengths must satisfy %1").arg(shapeOf(*type));
        return Tolvera::tr("cannot model it: the lengths must satisfy 0 < C < B < A and D > 0");
    case Kind::OutOfRange:
        return Tolvera::tr("cannot model it: the model covers %1 to %2 MHz only")
            .arg(QString::number(p.lowestMhz, 'g', 10), QString::number(p.highestMhz, 'g', 10));
    case Kind::Nec2cMissing:
#ifdef Q_OS_WIN
        return Tolvera::tr("nec2c.exe is missing: it belongs beside tolvera.exe; install Tolvera again");
#else
        return Tolvera::tr("nec2c is missing: install the nec2c package (sudo apt-get install nec2c)");
#endif
    case Kind::Nec2cFailed:
        return Tolvera::tr("nec2c failed: %1").arg(p.detail);
    case Kind::Nec2cTimedOut:
        return Tolvera::tr("nec2c ran for more than %1 s and was stopped").arg(p.seconds);
    case Kind::Nec2cGarbled:
        if (p.line <= 0) // no output to point into
            return Tolvera::tr("nec2c's output makes no sense: %1").arg(p.detail);
        return Tolvera::tr("nec2c's output makes no sense: %1 (line %2)").arg(p.detail).arg(p.line);
    case Kind::Cancelled:
        return Tolvera::tr("cancelled");
    case Kind::BadHeight:
        return Tolvera::tr("the height must be above 0 m, above the mast's clamp, and at most %1 m (20 wavelengths) "
                           "at this frequency")
            .arg(QString::number(p.highestM, 'f', 1));
    case Kind::BadMast:
        return Tolvera::tr("the mast must be thicker than 0 mm and at most %1 mm here, or it would touch the coax")
            .arg(QString::number(p.thickestMm, 'f', 1));
    case Kind::BadCoax:
        return Tolvera::tr("the coax must be thicker than 0 mm and at most %1 mm at this frequency")
            .arg(QString::number(p.thickestMm, 'f', 1));
    case Kind::BadChoke:
        return Tolvera::tr("the choke's impedance must be above 0 ohm");
    case Kind::ChokeWithoutCoax:
        return Tolvera::tr("a choke goes on the coax: give the coax too");
    case Kind::ChokeBelowGround:
        return Tolvera::tr("the choke must be on the coax above the ground: less than %1 m below the J")
            .arg(QString::number(p.highestM, 'g', 4));
    case Kind::ChokeOutsideFile:
        return Tolvera::tr("the choke measured in %1 covers %2 to %3 MHz only: measure it across this frequency")
            .arg(QFileInfo(p.detail).fileName(), QString::number(p.lowestMhz, 'g', 10),
                 QString::number(p.highestMhz, 'g', 10));
    case Kind::ChokeNotPassive:
        return Tolvera::tr("the choke measured in %1 has a resistance below 0 ohm at this frequency: calibrate the "
                           "through again and measure the choke again")
            .arg(QFileInfo(p.detail).fileName());
    case Kind::TapAboveStub:
        return Tolvera::tr("cannot model it: the feed tap C must be below the top of the stub B");
    case Kind::WireTooThick:
        return Tolvera::tr("the line's wire is too thick for its spacing: the wires would come closer than a wire's "
                           "radius, where the model means nothing; at most %1 mm")
            .arg(QString::number(p.thickestMm, 'f', 2));
    case Kind::WrongConductor:
        return Tolvera::tr("this antenna is not made of that: a twin-lead J is cut from two-wire line (--line), a J "
                           "is bent from tube (--tube)");
    case Kind::BadLine:
        return Tolvera::tr("the line's wire and spacing must be numbers above 0 (mm), its velocity factor above 0 "
                           "and at most 1");
    case Kind::SidesTooClose:
        return Tolvera::tr("cannot model it: at this frequency its two sides are closer than 1/%1 of a wavelength, "
                           "too close for NEC-2 against the antenna's length; a line spaced wider, or a higher "
                           "frequency")
            .arg(std::lround(1 / antenna::jfamily::closestOfWavelength));
    }
    return {};
}

QString analyserFault(const analyser::Fault &fault)
{
    using Kind = analyser::Fault::Kind;
    QString what;
    switch (fault.kind) {
    case Kind::CannotOpen:
        what = Tolvera::tr("no such port, or it is gone");
        break;
    case Kind::NoPermission:
#ifdef Q_OS_WIN
        what = Tolvera::tr("no permission to open the port");
#else
        what = Tolvera::tr("no permission to open the port: add yourself to the dialout group "
                           "(sudo usermod -aG dialout $USER), then log out and in again");
#endif
        break;
    case Kind::Busy:
        what = Tolvera::tr("another program holds the port: close it (NanoVNA-Saver, a terminal) and try again");
        break;
    case Kind::NotAnalyser:
        what = Tolvera::tr("it answers, but not as a NanoVNA");
        break;
    case Kind::NoAnswer:
        what = Tolvera::tr("the analyser does not answer: is it switched on, and this its port?");
        break;
    case Kind::Garbled:
        what = Tolvera::tr("the analyser sent a value that makes no sense (%1): sweep again").arg(fault.detail.left(60));
        break;
    case Kind::WrongCount:
        what = Tolvera::tr("the analyser sent %1 points, not as many as asked: sweep again").arg(fault.detail);
        break;
    case Kind::Bootloader:
        what = Tolvera::tr("the analyser is in its bootloader: switch it off and on again");
        break;
    case Kind::Unplugged:
        what = Tolvera::tr("the analyser was unplugged during the sweep");
        break;
    case Kind::BadRequest:
        what = Tolvera::tr("the analyser cannot sweep these frequencies (%1)").arg(fault.detail.left(60));
        break;
    case Kind::Cancelled:
        what = Tolvera::tr("cancelled");
        break;
    }
    return Tolvera::tr("%1: ").arg(fault.port) + what;
}

QString antennaTypes()
{
    QStringList ids;
    for (const auto *type : antenna::antennaTypes())
        ids << type->id();
    return Tolvera::tr("the antenna type is one of %1").arg(ids.join(QStringLiteral(", ")));
}

QString asBuiltWanted(const antenna::AntennaType &type)
{
    if (type.id() == QLatin1StringView("j"))
        return Tolvera::tr("four lengths A,B,C,D in mm, all above 0, with C < B < A");
    if (type.id() == QLatin1StringView("collinear"))
        return Tolvera::tr("seven lengths B,C,L,S,W,U,D in mm, all above 0, with C < B, in this order or as B=… pairs");
    QStringList letters;
    for (const char letter : type.letters())
        letters << QString(QLatin1Char(letter));
    if (const auto shape = shapeOf(type); !shape.isEmpty())
        return Tolvera::tr("the lengths %1 in mm, in this order or as %2=… pairs, with %3")
            .arg(letters.join(QLatin1Char(',')), letters.front(), shape);
    return Tolvera::tr("the lengths %1 in mm, all above 0, in this order or as %2=… pairs")
        .arg(letters.join(QLatin1Char(',')), letters.front());
}

QString lineWanted()
{
    QStringList ids;
    for (const auto &kind : antenna::lineKinds())
        ids << QLatin1StringView(kind.id);
    return Tolvera::tr("one of %1, or vf=V,wire=MM,spacing=MM (velocity factor, wire diameter, spacing centre to "
                       "centre)")
        .arg(ids.join(QStringLiteral(", ")));
}

QString lineRefused(const antenna::LineRefusal &refusal)
{
    using Kind = antenna::LineRefusal::Kind;
    switch (refusal.kind) {
    case Kind::Unknown:
        return Tolvera::tr("the line is %1").arg(lineWanted());
    case Kind::VelocityFactor:
        return Tolvera::tr("the velocity factor must be above 0 and at most 1");
    case Kind::Wire:
        return Tolvera::tr("the wire's diameter must be a number above 0 (mm)");
    case Kind::Spacing:
        return Tolvera::tr("the spacing must be a number above 0 (mm)");
    case Kind::WireTooThick:
        return problem(antenna::Problem::tooThick(antenna::Problem::Kind::WireTooThick, refusal.thickestMm));
    }
    return {};
}

QString badLengths(const antenna::AntennaType &type)
{
    if (type.id() == QLatin1StringView("collinear"))
        return Tolvera::tr("cannot model it: the lengths must all be above 0, with C < B, the antenna at most five "
                           "wavelengths tall, and S, W and D at most one");
    // The others in their own order, where they have one.
    auto bad = antenna::Problem::of(antenna::Problem::Kind::BadLengths);
    bad.detail = QString(type.id());
    return problem(bad);
}

QString pointsRange()
{
    return Tolvera::tr("from %1 to %2 points").arg(analyser::leastPoints).arg(analyser::mostPoints);
}

QString lineError(const rf::LineError &e)
{
    using Kind = rf::LineError::Kind;
    switch (e.kind) {
    case Kind::BadLength:
        return Tolvera::tr("the line's length is a number of metres from 0 to 10000");
    case Kind::BadVelocityFactor:
        return Tolvera::tr("the velocity factor must be above 0 and at most 1 (vf=0.66)");
    case Kind::BadLoss:
        return Tolvera::tr("the loss is a number of dB per 100 m from 0 to 1000, at a frequency from 0.01 to 100000 MHz "
                          "(db100=10.5@145)");
    case Kind::BadImpedance:
        return Tolvera::tr("the line's impedance must be above 0 ohm");
    case Kind::UnknownCable: {
        QStringList ids;
        for (const auto &cable : rf::cables())
            ids << cable.id;
        return Tolvera::tr("the cable is one of %1, or your own as vf=…,db100=…@MHz").arg(ids.join(QStringLiteral(", ")));
    }
    case Kind::BadText:
        return Tolvera::tr("a cable and its length in metres, as rg58:15 or vf=0.66,db100=10.5@145:15");
    }
    return {};
}

QString calibrationError(const rf::CalibrationError &e)
{
    using Kind = rf::CalibrationError::Kind;
    switch (e.kind) {
    case Kind::NotAlike:
        return Tolvera::tr("the standards were not swept over the same frequencies and points: sweep them again alike");
    case Kind::Degenerate:
        return Tolvera::tr("two standards read the same (at %1 MHz): was each connected in its turn?")
            .arg(decimals(e.mhz, 3));
    case Kind::OtherSweep:
        return Tolvera::tr("the analyser is calibrated for other frequencies or points than this sweep: calibrate it "
                           "again for this sweep (short, open, load)");
    case Kind::OtherAnalyser:
        return Tolvera::tr("the calibration is another analyser's (%1): calibrate this one").arg(e.detail);
    case Kind::NotOne:
        return Tolvera::tr("the calibration file is no calibration (%1): calibrate again").arg(e.detail);
    }
    return {};
}

QString standardName(rf::Standard standard)
{
    switch (standard) {
    case rf::Standard::Short:
        return Tolvera::tr("short");
    case rf::Standard::Open:
        return Tolvera::tr("open");
    case rf::Standard::Load:
        return Tolvera::tr("50-ohm load");
    }
    return {};
}

QString standardKept(const QString &standard, const QStringList &wanted)
{
    return Tolvera::tr("%1 swept and kept; still to sweep: %2").arg(standard, wanted.join(Tolvera::tr(", ")));
}

QString calibrationMade(const QString &model, double fromMhz, double toMhz, int points)
{
    return Tolvera::tr("calibrated: %1 from %2 to %3 MHz, %4 points; its sweeps there are corrected from now on")
        .arg(model, decimals(fromMhz, 3), decimals(toMhz, 3))
        .arg(points);
}

QString calibratedByItself(const QString &model)
{
    return Tolvera::tr("%1 calibrates itself: calibrate it on the analyser, not here").arg(model);
}

QString calibratedHere() { return Tolvera::tr("calibrated here (short, open, load)"); }

QString takenOut(const rf::Line &line, double mhz)
{
    const QString what = line.name.isEmpty() ? Tolvera::tr("your line") : line.name;
    return Tolvera::tr("through %1 m of %2 (velocity factor %3, %4 dB one way at %5 MHz): shown at the antenna's feed")
        .arg(QString::number(line.metres, 'g', 6), what, QString::number(line.velocityFactor, 'g', 3),
             decimals(line.lossDb(mhz), 1), decimals(mhz, 3));
}

QString asMeasured() { return Tolvera::tr("as measured at the analyser, the line left in"); }

QString uncalibrated() { return Tolvera::tr("raw ratios from a V2, not a calibrated measurement: read them with care"); }

QString seriesThroughError(const rf::SeriesThroughError &e, const QString &file)
{
    using Kind = rf::SeriesThroughError::Kind;
    const QString name = QFileInfo(file).fileName();
    switch (e.kind) {
    case Kind::Touchstone:
        break;
    case Kind::OnePort:
        return Tolvera::tr("%1: no S21 in it: a choke is measured through both ports (.s2p), in series between them")
            .arg(name);
    case Kind::ReferencesDiffer:
        return Tolvera::tr("%1: its ports have references of their own: the choke's impedance needs one reference at "
                           "both")
            .arg(name);
    case Kind::ZeroS21:
        return Tolvera::tr("%1: S21 is 0 at %2 MHz, nothing came through: is the choke in the fixture?")
            .arg(name, QString::number(e.mhz, 'g', 10));
    }
    return touchstoneError(e.touchstone, file);
}

QString touchstoneError(const rf::TouchstoneError &e, const QString &file)
{
    using Kind = rf::TouchstoneError::Kind;
    const QString name = QFileInfo(file).fileName();
    const QString where = e.line > 0 ? Tolvera::tr("%1, line %2: ").arg(name).arg(e.line) : Tolvera::tr("%1: ").arg(name);
    QString what;
    switch (e.kind) {
    case Kind::Unreadable:
        what = Tolvera::tr("cannot be opened (%1)").arg(e.detail);
        break;
    case Kind::TooLarge:
        what = Tolvera::tr("too large (%1 MB) for an analyser's sweep").arg(e.detail);
        break;
    case Kind::NotText:
        what = Tolvera::tr("not a text file");
        break;
    case Kind::LineTooLong:
        what = Tolvera::tr("the line is too long");
        break;
    case Kind::NoOptionLine:
        what = Tolvera::tr("no option line (such as # MHz S RI R 50)");
        break;
    case Kind::BadOptionLine:
        what = Tolvera::tr("the option line is wrong: %1").arg(e.detail);
        break;
    case Kind::UnknownUnit:
        what = Tolvera::tr("Touchstone has no frequency unit %1").arg(e.detail);
        break;
    case Kind::NotS:
        what = Tolvera::tr("only S, Y and Z parameters are read, not %1").arg(e.detail);
        break;
    case Kind::NotANumber:
        what = Tolvera::tr("\"%1\" is not a number").arg(e.detail);
        break;
    case Kind::WrongCount:
        what = Tolvera::tr("%1 values, not a frequency and whole pairs").arg(e.detail);
        break;
    case Kind::NotRising:
        what = Tolvera::tr("frequency %1 does not rise (it repeats or goes back)").arg(e.detail);
        break;
    case Kind::NoData:
        what = Tolvera::tr("no data");
        break;
    case Kind::TooManyPorts:
        what = Tolvera::tr("only .s1p and .s2p files are read");
        break;
    case Kind::BadVersion:
        what = Tolvera::tr("Touchstone version %1 is not read: only version 1 and 2.0").arg(e.detail);
        break;
    case Kind::BadKeyword:
        what = Tolvera::tr("the keyword %1 is wrong or out of place here").arg(e.detail);
        break;
    case Kind::WrongFrequencyCount:
        what = Tolvera::tr("%1 frequencies, not as many as [Number of Frequencies] says").arg(e.detail);
        break;
    }
    return where + what;
}

} // namespace words
