// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// The analyser panel of the prediction window: a NanoVNA (simulated) swept
// live, the sweeps kept as cuts in the trim log, saved and opened again,
// and whatever goes wrong at the antenna.

#include "uitest.h"

#include "antenna/trimlog.h"
#include "ui/analyserpanel.h"
#include "ui/cutsheet.h"
#include "state/document.h"
#include "ui/swrplot.h"
#include "words/words.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <cmath>

using namespace uitest;

// The NanoVNA at the antenna, three cuts made with it once for the tests
// below: swept live into the window like an imported sweep, with the same
// figures as the same data from a file; kept as cuts in the trim log,
// which gives the builder's own trim figure, goes on the cut sheet, and is
// saved and opened again; a continuous sweep announced once.
class TestLiveSweep : public QObject, public FormFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { closeForm(); }

    void eachCutSweptLive_data();
    void eachCutSweptLive();
    void keptInTheLog();
    void tubeLetOutSaidSo();
    void buildersOwnTrimFigure();
    void drawnOverThePrediction();
    void eachKeptAnnounced();
    void onTheCutSheet();
    // These change what the tests above look at.
    void savedAndOpenedAgain();
    void continuousSweepAnnouncedOnce();
    void everyCharacterInTheFace();
    void noMessage();
    void closingLetsTheAnalyserGo(); // last

private:
    QString text(const char *name) const
    {
        const auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
        if (!label)
            qFatal("no label %s", name);
        return label->text();
    }

    // What each cut's sweep showed.
    struct Cut
    {
        QString model;
        double resonance = 0; // as measured
        QString lowest;
        QString advice;
    };
    std::vector<Cut> cuts;
    ui::PredictionWindow *window = nullptr;
    ui::AnalyserPanel *panel = nullptr;
    state::Document *document = nullptr;
};

// The J resonates high, is lengthened 5 mm, then 5 mm more.
constexpr double resonances[] = {146.2, 145.8, 145.4};
constexpr double lengthened[] = {0, -5, -5};

void TestLiveSweep::initTestCase()
{
    if (!qEnvironmentVariableIsSet("TOLVERA_SIMULATOR"))
        QSKIP("no simulated analyser (TOLVERA_SIMULATOR)");
    openForm();
    window = predicted145();
    QVERIFY(window);
    panel = window->analyser();
    document = form->document();
    for (int cut = 0; cut < 3; ++cut) {
        SimulatedAnalyser device(resonances[cut]);
        QVERIFY(!device.port.isEmpty());
        panel->connectTo(device.port);
        QTRY_VERIFY_WITH_TIMEOUT(panel->device().has_value(), 10000);
        if (cut == 0) {
            panel->sweepOnce();
        } else { // F5 from wherever the focus is, then the button's Alt+W
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                            cut == 1 ? Qt::Key_F5 : Qt::Key_W, cut == 1 ? Qt::NoModifier : Qt::AltModifier);
            // (Alt+W shows the button down for 100 ms before it sweeps)
        }
        QTRY_VERIFY_WITH_TIMEOUT(document->live() && !panel->isSweeping(), 10000);
        cuts.push_back({panel->device()->model, document->live()->summary.best.mhz, text("measuredLowest"),
                        text("cutAdvice")});
        panel->keep(antenna::Cut{{{'A', lengthened[cut]}, {'B', lengthened[cut] * 0.33}}},
                    cut == 0 ? QStringLiteral("按公式切好") : QString());
        panel->stop();
    }
}

void TestLiveSweep::eachCutSweptLive_data()
{
    QTest::addColumn<int>("cut");
    QTest::newRow("the first, swept from the panel") << 0;
    QTest::newRow("the second, F5") << 1;
    QTest::newRow("the third, Alt+W") << 2;
}

void TestLiveSweep::eachCutSweptLive()
{
    QFETCH(int, cut);
    QCOMPARE(int(cuts.size()), 3);
    const auto &swept = cuts[std::size_t(cut)];
    QCOMPARE(swept.model, QStringLiteral("NanoVNA-H"));
    QVERIFY2(std::abs(swept.resonance - resonances[cut]) < 0.05, qPrintable(QString::number(swept.resonance)));
    QVERIFY(swept.lowest.startsWith(QStringLiteral("实测 实时 NanoVNA-H：最低驻波比 ")));
    QVERIFY2(swept.advice.startsWith(QStringLiteral("剪切建议（目标 145 MHz）：A 加长约 ")), qPrintable(swept.advice));
}

