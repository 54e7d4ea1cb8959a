// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// The cut sheet: when there is one, what it takes from the windows, and
// what it prints.

#include "uitest.h"

#include "runtime/format.h"
#include "ui/cutsheet.h"

#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

using namespace uitest;

class TestCutSheet : public QObject, public FormFixture
{
    Q_OBJECT

private slots:
    void init() { openForm(); }
    void cleanup() { closeForm(); }

    void cutSheet_data();
    void cutSheet();
    void predictionOnTheCutSheet();
};

void TestCutSheet::cutSheet_data()
{
    QTest::addColumn<QStringList>("calculated"); // frequencies, each followed by a press
    QTest::addColumn<QString>("typedAfter"); // into the frequency box, without a press
    QTest::addColumn<QString>("shortcut"); // what the user then presses
    QTest::addColumn<QString>("heading"); // of the sheet; empty: there is none
    QTest::addColumn<QString>("fileName"); // the save dialog's proposal
    QTest::addColumn<QString>("dialog"); // the window it opens
    QTest::addColumn<QStringList>("menu"); // the diagram's context menu; "-" for a disabled entry

    const QStringList ready{"打印尺寸图…", "保存尺寸图…", "性能预测…"};
    const QStringList notYet{"-尚无结果：请先按“输出结果”", "-打印尺寸图…", "-保存尺寸图…", "-性能预测…"};
    QTest::newRow("at start, Ctrl+S does nothing")
        << QStringList() << "" << "Ctrl+S" << "" << "" << "" << notYet;
    QTest::newRow("after 145, Ctrl+S asks where") << QStringList{"145"} << "" << "Ctrl+S" << "J型天线  145 MHz"
                                                  << "J型天线-145MHz.pdf" << "保存尺寸图" << ready;
    QTest::newRow("after 1.8, Ctrl+P asks for a printer") << QStringList{"1.8"} << "" << "Ctrl+P"
        << "J型天线  1.8 MHz" << "J型天线-1.8MHz.pdf" << "打印尺寸图" << ready;
    QTest::newRow("an input error after 145, nothing to print")
        << QStringList{"145", "abc"} << "" << "Ctrl+P" << "" << "" << "" << notYet;
    QTest::newRow("the frequency calculated, not the one typed since")
        << QStringList{"145"} << "146" << "" << "J型天线  145 MHz" << "J型天线-145MHz.pdf" << "" << ready;
    QTest::newRow("full-width digits, a pasted blank") << QStringList{"\u00a0１４５。５"} << "" << ""
        << "J型天线  １４５。５ MHz" << "J型天线-１４５。５MHz.pdf" << "" << ready;
}

// The sheet holds what the boxes show, as PDF (one page, the face embedded)
// and PNG; Ctrl+P and Ctrl+S open their dialogs only when there are results.
void TestCutSheet::cutSheet()
{
    QFETCH(QStringList, calculated);
    QFETCH(QString, typedAfter);
    QFETCH(QString, shortcut);
    QFETCH(QString, heading);
    QFETCH(QString, fileName);
    QFETCH(QString, dialog);
    QFETCH(QStringList, menu);

    for (const auto &frequency : calculated) {
        box("MHZ")->setText(frequency);
        control<QPushButton>("MCount")->click();
    }
    const auto messages = closer->seen.size();
    if (!typedAfter.isEmpty()) {
        box("MHZ")->setFocus(Qt::TabFocusReason);
        typeText(typedAfter);
    }
    if (!shortcut.isEmpty()) {
        key(shortcut == "Ctrl+S" ? Qt::Key_S : Qt::Key_P, Qt::ControlModifier);
        QTest::qWait(100);
    }
    QStringList dialogs;
    for (auto i = messages; i < closer->seen.size(); ++i)
        dialogs << closer->seen[i].title;
#ifdef Q_OS_WIN
    if (shortcut == "Ctrl+P") // Windows' own print dialog, which only the user sees
        dialog.clear();
#endif
    QCOMPARE(dialogs, dialog.isEmpty() ? QStringList() : QStringList{dialog});

    // A right click on the diagram, here where the title lies over it.
    QStringList entries;
    QTimer::singleShot(100, this, [&entries] {
        if (auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (auto *action : popup->actions()) {
                if (!action->isSeparator())
                    entries << (action->isEnabled() ? QString() : QStringLiteral("-")) + action->text();
            }
            popup->close();
        }
    });
    const QPoint title = control("Label2_1")->geometry().center();
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, title);
    QTRY_VERIFY_WITH_TIMEOUT(!entries.isEmpty(), 1000);
    QCOMPARE(entries, menu);

    const auto &sheet = form->cutSheet();
    QCOMPARE(sheet.has_value(), !heading.isEmpty());
    if (!sheet)
        return;
    QCOMPARE(QStringList(sheet->results.texts.begin(), sheet->results.texts.end()), results());
    QCOMPARE(ui::cutSheetFileName(*sheet), fileName);

    QTemporaryDir dir;
    const auto pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(ui::saveCutSheet(*sheet, pdf));
