// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "rf/seriesthrough.h"

#include "rf/between.h"

namespace rf {

std::complex<double> seriesImpedance(std::complex<double> s21, double z0) { return 2 * z0 * (1.0 - s21) / s21; }

std::complex<double> SeriesThrough::s21At(double mhz) const
{
    return between(s21, mhz, [](const PortPoint &a, const PortPoint &b, double t) { return a.value + t * (b.value - a.value); });
}

std::variant<SeriesThrough, SeriesThroughError> seriesThrough(const TouchstoneFile &file)
{
    using Kind = SeriesThroughError::Kind;
    if (file.ports != 2 || file.transmission.empty())
        return SeriesThroughError{Kind::OnePort};
    // Both ports against one reference, or the formula does not hold.
    if (file.z0Port2 != file.reflection.z0)
        return SeriesThroughError{Kind::ReferencesDiffer};
    for (const auto &p : file.transmission) {
        if (p.value == 0.0)
            return SeriesThroughError{Kind::ZeroS21, {TouchstoneError::Kind::NoData, 0, {}}, p.mhz};
    }
    return SeriesThrough{file.reflection.z0, file.transmission};
}

std::variant<SeriesThrough, SeriesThroughError> readSeriesThrough(const QString &fileName)
{
    const auto read = readTouchstone(fileName);
    if (const auto *error = std::get_if<TouchstoneError>(&read))
        return SeriesThroughError{SeriesThroughError::Kind::Touchstone, *error};
    return seriesThrough(std::get<TouchstoneFile>(read));
}

} // namespace rf