void TestLiveSweep::keptInTheLog()
{
    QCOMPARE(document->trimLog().kept.size(), 3u);
    QVERIFY(text("keptSweep3").startsWith(QStringLiteral("第 3 次（")));
}

// Tube let out is said so, not as a negative cut.
void TestLiveSweep::tubeLetOutSaidSo()
{
    QVERIFY2(text("keptSweep3").contains(QStringLiteral("A 加长 5.0 毫米，B 加长 ")) && text("keptSweep3").contains(QStringLiteral("（-0.400 MHz）")),
             qPrintable(text("keptSweep3")));
    auto trimmed = document->trimLog();
    trimmed.kept[2].cut = {{{'A', 5.0}, {'B', 0.0}}};
    QVERIFY2(words::keptSweepLine(trimmed, 2).contains(QStringLiteral("A 剪短 5.0 毫米，B 剪短 0.0 毫米")),
             qPrintable(words::keptSweepLine(trimmed, 2)));
}

// 10 mm longer lowered it 0.8 MHz: 10 mm off raises it as much.
void TestLiveSweep::buildersOwnTrimFigure()
{
    QVERIFY2(text("measuredTrim").startsWith(QStringLiteral("实测：A 每剪短 10 毫米，谐振升高 0.80"))
                 && text("measuredTrim").contains(QStringLiteral(" MHz；模型：0.997 MHz")),
             qPrintable(text("measuredTrim")));
}

void TestLiveSweep::drawnOverThePrediction()
{
    QCOMPARE(window->findChild<ui::SwrPlot *>("swrPlot")->chart().curves.size(), 2u + 3u);
}

void TestLiveSweep::eachKeptAnnounced()
{
    QCOMPARE(announced.filter(QStringLiteral("已记录，第 ")).size(), 3);
}

void TestLiveSweep::onTheCutSheet()
{
    const auto sheet = form->cutSheet();
    QVERIFY(sheet && sheet->log.kept.size() == 3);
#ifndef Q_OS_WIN
    QTemporaryDir dir;
    const auto pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(ui::saveCutSheet(*sheet, pdf));
    const auto printed = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified().remove(u' ');
    for (const auto &want : {QStringLiteral("修剪记录"), QStringLiteral("第3次"), QStringLiteral("实测：A每剪短10毫米")})
        QVERIFY2(printed.contains(want), qPrintable(want + " not in: " + printed));
    // What to cut, under the prediction's figures and above the log.
    const auto advice = words::measuredFigures(sheet->measured.back(), sheet->advice, 145).cut;
    QVERIFY2(printed.contains(QString(advice).remove(u' ')), qPrintable(advice + " not in: " + printed));
    QVERIFY(poppler(QStringLiteral("pdfinfo"), {pdf}).simplified().contains(QStringLiteral("Pages: 1 ")));
#endif
}

// Saved and opened again, and the same data from its file says the same.
void TestLiveSweep::savedAndOpenedAgain()
{
    const auto log = document->trimLog();
    QTemporaryDir dir;
    const auto folder = dir.filePath(QStringLiteral("log"));
    QVERIFY(panel->saveLog(folder));
    const auto kept = words::measuredFigures(log.kept.back().measurement, document->advice(log.kept.back().measurement), 145);
    QVERIFY(window->importMeasurement(QDir(folder).filePath(QStringLiteral("cut-03.s1p"))));
    const auto fromFile = words::measuredFigures(document->measurements().back(), document->advice(document->measurements().back()), 145);
    QCOMPARE(fromFile.band, kept.band);
    QCOMPARE(fromFile.impedance, kept.impedance);
    QCOMPARE(fromFile.cut, kept.cut);
    QCOMPARE(fromFile.lowest.section(u'：', 1), kept.lowest.section(u'：', 1));
    document->setTrimLog({});
    QVERIFY(panel->openLog(folder));
    QCOMPARE(document->trimLog().kept.size(), 3u);
    QCOMPARE(document->trimLog().kept.front().note, QStringLiteral("按公式切好"));
    const auto sheet = form->cutSheet();
    QVERIFY(sheet && sheet->log.kept.size() == 3);
}

