// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "rf/measurement.h"
#include "rf/oneport.h"

#include <QByteArray>
#include <QString>

#include <complex>
#include <optional>
#include <variant>
#include <vector>

namespace rf {

// What stands between an analyser's raw ratio and the reflection where the
// standards were connected, at one frequency: directivity e00, source
// match e11 and reflection tracking e10·e01. The raw M of a reflection Γ
// is e00 + e10e01·Γ / (1 − e11·Γ).
struct ErrorTerms
{
    std::complex<double> directivity, sourceMatch, tracking;

    // The raw ratio of a reflection, and the reflection of a raw ratio.
    std::complex<double> raw(std::complex<double> gamma) const;
    std::complex<double> corrected(std::complex<double> raw) const;

    // From the raw ratios of an ideal short (Γ = −1), open (+1) and load (0).
    static ErrorTerms ofStandards(std::complex<double> shortRaw, std::complex<double> openRaw,
                                  std::complex<double> loadRaw);
};

// Why a calibration cannot be made, read or used.
struct CalibrationError
{
    enum class Kind {
        NotAlike,     // the standards were not swept at the same frequencies
        Degenerate,   // two standards read the same: nothing was connected, or the same twice
        OtherSweep,   // a sweep at other frequencies or points than calibrated: calibrate again
        OtherAnalyser,// a calibration of another model
        NotOne,       // a file that is no calibration; detail: what is wrong
    };
    Kind kind;
    QString detail;
    double mhz = 0; // Degenerate: where the two read the same
};

// A one-port calibration of one analyser model over one sweep: its error
// terms at each frequency of that sweep, and nowhere else (no
// extrapolation, no other grid).
struct Calibration
{
    QString model; // the analyser, as it names itself
    std::vector<double> mhz;
    std::vector<ErrorTerms> terms;

    // From three sweeps at the same frequencies: a short, an open, a load.
    static std::variant<Calibration, CalibrationError> ofStandards(const QString &model, const OnePort &shortSweep,
                                                                   const OnePort &openSweep, const OnePort &loadSweep);

    // Whether a sweep of these points from fromMhz to toMhz is the one calibrated.
    bool covers(double fromMhz, double toMhz, int points) const;

    // A raw sweep corrected, against 50 ohms; refused where its frequencies
    // are not the calibrated ones.
    std::variant<OnePort, CalibrationError> correct(const OnePort &raw) const;

    // Kept as a file, and read back; a file of another model or no
    // calibration at all is refused.
    QByteArray file() const;
    static std::variant<Calibration, CalibrationError> read(const QByteArray &file, const QString &model);
};

// The file a calibration of this model and sweep is kept in, within the
// user's data folder: one a model and a range.
QString calibrationName(const QString &model, double fromMhz, double toMhz, int points);

// The standards a calibration is made from.
enum class Standard { Short, Open, Load };

// Where an analyser's calibrations are kept, one file a model and sweep,
// used again next time and replaced by a new one; and the standards swept
// so far for one still to make (the command line sweeps one at a time).
class CalibrationStore
{
public:
    // The user's data folder.
    CalibrationStore();
    explicit CalibrationStore(QString folder) : dir(std::move(folder)) {}

    // The calibration of this model for exactly this sweep; a file there
    // that is no calibration or another's is refused.
    std::variant<std::optional<Calibration>, CalibrationError> find(const QString &model, double fromMhz, double toMhz,
                                                                     int points) const;
    // Whether the model was calibrated for any sweep at all.
    bool knows(const QString &model) const;
    // Kept, over one of the same sweep; false where it could not be written.
    bool keep(const Calibration &calibration) const;

    // A standard swept for a calibration of this model and sweep; once all
    // three are in, the calibration is made, kept, and the standards let go.
    // What came of it: the standards still wanted, or the calibration.
    struct Progress
    {
        std::vector<Standard> wanted;
        std::optional<Calibration> made;
        std::optional<CalibrationError> error;
    };
    Progress add(const QString &model, Standard standard, const OnePort &raw) const;

    const QString &folder() const { return dir; }

private:
    QString dir;
};

// What a sweep is once its calibration has been seen to: a calibrated
// analyser's as it came; a raw one's corrected where this program has its
// calibration for that sweep, refused where it has one only for others (a
// sweep to calibrate again for), raw where it has none.
struct Corrected
{
    OnePort sweep;
    Calibrated calibrated;
};
std::variant<Corrected, CalibrationError> corrected(const CalibrationStore &store, const QString &model,
                                                    bool calibratedByAnalyser, const OnePort &sweep);

} // namespace rf
