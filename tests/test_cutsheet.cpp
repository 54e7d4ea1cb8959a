// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// The cut sheet: when there is one, what it takes from the windows, and
// what it prints.

#include "uitest.h"

#include "antenna/collinear.h"
#include "antenna/trimlog.h"
#include "antenna/types.h"
#include "runtime/format.h"
#include "ui/cutsheet.h"
#include "ui/typediagram.h"
#include "state/document.h"
#include "words/antennas.h"
#include "words/words.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>

using namespace uitest;

namespace {

// A trim log of `cuts` sweeps, from 146 MHz down by 0.5 MHz a cut, each
// cut lengthening A by 5 mm and B by 1.65: 1 MHz for 10 mm of A.
antenna::TrimLog trimLog(int cuts)
{
    antenna::TrimLog log;
    for (int i = 0; i < cuts; ++i) {
        auto note = QStringLiteral("note %1").arg(i + 1);
        auto sweep = rf::measurement(QStringLiteral("第 %1 次").arg(i + 1), {}, resonatingAt(146 - 0.5 * i));
        log.kept.push_back({QDateTime::currentDateTime(), {{{'A', i ? -5.0 : 0.0}, {'B', i ? -1.65 : 0.0}}},
                            std::move(note), std::move(sweep)});
    }
    return log;
}

// What to cut, by a trim figure or by none, as the tests compare it.
QString adviceText(const antenna::Advice &advice)
{
    const auto *cut = std::get_if<antenna::Cut>(&advice);
    return cut ? QStringLiteral("A %1 mm, B %2 mm").arg((*cut)['A']).arg((*cut)['B']) : QStringLiteral("none");
}

// What to cut for a sweep by a trim figure, if there is one, and how the
// model says the tap moves the impedance, if it does.
antenna::Advice adviceBy(const std::optional<antenna::TrimFigure> &trim, const rf::Measurement &m,
                         const std::optional<antenna::Sensitivity> &model)
{
    if (!trim)
        return antenna::NoAdvice::NoTrimFigure;
    if (model) {
        auto s = *model;
        s.trim = *trim;
        if (auto both = antenna::cutAndTapFor(m.data, 145, s))
            return *both;
    }
    return antenna::cutFor(m.summary.best.mhz, 145, *trim);
}

// A type's diagram drawn at twice its size on white, with its letters or bare.
QImage drawnTwice(const ui::TypeDiagram &diagram, bool letters)
{
    QImage drawn((diagram.size * 2).toSize(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.scale(2, 2);
    diagram.paint(painter, letters);
    painter.end();
    return drawn;
}

} // namespace

class TestCutSheet : public QObject, public FormFixture
{
    Q_OBJECT

private slots:
    void init() { openForm(); }
    void cleanup()
    {
        standIns.release(); // the window waits for its runs as it goes
        closeForm();
        standIns.made.clear();
    }

    void cutSheet_data();
    void cutSheet();
    void predictionOnTheCutSheet();
    void predictionOnlyOfTheseResults();
    void predictionGoesWithItsResults();
    void everySweep();
    void trimFigure_data();
    void trimFigure();
    void collinearCutSheet();
    void diagramsAsDrawn_data();
    void diagramsAsDrawn();
    void leadersReachTheirLines_data();
    void leadersReachTheirLines();

private:
    StandIns standIns;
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
    const auto info = poppler(QStringLiteral("pdfinfo"), {pdf}).simplified();
    QVERIFY(info.contains(QStringLiteral("Pages: 1 ")));
    QVERIFY2(info.contains(QStringLiteral("Title: ") + heading.simplified() + QStringLiteral(" ")), qPrintable(info));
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
#ifndef Q_OS_WIN // the pictures are Linux's
    // The whole page against a picture of it that was looked at: heading,
    // diagram, the table's rules and rows (dated as the picture is).
    if (heading == QStringLiteral("J型天线  145 MHz")) {
        auto dated = *sheet;
        dated.date = QDate(2026, 12, 13);
        QVERIFY(ui::saveCutSheet(dated, png));
        const auto unlike = unlikePicture(QImage(png), QStringLiteral("cutsheet-j-145.png"));
        QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
    }
#endif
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
                             QStringLiteral("A %1 毫米（1481.96）").arg(rt::format00(p.corrected['A'])),
                             QStringLiteral("E %1 毫米（1993.84）").arg(rt::format00(p.corrected.type->total(p.corrected)->mm)),
                             QStringLiteral("A 1481.96 毫米"), QStringLiteral("按管径修正")})
        QVERIFY2(text.contains(want), qPrintable(want + " not in: " + text));
    QVERIFY(poppler(QStringLiteral("pdfinfo"), {pdf}).simplified().contains(QStringLiteral("Pages: 1 ")));
    QCOMPARE(poppler(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).size(), 3);
#endif
}

