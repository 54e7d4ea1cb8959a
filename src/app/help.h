// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// How the program is called, a line a way, in the language the program speaks.
QString usageText();

// What --help says: the usage, then what each way and option does.
QString helpText();
