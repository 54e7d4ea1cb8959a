// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "rf/measurement.h"

#include <QFileInfo>

namespace rf {

Measurement measurement(const QString &label, const Origin &origin, const OnePort &data)
{
    const auto summary = summarize(data.swr());
    return {label, origin, data, summary, data.zAt(summary.best.mhz)};
}

Measurement measuredFile(const QString &path, const OnePort &data)
{
    return measurement(QFileInfo(path).fileName(), {Origin::Kind::File, path, {}, {}}, data);
}

} // namespace rf