// The sheet carries a prediction only of the results it shows: the old
// one goes with a new calculation, and one that comes in late for results
// no longer shown stays off it.
void TestCutSheet::predictionOnlyOfTheseResults()
{
    auto *window = predictedByStandIns(standIns);
    QVERIFY(window);
    auto sheet = form->cutSheet();
    QVERIFY(sheet && sheet->prediction);
    QCOMPARE(sheet->prediction->mhz, 145.0);

    standIns.holdEach = true;
    calculate(QStringLiteral("146"));
    QCOMPARE(standIns.made.size(), 2u);
    const auto late = standIns.made[1];
    late->answersAnyway = true; // as a nec2c run already under way may
    sheet = form->cutSheet();
    QVERIFY(sheet && !sheet->prediction);
    QCOMPARE(sheet->results.frequency, QStringLiteral("146"));

    calculate(QStringLiteral("147"));
    QCOMPARE(standIns.made.size(), 3u);
    QVERIFY(late->isCancelled());
    late->held = false;
    // Its answer is in once its run has let it go.
    QTRY_COMPARE_WITH_TIMEOUT(late.use_count(), 2L, 5000); // here and in made
    sheet = form->cutSheet();
    QVERIFY(sheet && !sheet->prediction);
    QVERIFY(!window->prediction());
    QVERIFY(window->isRunning());

    standIns.release();
    QTRY_VERIFY_WITH_TIMEOUT(window->prediction() && !window->isRunning(), 5000);
    sheet = form->cutSheet();
    QVERIFY(sheet && sheet->prediction);
    QCOMPARE(sheet->results.frequency, QStringLiteral("147"));
    QCOMPARE(sheet->prediction->mhz, 147.0);
}

// With the prediction window closed nothing predicts the new results: the
// old prediction goes all the same, and does not come back with the old
// frequency.
void TestCutSheet::predictionGoesWithItsResults()
{
    auto *window = predictedByStandIns(standIns);
    QVERIFY(window);
    window->close();
    auto sheet = form->cutSheet();
    QVERIFY(sheet && sheet->prediction); // made, it stays
    calculate(QStringLiteral("146"));
    sheet = form->cutSheet();
    QVERIFY(sheet && !sheet->prediction);
    calculate(QStringLiteral("145"));
    sheet = form->cutSheet();
    QVERIFY(sheet && !sheet->prediction);
    QTest::qWait(500); // longer than the window waits after a change: nothing runs while it is closed
    QCOMPARE(standIns.made.size(), 1u);
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    key(Qt::Key_R, Qt::ControlModifier); // open again: predicted anew
    QTRY_VERIFY_WITH_TIMEOUT(window->prediction() && !window->isRunning(), 5000);
    QCOMPARE(standIns.made.size(), 2u);
    sheet = form->cutSheet();
    QVERIFY(sheet && sheet->prediction);
    QCOMPARE(sheet->prediction->mhz, 145.0);
}

