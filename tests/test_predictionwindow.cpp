// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// The prediction window: what it predicts and says, where the J stands,
// sweeps measured over the prediction.

#include "uitest.h"

#include "antenna/installation.h"
#include "runtime/format.h"
#include "ui/cutsheet.h"
#include "ui/document.h"
#include "ui/installationgroup.h"
#include "ui/swrplot.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <map>

using namespace uitest;

namespace {

// A solver that never finishes: it waits until it is cancelled.
class EndlessSolver : public antenna::Solver
{
public:
    using Solver::solve;
    std::vector<antenna::Solved> solve(const std::vector<antenna::Simulation> &simulations) const override
    {
        while (!isCancelled())
            QThread::msleep(5);
        return std::vector<antenna::Solved>(simulations.size(), antenna::Problem::of(antenna::Problem::Kind::Cancelled));
    }
};

QString labelText(const QWidget *window, const char *name)
{
    const auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
    if (!label)
        qFatal("no label %s", name);
    return label->text();
}

} // namespace

// What the window predicts with nec2c, and how it runs it.
class TestPredictionWindow : public QObject, public FormFixture
{
    Q_OBJECT

private slots:
    void init() { openForm(); }
    void cleanup() { closeForm(); }

    void prediction_data();
    void prediction();
    void closingStopsTheSimulation();
    void accessKeysDifferWithinAWindow();
};

void TestPredictionWindow::prediction_data()
{
    QTest::addColumn<QStringList>("calculated"); // frequencies, each followed by a press
    QTest::addColumn<double>("tube"); // typed into the prediction window; 0: left at 15 mm
    QTest::addColumn<QString>("nec2c"); // $TOLVERA_NEC2C; empty: the one installed
    QTest::addColumn<bool>("opens"); // Ctrl+R opens the window
    QTest::addColumn<QString>("said"); // the start of the first figure, or of the status line
    QTest::addColumn<bool>("predicted");

    QTest::newRow("at start, Ctrl+R does nothing") << QStringList() << 0.0 << "" << false << "" << false;
    QTest::newRow("after 145, the 15 mm tube") << QStringList{"145"} << 0.0 << "" << true
                                                << "145 MHz 处驻波比 1.3" << true;
    QTest::newRow("an 8 mm tube matches worse") << QStringList{"145"} << 8.0 << "" << true
                                                << "145 MHz 处驻波比 2." << true;
    QTest::newRow("a tube too thick for D is refused") << QStringList{"145"} << 31.0 << "" << true
                                                       << "管子太粗" << false;
    QTest::newRow("recalculated while open") << QStringList{"145", "146"} << 0.0 << "" << true
                                             << "146 MHz 处驻波比" << true;
    QTest::newRow("an input error leaves no results") << QStringList{"145", "abc"} << 0.0 << "" << false << ""
                                                      << false;
    QTest::newRow("nec2c missing says what to install")
        << QStringList{"7"} << 0.0 << "/nonexistent/nec2c" << true
#ifdef Q_OS_WIN
        << "找不到 nec2c.exe" << false;
#else
        << "找不到 nec2c：请安装 nec2c 软件包" << false;
#endif
}