// Again and again, the curve in place, said once.
void TestLiveSweep::continuousSweepAnnouncedOnce()
{
    SimulatedAnalyser device(145.1);
    panel->connectTo(device.port);
    QTRY_VERIFY_WITH_TIMEOUT(panel->device().has_value(), 10000);
    const auto before = announced.filter(QStringLiteral("扫频完成")).size();
    int updates = 0;
    const auto counting = connect(document, &state::Document::changed, this, [&](state::Document::Changes what) {
        updates += bool(what & state::Document::Live);
    });
    panel->setContinuous(true);
    QTRY_VERIFY_WITH_TIMEOUT(updates >= 3, 10000);
    panel->setContinuous(false);
    QTRY_VERIFY(!panel->isSweeping());
    disconnect(counting);
    QCOMPARE(announced.filter(QStringLiteral("扫频完成")).size(), before + 1);
    QCOMPARE(document->trimLog().kept.size(), 3u);
}

void TestLiveSweep::everyCharacterInTheFace()
{
    for (auto *label : window->findChildren<QLabel *>())
        QCOMPARE(missingGlyphs(label->text()), QString());
}

void TestLiveSweep::noMessage()
{
    QVERIFY(closer->seen.empty());
}

void TestLiveSweep::closingLetsTheAnalyserGo()
{
    window->close(); // lets the analyser go
    QVERIFY(!panel->device());
}

// What goes wrong at the antenna, over a stand-in's prediction: only the
// results matter here.
class TestAnalyserFaults : public QObject, public FormFixture
{
    Q_OBJECT

private slots:
    void init() { openForm(); }
    void cleanup()
    {
        closeForm();
        standIns.made.clear();
    }

    void analyserFaults_data();
    void analyserFaults();

private:
    StandIns standIns;
};

void TestAnalyserFaults::analyserFaults_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<QString>("said"); // after the port
    QTest::newRow("not an analyser") << QStringList{"--fault", "not-analyser"} << false << "：有应答，但不是 NanoVNA";
    QTest::newRow("unplugged in the sweep") << QStringList{"--fault", "unplug"} << true << "：扫频时分析仪被拔出";
    QTest::newRow("a garbled value") << QStringList{"--fault", "garbled"} << true << "：分析仪发来无意义的数值（";
}

// Whatever goes wrong at the antenna: one message naming the port, within
// seconds, and no kept sweep lost.
void TestAnalyserFaults::analyserFaults()
{
    if (!qEnvironmentVariableIsSet("TOLVERA_SIMULATOR"))
        QSKIP("no simulated analyser (TOLVERA_SIMULATOR)");
    QFETCH(QStringList, options);
    QFETCH(bool, connects);
    QFETCH(QString, said);
    auto *window = predictedByStandIns(standIns);
    QVERIFY(window);
    auto *panel = window->analyser();
    auto *document = form->document();
    antenna::TrimLog log;
    log.kept.push_back({QDateTime::currentDateTime(), {}, {}, rf::measuredFile(QStringLiteral("a.s1p"), rf::OnePort{50, {{145, 0.1}, {146, 0.2}}})});
    document->setTrimLog(log);
    SimulatedAnalyser device(146, options);
    QElapsedTimer took;
    took.start();
    panel->connectTo(device.port);
    if (connects) {
        QTRY_VERIFY_WITH_TIMEOUT(panel->device().has_value(), 10000);
        panel->sweepOnce();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!closer->seen.empty(), 10000);
    QVERIFY2(took.elapsed() < 8000, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(closer->seen.size(), 1u);
    QCOMPARE(closer->seen.front().title, QStringLiteral("分析仪出错"));
    QVERIFY2(closer->seen.front().text.startsWith(device.port + said), qPrintable(closer->seen.front().text));
    QCOMPARE(document->trimLog().kept.size(), 1u);
    QTRY_VERIFY(!panel->isSweeping());
}

int main(int argc, char *argv[]) { return uitest::run<TestLiveSweep, TestAnalyserFaults>(argc, argv); }

#include "test_analyserpanel.moc"
