// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "runtime/message.h"

#include <QCoreApplication>

namespace rt {

// The runtime's report is the same text in every language the program
// speaks: its source is the Chinese the user reads, carried by the
// translation like every other sentence.

Message errorReport(const RuntimeError &error)
{
    return {QCoreApplication::translate("Window", "运行时错误 '%1':\n\n%2").arg(error.number).arg(error.description),
            MessageIcon::Critical, QStringLiteral("Tolvera")};
}

} // namespace rt