// Ctrl+R opens the prediction for the results shown; the window stays
// responsive while nec2c runs, says the figures as text and announces
// them once; the main window's results never change.
void TestPredictionWindow::prediction()
{
    QFETCH(QStringList, calculated);
    QFETCH(double, tube);
    QFETCH(QString, nec2c);
    QFETCH(bool, opens);
    QFETCH(QString, said);
    QFETCH(bool, predicted);

    const QByteArray saved = qgetenv("TOLVERA_NEC2C");
    if (!nec2c.isEmpty())
        qputenv("TOLVERA_NEC2C", nec2c.toUtf8());
    const auto restore = qScopeGuard([&] {
        if (saved.isEmpty())
            qunsetenv("TOLVERA_NEC2C");
        else
            qputenv("TOLVERA_NEC2C", saved);
    });
    // The first calculation opens the window; the rest happen while it is open.
    auto press = [&](const QString &frequency) {
        box("MHZ")->setText(frequency);
        control<QPushButton>("MCount")->click();
    };
    if (!calculated.isEmpty())
        press(calculated.front());
    const auto before = results();
    key(Qt::Key_R, Qt::ControlModifier);
    auto *window = form->findChild<ui::PredictionWindow *>();
    for (const auto &frequency : calculated.mid(1))
        press(frequency);
    if (!opens) {
        QVERIFY(!window || !window->isVisible() || window->findChild<QLabel *>("status")->text().startsWith("尚无结果"));
        QVERIFY(!form->cutSheet() || !form->cutSheet()->prediction);
        return;
    }
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("性能预测 - Tolvera"));
    if (tube > 0)
        window->findChild<QDoubleSpinBox *>("tube")->setValue(tube);
    QTest::qWait(500); // the pause after a tube is typed, and its run
    QTRY_VERIFY_WITH_TIMEOUT(!window->isRunning(), 30000);

    const auto first = window->findChild<QLabel *>("swrAtF")->text();
    const auto status = window->findChild<QLabel *>("status")->text();
    QVERIFY2((predicted ? first : status).startsWith(said), qPrintable(first + " | " + status));
    QCOMPARE(window->prediction().has_value(), predicted);
    QCOMPARE(form->cutSheet() && form->cutSheet()->prediction.has_value(), predicted);
    if (calculated.size() == 1)
        QCOMPARE(results(), before); // the formula's results stay as they are
    // Every character in the face, and every figure heard.
    for (auto *label : window->findChildren<QLabel *>()) {
        QCOMPARE(missingGlyphs(label->text()), QString());
        QVERIFY(label->text().isEmpty() || label->focusPolicy() != Qt::NoFocus || label->buddy());
    }
    const auto arrived = announced.filter(QStringLiteral("预测完成"));
    QCOMPARE(arrived.size(), predicted ? 1 : 0);
    if (predicted) {
        const auto &p = *window->prediction();
        QVERIFY(arrived.front().contains(QStringLiteral("按管径修正 A %1 毫米").arg(rt::format00(p.corrected.a))));
        QCOMPARE(window->findChild<QLabel *>("lengthA")->text().simplified(),
                 QStringLiteral("A %1 毫米（%2）").arg(rt::format00(p.corrected.a), results()[0]));
        QCOMPARE(p.asCut.tube, tube > 0 ? tube : 15.0);
    }
    window->close(); // and nothing runs on
    QVERIFY(!window->isRunning());
}

// However long the simulation would take, closing the window stops it at
// once, and a new request stops the one before.
void TestPredictionWindow::closingStopsTheSimulation()
{
    box("MHZ")->setText(QStringLiteral("145"));
    control<QPushButton>("MCount")->click();
    key(Qt::Key_R, Qt::ControlModifier);
    auto *window = form->findChild<ui::PredictionWindow *>();
    QVERIFY(window);
    window->close();
    std::vector<std::shared_ptr<EndlessSolver>> made;
    window->setSolverFactory([&made] { return made.emplace_back(std::make_shared<EndlessSolver>()); });
    window->show();
    QTRY_VERIFY(window->isRunning());
    control<QPushButton>("MCount")->click(); // the same results again: a new request
    QTRY_COMPARE(made.size(), 2u);
    QVERIFY(made.front()->isCancelled() && !made.back()->isCancelled());
    QElapsedTimer closing;
    closing.start();
    window->close();
    QVERIFY(!window->isRunning() && made.back()->isCancelled());
    QVERIFY(closing.elapsed() < 1000);
    QVERIFY(!window->prediction() && !form->cutSheet()->prediction);
}