// Every sweep there is goes on the sheet, in the order they came, the
// live one last: the sheet's figures and advice are the last one's.
void TestCutSheet::everySweep()
{
    auto *window = predictedByStandIns(standIns);
    QVERIFY(window);
    QVERIFY(window->importMeasurement(QStringLiteral(TOLVERA_TEST_DATA "/gamma-ri-mhz.s1p")));
    auto *document = form->document();
    document->setTrimLog(trimLog(2));
    const auto live = rf::measurement(QStringLiteral("实时 NanoVNA-H"),
                                           {rf::Origin::Kind::Device, QStringLiteral("/dev/ttyACM0"),
                                            QStringLiteral("NanoVNA-H"), QStringLiteral("1.2")},
                                           resonatingAt(145.2));
    document->setLive(live);

    const auto sheet = form->cutSheet();
    QVERIFY(sheet);
    QStringList labels;
    for (const auto &m : sheet->measured)
        labels << m.label;
    QCOMPARE(labels, (QStringList{"gamma-ri-mhz.s1p", "第 1 次", "第 2 次", "实时 NanoVNA-H"}));
    QCOMPARE(sheet->log.kept.size(), 2u);
    QCOMPARE(sheet->log.kept.back().note, QStringLiteral("note 2"));
#ifndef Q_OS_WIN
    QTemporaryDir dir;
    const auto pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(ui::saveCutSheet(*sheet, pdf));
    const auto printed = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified().remove(u' ');
    const auto said = words::measuredFigures(live, sheet->advice, 145);
    if (qEnvironmentVariableIsSet("TOLVERA_KEEP_SHEET"))
        QFile::copy(pdf, qEnvironmentVariable("TOLVERA_KEEP_SHEET"));
    for (const auto &want : {said.lowest, said.cut, QStringLiteral("第2次")})
        QVERIFY2(printed.contains(QString(want).remove(u' ')), qPrintable(want + " not in: " + printed));
#endif
}

void TestCutSheet::trimFigure_data()
{
    QTest::addColumn<bool>("predicted");
    QTest::addColumn<int>("kept"); // sweeps in the trim log
    QTest::addColumn<QString>("expected"); // "model", "own", or "none"
    QTest::newRow("the model's, no cut kept") << true << 0 << "model";
    QTest::newRow("the model's, one sweep kept gives no figure") << true << 1 << "model";
    QTest::newRow("the builder's own over the model's") << true << 2 << "own";
    QTest::newRow("the builder's own, nothing predicted") << false << 2 << "own";
    QTest::newRow("none, neither") << false << 0 << "none";
}

// What to cut, in the window and on the sheet, from the builder's own trim
// figure where the trim log gives one, else from the model's.
void TestCutSheet::trimFigure()
{
    QFETCH(bool, predicted);
    QFETCH(int, kept);
    QFETCH(QString, expected);

    ui::PredictionWindow *window = nullptr;
    if (predicted) {
        window = predictedByStandIns(standIns);
        QVERIFY(window);
    } else {
        calculate(QStringLiteral("145"));
    }
    auto *document = form->document();
    document->addMeasurement(rf::measurement(QStringLiteral("a.s1p"), {}, resonatingAt(144.8)));
    const auto log = trimLog(kept);
    document->setTrimLog(log);

    const auto want = expected == u"model" ? std::optional(window->prediction()->trimFigure())
                      : expected == u"own" ? log.measuredTrim()
                                          : std::nullopt;
    QCOMPARE(bool(want), expected != u"none");
    const auto sheet = form->cutSheet();
    QVERIFY(sheet);
    const auto tap = window ? window->prediction()->sensitivity : std::nullopt;
    QCOMPARE(adviceText(sheet->advice), adviceText(adviceBy(want, sheet->measured.back(), tap)));
    const auto advice = words::measuredFigures(sheet->measured.back(), adviceBy(want, sheet->measured.back(), tap), 145).cut;
    if (window)
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("cutAdvice"))->text(), advice);
#ifndef Q_OS_WIN
    QTemporaryDir dir;
    const auto pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(ui::saveCutSheet(*sheet, pdf));
    const auto printed = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified().remove(u' ');
    QVERIFY2(printed.contains(QString(advice).remove(u' ')), qPrintable(advice + " not in: " + printed));
#endif
}

