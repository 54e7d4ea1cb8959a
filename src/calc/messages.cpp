// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "calc/messages.h"

#include <QCoreApplication>

namespace calc {

namespace {

// The window's messages are their own text, in every language the program
// speaks: the source is the Chinese the user reads, carried by the
// translation like every other sentence.
QString said(const char *text) { return QCoreApplication::translate("Window", text); }

} // namespace

rt::Message inputError()
{
    return {said(QT_TRANSLATE_NOOP("Window", "输入错误!请检查...")), rt::MessageIcon::Critical,
            said(QT_TRANSLATE_NOOP("Window", "出错啦..."))};
}

rt::Message missingFrequency()
{
    return {said(QT_TRANSLATE_NOOP("Window", "无法计算,请输入发射频率...")), rt::MessageIcon::Exclamation,
            said(QT_TRANSLATE_NOOP("Window", "缺少数据..."))};
}

} // namespace calc