// Two controls on one Alt+letter: Qt then only moves the focus between
// them, and neither presses.
void TestPredictionWindow::accessKeysDifferWithinAWindow()
{
    auto *window = predicted145();
    QVERIFY(window);
    for (QWidget *top : {static_cast<QWidget *>(form.get()), static_cast<QWidget *>(window)}) {
        QStringList texts;
        for (auto *button : top->findChildren<QAbstractButton *>())
            if (button->window() == top)
                texts << button->text();
        for (auto *label : top->findChildren<QLabel *>())
            if (label->buddy() && label->window() == top)
                texts << label->text();
        QHash<QChar, QString> seen;
        for (const auto &text : texts) {
            const auto at = text.indexOf(u'&');
            if (at < 0 || at + 1 >= text.size() || text[at + 1] == u'&')
                continue;
            const auto letter = text[at + 1].toUpper();
            QVERIFY2(!seen.contains(letter), qPrintable(QStringLiteral("Alt+%1: %2 and %3").arg(letter).arg(seen.value(letter), text)));
            seen.insert(letter, text);
        }
    }
}

// The J where it stands, predicted once with nec2c for the tests below:
// coax over average ground, lengths as built; the figures of the
// installation said in words, the current on the coax drawn, the cut sheet
// carrying it all on one page.
class TestWhereItStands : public QObject, public FormFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { closeForm(); }

    void theJAloneHasNothingBelowIt();
    void predictedAsSet();
    void figuresInWords();
    void currentsAndFreeSpaceDrawn();
    void everyCharacterInTheFace();
    void announcedWithTheCoaxCurrent();
    void fitsASmallScreen();
    void onTheCutSheet();

private:
    QString text(const char *name) const { return labelText(window, name); }

    ui::PredictionWindow *window = nullptr;
    bool currentsShownAlone = true;
};

void TestWhereItStands::initTestCase()
{
    openForm();
    window = predicted145();
    QVERIFY(window);
    currentsShownAlone = window->findChild<QWidget *>("currents")->isVisible();
    auto *ground = window->findChild<QComboBox *>("ground");
    ground->setCurrentIndex(ground->findData(int(antenna::GroundKind::Average)));
    window->findChild<QCheckBox *>("coax")->setChecked(true);
    window->findChild<QDoubleSpinBox *>("builtA")->setValue(1470);
    QTRY_VERIFY_WITH_TIMEOUT(window->prediction() && window->prediction()->coaxCurrent && !window->isRunning(), 30000);
}

void TestWhereItStands::theJAloneHasNothingBelowIt()
{
    QVERIFY(!currentsShownAlone); // the J alone: nothing hangs below it
}

void TestWhereItStands::predictedAsSet()
{
    const auto &p = *window->prediction();
    QCOMPARE(p.installation.ground, antenna::GroundKind::Average);
    QCOMPARE(p.installation.coax, std::optional(5.0));
    QCOMPARE(p.asCut.a, 1470.0); // as built
    QCOMPARE(p.asCut.b, 491.88);
}

void TestWhereItStands::figuresInWords()
{
    QVERIFY2(text("coaxCurrent").startsWith(QStringLiteral("电缆外皮上的共模电流为馈电电流的 ")), qPrintable(text("coaxCurrent")));
    QVERIFY(text("freeSpaceSwr").startsWith(QStringLiteral("同一天线在自由空间：")));
    QVERIFY(text("takeoffAngle").startsWith(QStringLiteral("辐射仰角 ")));
    QVERIFY(text("groundPlaneComparison").contains(QStringLiteral("四分之一波长GP天线")));
    QVERIFY(text("model").contains(QStringLiteral("一般地面")) && text("model").contains(QStringLiteral("同轴电缆 5 毫米")));
    QVERIFY(text("lengthsHeading").contains(QStringLiteral("括号内为实际制作尺寸")));
}

void TestWhereItStands::currentsAndFreeSpaceDrawn()
{
    QVERIFY(window->findChild<QWidget *>("currents")->isVisible());
    QCOMPARE(window->findChild<ui::SwrPlot *>("swrPlot")->chart().curves.size(), 3u); // and the J in free space
}

void TestWhereItStands::everyCharacterInTheFace()
{
    for (auto *label : window->findChildren<QLabel *>())
        QCOMPARE(missingGlyphs(label->text()), QString());
}

void TestWhereItStands::announcedWithTheCoaxCurrent()
{
    QVERIFY(announced.filter(QStringLiteral("预测完成")).last().contains(QStringLiteral("电缆外皮上的共模电流")));
}

