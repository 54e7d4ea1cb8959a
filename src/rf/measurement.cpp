// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "rf/measurement.h"

#include <QFileInfo>

namespace rf {

Measurement measurement(const QString &label, const Origin &origin, const OnePort &measured,
                        const std::optional<Line> &through, Calibrated calibrated)
{
    const auto data = through ? takenOut(measured, *through) : measured;
    const auto summary = summarize(data.swr());
    return {label, origin, data, summary, data.zAt(summary.best.mhz), calibrated, measured, through};
}

Measurement Measurement::takenThrough(const std::optional<Line> &line) const
{
    return measurement(label, origin, measured, line, calibrated);
}

Measurement measuredFile(const QString &path, const OnePort &data, const std::optional<Line> &through)
{
    return measurement(QFileInfo(path).fileName(), {Origin::Kind::File, path, {}, {}}, data, through);
}

} // namespace rf