#ifndef Q_OS_WIN // poppler's tools are Linux programs: test_windows.sh reads a sheet there
    const auto text = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    QVERIFY2(text.contains(heading.simplified()), qPrintable(text));
    for (const auto &value : results())
        QVERIFY2(text.contains(QStringLiteral(" %1 毫米").arg(value)), qPrintable(value));
    QVERIFY(text.contains(QStringLiteral("E = A + B + 20 = %1 + %2 + 20 = %3 毫米")
                              .arg(results()[0], results()[1], results()[4])));
    QVERIFY(poppler(QStringLiteral("pdfinfo"), {pdf}).simplified().contains(QStringLiteral("Pages: 1 ")));
    // Every character in the face the program carries: no second font.
    const auto fonts = poppler(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(fonts.size(), 3);
    QVERIFY2(fonts[2].simplified().startsWith(QStringLiteral("TolveraUMing CID TrueType Identity-H yes")),
             qPrintable(fonts[2]));
#endif

    const auto png = dir.filePath(QStringLiteral("sheet.png"));
    QVERIFY(ui::saveCutSheet(*sheet, png));
    const QImage image(png);
    QCOMPARE(image.size(), QSize(1653, 2338)); // A4 at 200 dpi
    // The tube, halfway up its long element, in the diagram's copper.
    const QColor tube = image.pixelColor(868, 834);
    QVERIFY2(tube.red() > 150 && tube.blue() < 100, qPrintable(tube.name()));
}

// With a prediction for the results shown, the sheet carries the curve,
// the figures and the lengths for the tube, still on one page.
void TestCutSheet::predictionOnTheCutSheet()
{
    auto *window = predicted145();
    QVERIFY(window);
    const auto sheet = form->cutSheet();
    QVERIFY(sheet && sheet->prediction);
    QTemporaryDir dir;
    const auto png = dir.filePath(QStringLiteral("sheet.png"));
    QVERIFY(ui::saveCutSheet(*sheet, png));
    if (qEnvironmentVariableIsSet("TOLVERA_KEEP_SHEET"))
        QFile::copy(png, qEnvironmentVariable("TOLVERA_KEEP_SHEET"));
    QCOMPARE(QImage(png).size(), QSize(1653, 2338));
#ifndef Q_OS_WIN
    const auto pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(ui::saveCutSheet(*sheet, pdf));
    const auto text = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    const auto &p = *sheet->prediction;
    for (const auto &want : {QStringLiteral("管径 15.00 毫米"), QStringLiteral("145 MHz 处驻波比"),
                             QStringLiteral("A %1 毫米（1481.96）").arg(rt::format00(p.corrected.a)),
                             QStringLiteral("E %1 毫米（1993.84）").arg(rt::format00(p.correctedE())),
                             QStringLiteral("A 1481.96 毫米"), QStringLiteral("按管径修正")})
        QVERIFY2(text.contains(want), qPrintable(want + " not in: " + text));
    QVERIFY(poppler(QStringLiteral("pdfinfo"), {pdf}).simplified().contains(QStringLiteral("Pages: 1 ")));
    QCOMPARE(poppler(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).size(), 3);
#endif
}

int main(int argc, char *argv[]) { return uitest::run<TestCutSheet>(argc, argv); }

#include "test_cutsheet.moc"