void TestWhereItStands::fitsASmallScreen()
{
    QVERIFY(window->frameGeometry().width() <= 1366 && window->frameGeometry().height() <= 740);
}

void TestWhereItStands::onTheCutSheet()
{
    const auto sheet = form->cutSheet();
    QVERIFY(sheet && sheet->prediction && sheet->prediction->coaxCurrent);
#ifndef Q_OS_WIN
    QTemporaryDir dir;
    const auto pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(ui::saveCutSheet(*sheet, pdf));
    if (qEnvironmentVariableIsSet("TOLVERA_KEEP_SHEET"))
        QFile::copy(pdf, qEnvironmentVariable("TOLVERA_KEEP_SHEET"));
    const auto printed = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified().remove(u' ');
    for (const auto &want : {QStringLiteral("一般地面"), QStringLiteral("电缆外皮上的共模电流为馈电电流的"),
                             QStringLiteral("辐射仰角"), QStringLiteral("按管径和安装修正")})
        QVERIFY2(printed.contains(want), qPrintable(want + " not in: " + printed));
    QVERIFY(poppler(QStringLiteral("pdfinfo"), {pdf}).simplified().contains(QStringLiteral("Pages: 1 ")));
#endif
}

// Sweeps from an analyser over the prediction: the last on top, the earlier
// fading, what to cut in words, on the cut sheet too; a bad file is one
// box naming the file and the line. Each row's sweeps are imported once,
// over a prediction of 145 MHz of its own, for the tests below.
class TestMeasuredSweeps : public QObject, public FormFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { imported.clear(); }

    void aBadFileIsOneMessage_data() { rows(); }
    void aBadFileIsOneMessage();
    void eachSweepKept_data() { rows(); }
    void eachSweepKept();
    void whatToCutInWords_data() { rows(); }
    void whatToCutInWords();
    void everyCharacterInTheFace_data() { rows(); }
    void everyCharacterInTheFace();
    void drawnOverThePrediction_data() { rows(); }
    void drawnOverThePrediction();
    void eachImportAnnounced_data() { rows(); }
    void eachImportAnnounced();
    void onTheCutSheet_data() { rows(); }
    void onTheCutSheet();

private:
    struct Row
    {
        const char *name;
        QStringList files; // in tests/data, or "bad": a file with a typo on line 2
        bool dropped;      // dropped on the window, not imported through the dialog's function
        int measuredCurves;
        QString lowest;  // the first measured line, after the last file
        QString message; // of the box shown, if any
    };
    static const std::vector<Row> &table();
    static void rows();

    struct Imported
    {
        std::unique_ptr<Form1> form;
        ui::PredictionWindow *window = nullptr;
        QStringList shown; // the message boxes' texts
        QStringList announced;
    };
    // What a test's row imported.
    Imported &row() { return imported.at(QString::fromUtf8(QTest::currentDataTag())); }

    std::map<QString, Imported> imported;
    QTemporaryDir dir;
};

const std::vector<TestMeasuredSweeps::Row> &TestMeasuredSweeps::table()
{
    static const std::vector<Row> rows{
        {"one sweep", {"gamma-ri-mhz.s1p"}, false, 1, "实测 gamma-ri-mhz.s1p：最低驻波比 1.20，在 144.804 MHz", ""},
        {"two cuts, dropped", {"gamma-db-hz.s1p", "gamma-two-port.s2p"}, true, 2,
         "实测 gamma-two-port.s2p：最低驻波比 1.20，在 144.804 MHz", ""},
        {"a bad file changes nothing", {"gamma-ri-mhz.s1p", "bad"}, false, 1,
         "实测 gamma-ri-mhz.s1p：最低驻波比 1.20，在 144.804 MHz", "bad.s1p 第 2 行：“O.2”不是有效的数"},
    };
    return rows;
}

void TestMeasuredSweeps::rows()
{
    QTest::addColumn<int>("measuredCurves");
    QTest::addColumn<QString>("lowest");
    QTest::addColumn<QString>("message");
    for (const auto &r : table())
        QTest::newRow(r.name) << r.measuredCurves << r.lowest << r.message;
}