// A collinear J's sheet: its own drawing, each of its lengths at its
// letter and in the table with what it measures, its total; one page in
// the program's face.
void TestCutSheet::collinearCutSheet()
{
    calc::BoxTexts boxes(QStringLiteral("145"));
    const auto outcome = calc::calculate(boxes);
    const auto &type = antenna::collinearType();
    const ui::CutSheet sheet{std::get<calc::Calculated>(outcome),
                             antenna::startingAntenna(type, 145, antenna::Conductor::tube(15)),
                             QDate(2026, 5, 1),
                             std::nullopt,
                             {},
                             antenna::NoAdvice::NoTarget,
                             {}};
    QTemporaryDir dir;
#ifndef Q_OS_WIN
    const auto pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(ui::saveCutSheet(sheet, pdf));
    const auto text = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    QByteArray letters = type.letters().toByteArray() + 'E';
    for (const char letter : letters) {
        const double mm = letter == 'E' ? type.total(sheet.antenna)->mm : sheet.antenna[letter];
        const QString value = QStringLiteral("%1 %2").arg(QLatin1Char(letter)).arg(rt::format00(mm));
        // At its letter on the drawing, and in the table.
        QVERIFY2(text.contains(value + QStringLiteral(" 毫米")) && text.count(value) >= 2,
                 qPrintable(value + QStringLiteral(" in: ") + text));
        QVERIFY2(text.contains(words::measures(type, letter).simplified()), &letter);
    }
    QVERIFY(!text.contains(QStringLiteral("E = A + B")));
    QVERIFY(poppler(QStringLiteral("pdfinfo"), {pdf}).simplified().contains(QStringLiteral("Pages: 1 ")));
    QCOMPARE(poppler(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).size(), 3);
#endif
    const auto png = dir.filePath(QStringLiteral("sheet.png"));
    QVERIFY(ui::saveCutSheet(sheet, png));
    if (qEnvironmentVariableIsSet("TOLVERA_KEEP_SHEET"))
        QFile::copy(png, qEnvironmentVariable("TOLVERA_KEEP_SHEET"));
    const QImage image(png);
    QCOMPARE(image.size(), QSize(1653, 2338));
    // Copper on the upper radiator and on the stub's short, where the J's
    // sheet has none.
    for (const QPoint at : {QPoint(788, 571), QPoint(961, 800)}) {
        const QColor tube = image.pixelColor(at);
        QVERIFY2(tube.red() > 150 && tube.blue() < 100, qPrintable(tube.name()));
    }
}

void TestCutSheet::diagramsAsDrawn_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("letters"); // as a window shows it; without, as the cut sheet writes values there
    for (const auto *type : antenna::antennaTypes()) {
        for (const bool letters : {true, false})
            QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(type->id(), letters ? QString() : QStringLiteral(", bare"))))
                << QString(type->id()) << letters;
    }
}

// Each type's diagram, drawn twice its size, against a picture of it that
// was looked at: tubes, bends, gaps, the coax, the arrows and letters where
// the builder measures.
void TestCutSheet::diagramsAsDrawn()
{
#ifdef Q_OS_WIN
    QSKIP("the pictures are Linux's: Windows draws with its own font engine");
#endif
    QFETCH(QString, type);
    QFETCH(bool, letters);
    const auto unlike = unlikePicture(drawnTwice(ui::diagramOf(*antenna::antennaType(type)), letters),
                                      QStringLiteral("diagram-%1%2.png").arg(type, letters ? QString() : QStringLiteral("-bare")));
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
}

void TestCutSheet::leadersReachTheirLines_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<char>("letter");
    for (const auto *type : antenna::antennaTypes())
        for (const auto &label : ui::diagramOf(*type).labels)
            if (label.leader)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(type->id()).arg(QLatin1Char(label.letter))))
                    << QString(type->id()) << label.letter;
}

// Where the cut sheet writes a value away from its dimension line, a
// leader joins the two: it starts on a line the bare diagram draws and
// ends at the value.
void TestCutSheet::leadersReachTheirLines()
{
    QFETCH(QString, type);
    QFETCH(char, letter);
    const auto &diagram = ui::diagramOf(*antenna::antennaType(type));
    const auto label = std::find_if(diagram.labels.begin(), diagram.labels.end(),
                                    [&](const ui::DiagramLabel &l) { return l.letter == letter; });
    const QLineF leader = *label->leader;
    const double gap = QLineF(leader.p2(), label->at).length();
    QVERIFY2(gap <= 3, qPrintable(QStringLiteral("ends %1 units from the value").arg(gap)));
    const QImage drawn = drawnTwice(diagram, false);
    // Something dark within a unit of where it starts.
    bool onALine = false;
    const QPoint start = (leader.p1() * 2).toPoint();
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (drawn.rect().contains(start + QPoint(dx, dy)) && qGray(drawn.pixel(start + QPoint(dx, dy))) < 128)
                onALine = true;
    QVERIFY2(onALine, "it starts where the diagram draws nothing");
}

int main(int argc, char *argv[]) { return uitest::run<TestCutSheet>(argc, argv); }

#include "test_cutsheet.moc"