void TestMeasuredSweeps::initTestCase()
{
    for (const auto &r : table()) {
        openForm();
        auto *window = predicted145();
        QVERIFY(window);
        for (const auto &name : r.files) {
            QString path = QStringLiteral(TOLVERA_TEST_DATA "/") + name;
            if (name == "bad") {
                path = dir.filePath(QStringLiteral("bad.s1p"));
                QFile bad(path);
                QVERIFY(bad.open(QIODevice::WriteOnly));
                bad.write("# MHz S RI R 50\n145 0.1 O.2\n");
            }
            if (r.dropped) {
                QMimeData mime;
                mime.setUrls({QUrl::fromLocalFile(path)});
                QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, {});
                QApplication::sendEvent(window, &enter);
                QVERIFY(enter.isAccepted());
                QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, {});
                QApplication::sendEvent(window, &drop);
            } else {
                window->importMeasurement(path);
            }
        }
        auto &done = imported[QString::fromUtf8(r.name)];
        for (const auto &seen : closer->seen)
            done.shown << seen.text;
        done.announced = announced;
        done.window = window;
        closer.reset();
        done.form = std::move(form);
    }
}

void TestMeasuredSweeps::aBadFileIsOneMessage()
{
    QFETCH(QString, message);
    QCOMPARE(row().shown, message.isEmpty() ? QStringList() : QStringList{message});
}

void TestMeasuredSweeps::eachSweepKept()
{
    QFETCH(int, measuredCurves);
    QCOMPARE(int(row().window->measurements().size()), measuredCurves);
}

void TestMeasuredSweeps::whatToCutInWords()
{
    QFETCH(QString, lowest);
    QCOMPARE(labelText(row().window, "measuredLowest"), lowest);
    const auto cut = labelText(row().window, "cutAdvice");
    QVERIFY2(cut.startsWith(QStringLiteral("剪切建议（目标 145 MHz）：A 剪短约 ")), qPrintable(cut));
}

void TestMeasuredSweeps::everyCharacterInTheFace()
{
    for (auto *label : row().window->findChildren<QLabel *>())
        QCOMPARE(missingGlyphs(label->text()), QString());
}

// Over the prediction's two curves, the range covering them all, the last
// sweep strongest.
void TestMeasuredSweeps::drawnOverThePrediction()
{
    QFETCH(int, measuredCurves);
    const auto &chart = row().window->findChild<ui::SwrPlot *>("swrPlot")->chart();
    QCOMPARE(int(chart.curves.size()), 2 + measuredCurves);
    QVERIFY(chart.from <= 137.75 && chart.to >= 152.25);
    QCOMPARE(chart.curves.back().colour.alpha(), 255);
    if (measuredCurves > 1)
        QVERIFY(chart.curves[2].colour.alpha() < 255);
}

void TestMeasuredSweeps::eachImportAnnounced()
{
    QFETCH(int, measuredCurves);
    QCOMPARE(row().announced.filter(QStringLiteral("已导入，实测 ")).size(), measuredCurves);
}

void TestMeasuredSweeps::onTheCutSheet()
{
    QFETCH(int, measuredCurves);
    QFETCH(QString, lowest);
    const auto sheet = row().form->cutSheet();
    QVERIFY(sheet && int(sheet->measured.size()) == measuredCurves);
#ifndef Q_OS_WIN
    QTemporaryDir out;
    const auto pdf = out.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(ui::saveCutSheet(*sheet, pdf));
    const auto text = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    if (qEnvironmentVariableIsSet("TOLVERA_KEEP_SHEET")) QFile::copy(pdf, qEnvironmentVariable("TOLVERA_KEEP_SHEET"));
    QVERIFY2(text.contains(lowest) && text.contains(QStringLiteral("剪切建议")), qPrintable(text));
    QVERIFY(poppler(QStringLiteral("pdfinfo"), {pdf}).simplified().contains(QStringLiteral("Pages: 1 ")));
#endif
}

int main(int argc, char *argv[])
{
    return uitest::run<TestPredictionWindow, TestWhereItStands, TestMeasuredSweeps>(argc, argv);
}

#include "test_predictionwindow.moc"
