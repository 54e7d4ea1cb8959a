// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// The analyser panel of the prediction window: a NanoVNA (simulated) swept
// live, the sweeps kept as cuts in the trim log, saved and opened again,
// and whatever goes wrong at the antenna.

#include "uitest.h"
#include "usbports.h"

#include "antenna/trimlog.h"
#include "ui/accessible.h"
#include "ui/analyserpanel.h"
#include "ui/cutsheet.h"
#include "ui/messagebox.h"
#include "state/document.h"
#include "ui/swrplot.h"
#include "words/windows.h"
#include "words/words.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>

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
    void sweepButtonsInARow();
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
    // (the simulated J's 60 ohms there want the feed tap lower)
    QVERIFY2(swept.advice.startsWith(QStringLiteral("剪切建议（目标 145 MHz）：A ")), qPrintable(swept.advice));
    QVERIFY2(swept.advice.endsWith(QStringLiteral(" 毫米")) && swept.advice.contains(QStringLiteral("；馈电点下移约 ")),
             qPrintable(swept.advice));
}

void TestLiveSweep::keptInTheLog()
{
    QCOMPARE(document->trimLog().kept.size(), 3u);
    for (int i = 1; i <= 3; ++i) // a line each, the first too
        QVERIFY2(text(qPrintable(QStringLiteral("keptSweep%1").arg(i))).startsWith(QStringLiteral("第 %1 次（").arg(i)),
                 qPrintable(QString::number(i)));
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

// Sweep, continuous and keep side by side in that order, under the cable
// taken out and over the log of cuts, where the eye looks after a cut.
void TestLiveSweep::sweepButtonsInARow()
{
    auto geometry = [this](const char *name) {
        const auto *widget = panel->findChild<QWidget *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return QRect(widget->mapTo(panel, QPoint(0, 0)), widget->size());
    };
    const QRect sweep = geometry("sweep"), continuous = geometry("continuous"), keep = geometry("keep");
    QCOMPARE(continuous.center().y(), sweep.center().y());
    QCOMPARE(keep.center().y(), sweep.center().y());
    QVERIFY(sweep.right() < continuous.left() && continuous.right() < keep.left());
    QVERIFY(geometry("raw").bottom() < sweep.top() && keep.bottom() < geometry("measuredTrim").top());
}

// Saved and opened again, and the same data from its file says the same.
void TestLiveSweep::savedAndOpenedAgain()
{
    const auto log = document->trimLog();
    QTemporaryDir dir;
    const auto folder = dir.filePath(QStringLiteral("log"));
    // Saved as a user saves it: the button, the folder's name typed over the one offered.
    QString offered;
    closer->linger = 60000;
    QTimer::singleShot(0, this, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            const auto chosen = dialog->selectedFiles();
            offered = chosen.isEmpty() ? QString() : QFileInfo(chosen.front()).fileName();
            dialog->setDirectory(dir.path());
            dialog->selectFile(QStringLiteral("log"));
            static_cast<QDialog *>(dialog)->accept(); // as its Save button does
        }
    });
    panel->findChild<QPushButton *>(QStringLiteral("saveLog"))->click();
    closer->linger = 0;
    QCOMPARE(offered, words::trimLogFolder(QDate::currentDate().toString(Qt::ISODate)));
    QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("trimlog.json"))));
    const auto kept = words::measuredFigures(log.kept.back().measurement, document->advice(log.kept.back().measurement), 145);
    QVERIFY(window->importMeasurement(QDir(folder).filePath(QStringLiteral("cut-03.s1p"))));
    const auto fromFile = words::measuredFigures(document->measurements().back(), document->advice(document->measurements().back()), 145);
    QCOMPARE(fromFile.band, kept.band);
    QCOMPARE(fromFile.impedance, kept.impedance);
    QCOMPARE(fromFile.cut, kept.cut);
    QCOMPARE(fromFile.lowest.section(u'：', 1), kept.lowest.section(u'：', 1));
    document->setTrimLog({});
    // Opened as a user opens it: the button, and the folder chosen in its dialog.
    QString asked;
    closer->linger = 60000;
    QTimer::singleShot(0, this, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            asked = dialog->windowTitle();
            dialog->setDirectory(folder);
            static_cast<QDialog *>(dialog)->accept(); // as its Choose button does
        }
    });
    panel->findChild<QPushButton *>(QStringLiteral("openLog"))->click();
    closer->linger = 0;
    QCOMPARE(asked, words::analyserPanel().openSpoken);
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

// A V2's raw ratios through its bridge's errors, calibrated here from a
// short, an open and a load, and the coax to the antenna taken out: what a
// builder with a V2 at the foot of the mast sees, in order.
class TestCalibration : public QObject, public FormFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase()
    {
        device.reset();
        closeForm();
    }

    void rawSweepGivesNoAdvice();
    void dialogSweepsTheStandards();
    void threeStandardsMakeACalibration();
    void corrected();
    void coaxTakenOut_data();
    void coaxTakenOut();
    void figureTakenWhenTyped_data();
    void figureTakenWhenTyped();
    void rawViewOneClickAway();
    void keptWithWhatWasTakenOut();
    void tapMovedOffTheAntennaNotKept();
    void keepDialogTakesTheTapUp();

private:
    QString text(const char *name) const { return window->findChild<QLabel *>(QString::fromLatin1(name))->text(); }
    // A sweep of what is at the cable's end now; the live sweep's summary.
    rf::SwrSummary swept()
    {
        panel->sweepOnce();
        if (!QTest::qWaitFor([&] { return !panel->isSweeping(); }, 10000) || !document->live())
            return {};
        return document->live()->summary;
    }
    void sweepStandard(rf::Standard standard, const char *connect)
    {
        device->say(QByteArray("connect ") + connect);
        QSignalSpy said(panel, &ui::AnalyserPanel::calibrationSaid);
        panel->sweepStandard(standard);
        QVERIFY(said.wait(10000));
        calibrationSaid << said.front().front().toString();
    }

    StandIns standIns;
    QTemporaryDir calibrations;
    std::unique_ptr<SimulatedAnalyser> device;
    ui::PredictionWindow *window = nullptr;
    ui::AnalyserPanel *panel = nullptr;
    state::Document *document = nullptr;
    rf::SwrSummary raw;
    std::optional<rf::OnePort> rawSweep;
    QString rawLowest;
    QStringList calibrationSaid;
};

// The J resonates at 145.4 MHz; the text-protocol NanoVNA-H, calibrated by
// itself, reads it as SWR 1.20 there.
constexpr double calibrationResonance = 145.4;

void TestCalibration::initTestCase()
{
    if (!qEnvironmentVariableIsSet("TOLVERA_SIMULATOR"))
        QSKIP("no simulated analyser (TOLVERA_SIMULATOR)");
    openForm();
    window = predictedByStandIns(standIns);
    QVERIFY(window);
    panel = window->analyser();
    document = form->document();
    panel->setCalibrations(rf::CalibrationStore(calibrations.path()));
    device = std::make_unique<SimulatedAnalyser>(
        calibrationResonance, QStringList{"--protocol", "v2", "--model", "v2", "--error-box", "on"});
    QVERIFY(!device->port.isEmpty());
    panel->connectTo(device->port);
    QTRY_VERIFY_WITH_TIMEOUT(panel->device().has_value(), 10000);
    QVERIFY(!panel->device()->calibrated);
}

void TestCalibration::rawSweepGivesNoAdvice()
{
    raw = swept();
    QVERIFY(raw.best.swr >= 1);
    rawSweep = document->live()->data;
    rawLowest = text("measuredLowest");
    QVERIFY2(rawLowest.endsWith(QStringLiteral("（原始比值，未校准）")), qPrintable(rawLowest));
    QVERIFY2(text("cutAdvice").contains(QStringLiteral("校准")), qPrintable(text("cutAdvice")));
    QVERIFY(!text("cutAdvice").contains(QStringLiteral("加长")) && !text("cutAdvice").contains(QStringLiteral("剪短")));
    QCOMPARE(document->live()->calibrated, rf::Calibrated::No);
}

// The button opens the dialog; its first button sweeps the short, and the
// dialog says so.
void TestCalibration::dialogSweepsTheStandards()
{
    auto *button = panel->findChild<QPushButton *>(QStringLiteral("calibrate"));
    QVERIFY(button && button->isEnabled());
    device->say("connect short");
    QStringList buttons;
    QString progress;
    closer->linger = 60000;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        for (int i = 0; i < 3; ++i) {
            if (auto *b = dialog->findChild<QPushButton *>(QStringLiteral("standard%1").arg(i)))
                buttons << b->text();
        }
        auto *said = dialog->findChild<QLabel *>(QStringLiteral("calibrationProgress"));
        if (auto *b = dialog->findChild<QPushButton *>(QStringLiteral("standard0")); b && said) {
            b->click();
            if (!QTest::qWaitFor([&] { return !said->text().isEmpty(); }, 10000))
                progress = QStringLiteral("(nothing said)");
            else
                progress = said->text();
        }
        dialog->close();
    });
    button->click();
    closer->linger = 0;
    QCOMPARE(buttons, (QStringList{"扫描短路件(&S)", "扫描开路件(&O)", "扫描负载件(&L)"}));
    QCOMPARE(progress, QStringLiteral("短路器已扫频并保存；还需扫频：开路器，50 欧负载"));
}

void TestCalibration::threeStandardsMakeACalibration()
{
    // The short again, over the one from the dialog; then the open and load.
    sweepStandard(rf::Standard::Short, "short");
    sweepStandard(rf::Standard::Open, "open");
    sweepStandard(rf::Standard::Load, "load");
    QCOMPARE(calibrationSaid.size(), 3);
    QCOMPARE(calibrationSaid[1], QStringLiteral("开路器已扫频并保存；还需扫频：50 欧负载"));
    QVERIFY2(calibrationSaid[2].startsWith(QStringLiteral("已校准：NanoVNA-V2，")), qPrintable(calibrationSaid[2]));
    QCOMPARE(QDir(calibrations.path()).entryList(QDir::Files).size(), 1);
    // Sweeping a standard is no sweep of the antenna.
    QCOMPARE(document->live()->summary.best.mhz, raw.best.mhz);
}

// The antenna again: as the calibrated NanoVNA-H reads it, not as the raw
// ratios did.
void TestCalibration::corrected()
{
    device->say("connect antenna");
    const auto summary = swept();
    QCOMPARE(document->live()->calibrated, rf::Calibrated::ByProgram);
    QVERIFY2(std::abs(summary.best.mhz - calibrationResonance) < 0.05, qPrintable(QString::number(summary.best.mhz)));
    QVERIFY2(std::abs(summary.best.swr - 1.20) < 0.02, qPrintable(QString::number(summary.best.swr)));
    // (the raw ratios were well off: the test would pass uncorrected otherwise)
    const auto off = std::abs(rawSweep->gammaAt(calibrationResonance) - document->live()->data.gammaAt(calibrationResonance));
    QVERIFY2(off > 0.04, qPrintable(QString::number(off)));
    QVERIFY(!text("measuredLowest").contains(QStringLiteral("未校准")));
    QVERIFY2(text("cutAdvice").startsWith(QStringLiteral("剪切建议（目标 145 MHz）：A 加长约 ")), qPrintable(text("cutAdvice")));
    QVERIFY2(text("analyserStatus").endsWith(QStringLiteral("；已校准")), qPrintable(text("analyserStatus")));
}

void TestCalibration::coaxTakenOut_data()
{
    QTest::addColumn<QString>("cable");
    QTest::addColumn<double>("metres");
    QTest::addColumn<bool>("own");
    QTest::newRow("10 m of RG-58") << "rg58" << 10.0 << false;
    QTest::newRow("25 m of Aircell 7") << "aircell7" << 25.0 << false;
    QTest::newRow("the builder's own, 10 m") << "own" << 10.0 << true;
}

// The sweep's figures at the antenna's feed: a lossy line seen from the
// analyser makes the antenna look better matched than it is, so taken out
// the SWR rises; what was taken out is said above the figures.
void TestCalibration::coaxTakenOut()
{
    QFETCH(QString, cable);
    QFETCH(double, metres);
    QFETCH(bool, own);
    auto *box = panel->findChild<QComboBox *>(QStringLiteral("cable"));
    auto *length = panel->findChild<QDoubleSpinBox *>(QStringLiteral("cableLength"));
    auto *ownVf = panel->findChild<QDoubleSpinBox *>(QStringLiteral("ownVelocityFactor"));
    QVERIFY(box && length && ownVf);
    box->setCurrentIndex(0);
    const auto atAnalyser = document->live()->summary;
    QVERIFY(text("measuredThrough").isEmpty());
    box->setCurrentIndex(box->findData(cable));
    QVERIFY(box->currentIndex() > 0);
    length->setValue(metres);
    QCOMPARE(ownVf->isVisibleTo(panel), own);
    QVERIFY(document->through().has_value());
    QCOMPARE(document->through()->metres, metres);
    const auto &live = *document->live();
    QVERIFY(live.through.has_value());
    QVERIFY2(live.summary.best.swr > atAnalyser.best.swr + 0.05,
             qPrintable(QStringLiteral("%1 %2").arg(live.summary.best.swr).arg(atAnalyser.best.swr)));
    QVERIFY2(!text("measuredThrough").isEmpty(), "what was taken out is not said");
    // The analyser's own figures are kept beside the feed's.
    QCOMPARE(live.measured.points.size(), live.data.points.size());
    QCOMPARE(live.measured.summary().best.swr, atAnalyser.best.swr);
}

void TestCalibration::figureTakenWhenTyped_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("the cable's length") << "cableLength" << "25";
    QTest::newRow("its velocity factor") << "ownVelocityFactor" << "0.7";
    QTest::newRow("its loss") << "ownLoss" << "25";
}

// A figure of the line is taken out once it is typed (Return), not at each
// digit: "25" would take out 2 m first, and a screen reader hear it.
void TestCalibration::figureTakenWhenTyped()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    auto *cable = panel->findChild<QComboBox *>(QStringLiteral("cable"));
    cable->setCurrentIndex(cable->findData(QStringLiteral("own")));
    auto *figure = panel->findChild<QDoubleSpinBox *>(box);
    QVERIFY(figure && figure->isVisibleTo(panel));
    const auto line = [this] {
        const auto &l = *document->through();
        return QList<double>{l.metres, l.velocityFactor, l.lossDb100};
    };
    const auto before = line();
    figure->setFocus();
    QTest::keyClick(figure, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(figure, typed);
    QCOMPARE(line(), before);
    QTest::keyClick(figure, Qt::Key_Return);
    QVERIFY(line() != before);
    QVERIFY(line().contains(typed.toDouble()));
}

void TestCalibration::rawViewOneClickAway()
{
    auto *box = panel->findChild<QComboBox *>(QStringLiteral("cable"));
    auto *raw = panel->findChild<QCheckBox *>(QStringLiteral("raw"));
    QVERIFY(raw);
    box->setCurrentIndex(0);
    const QString atAnalyser = text("measuredLowest");
    box->setCurrentIndex(box->findData(QStringLiteral("rg58")));
    const QString atFeed = text("measuredLowest");
    QVERIFY(atFeed != atAnalyser);
    raw->setChecked(true);
    QCOMPARE(text("measuredLowest"), atAnalyser);
    QVERIFY(!text("measuredThrough").isEmpty());
    raw->setChecked(false);
    QCOMPARE(text("measuredLowest"), atFeed);
}

void TestCalibration::keptWithWhatWasTakenOut()
{
    panel->keep(antenna::Cut{{{'A', -5}}}, QString());
    QCOMPARE(document->trimLog().kept.size(), 1u);
    const auto &kept = document->trimLog().kept.back().measurement;
    QVERIFY(kept.through.has_value());
    QCOMPARE(kept.through->name, document->through()->name);
    QCOMPARE(kept.calibrated, rf::Calibrated::ByProgram);
    QTemporaryDir folder;
    QVERIFY(!antenna::saveTrimLog(document->trimLog(), folder.path()));
    const auto opened = antenna::openTrimLog(folder.path());
    QVERIFY(std::holds_alternative<antenna::TrimLog>(opened));
    const auto &back = std::get<antenna::TrimLog>(opened).kept.front().measurement;
    QVERIFY(back.through.has_value());
    QCOMPARE(back.calibrated, rf::Calibrated::ByProgram);
    QVERIFY(std::abs(back.summary.best.swr - kept.summary.best.swr) < 0.005);
}

// A tap move that would take the feed below the bend: said, and not kept.
void TestCalibration::tapMovedOffTheAntennaNotKept()
{
    const auto before = document->trimLog().kept.size();
    closer->seen.clear();
    panel->keep(antenna::Cut{{{'A', 0}, {'C', 1000}}, 'C'}, QString());
    QTRY_COMPARE(closer->seen.size(), 1u);
    QVERIFY2(closer->seen.front().text.startsWith(QStringLiteral("未保存：这样馈电点将在弯头以上 -")),
             qPrintable(closer->seen.front().text));
    QCOMPARE(document->trimLog().kept.size(), before);
    // A move that stays on it is kept.
    panel->keep(antenna::Cut{{{'A', 0}, {'C', -2}}, 'C'}, QString());
    QCOMPARE(document->trimLog().kept.size(), before + 1);
    QCOMPARE(closer->seen.size(), 1u);
}

// Kept by its button: the dialog offers the cut advised at the sweep
// before; the feed tap's box says how far the tap went up, and 3 mm typed
// there leaves the tap 3 mm higher.
void TestCalibration::keepDialogTakesTheTapUp()
{
    QVERIFY(document->live());
    const auto before = document->trimLog().kept.size();
    const double tapBefore = (*document->trimmed())['C'];
    const auto advice = document->advice(document->trimLog().kept.back().measurement);
    const auto *advised = std::get_if<antenna::Cut>(&advice);
    QVERIFY(advised);
    double offeredA = -1, advisedA = -2;
    for (const auto &[letter, mm] : advised->mm) {
        if (letter == 'A')
            advisedA = std::round(mm * 2) / 2;
    }
    QString title;
    closer->linger = 60000;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        title = dialog->windowTitle();
        QDoubleSpinBox *tap = nullptr;
        for (auto *box : dialog->findChildren<QDoubleSpinBox *>()) {
            if (box->accessibleName() == words::cutSinceSpoken('A'))
                offeredA = box->value();
            if (box->accessibleName() == words::tapMovedSpoken())
                tap = box;
        }
        if (!tap) {
            dialog->close();
            return;
        }
        tap->setFocus();
        tap->selectAll();
        QTest::keyClicks(tap, QStringLiteral("3"));
        QTest::keyClick(tap, Qt::Key_Return);
    });
    panel->keep();
    closer->linger = 0;
    QCOMPARE(title, words::analyserPanel().keepTitle);
    QCOMPARE(offeredA, advisedA);
    QCOMPARE(document->trimLog().kept.size(), before + 1);
    QCOMPARE((*document->trimmed())['C'], tapBefore + 3);
}

// The connect dialog where the analysers are on USB serial ports: the
// ports that answer listed as they answer, the first chosen, so that Enter
// connects it.
class TestConnectDialog : public QObject
{
    Q_OBJECT

private slots:
    void firstFoundChosen_data();
    void firstFoundChosen();
};

void TestConnectDialog::firstFoundChosen_data()
{
    // Each port: its name, then what answers there (a NanoVNA's USB ids on all).
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QStringList>("listed"); // in order, each port by its name
    const QString modem = QStringLiteral("--fault not-analyser");
    QTest::newRow("two analysers: the first listed chosen")
        << QStringList{"ttyACM0|--model h4", "ttyACM1|"}
        << QStringList{"NanoVNA-H 4 1.2.52  ttyACM0", "NanoVNA-H 1.2.43  ttyACM1"};
    QTest::newRow("a modem first: the analyser after it chosen")
        << QStringList{"ttyACM0|" + modem, "ttyACM1|"} << QStringList{"NanoVNA-H 1.2.43  ttyACM1"};
    QTest::newRow("none answers: nothing chosen") << QStringList{"ttyACM0|" + modem} << QStringList{};
}

void TestConnectDialog::firstFoundChosen()
{
    if (!qEnvironmentVariableIsSet("TOLVERA_SIMULATOR"))
        QSKIP("no simulated analyser (TOLVERA_SIMULATOR)");
    QFETCH(QStringList, ports);
    QFETCH(QStringList, listed);
    UsbSerialPorts usb;
    QVERIFY(usb.isValid());
    std::vector<std::unique_ptr<SimulatedAnalyser>> devices;
    for (const auto &entry : ports) {
        const auto name = entry.section(u'|', 0, 0), options = entry.section(u'|', 1);
        auto args = QStringList{"--link", usb.device(name)};
        if (!options.isEmpty())
            args += options.split(u' ');
        devices.push_back(std::make_unique<SimulatedAnalyser>(145, args));
        QVERIFY(!devices.back()->port.isEmpty());
        QVERIFY(usb.add(name, QStringLiteral("0483:5740")));
    }
    const auto run = usb.runSelf(QStringLiteral("--connect-dialog"), 40000);
    if (run.refused)
        QSKIP(qPrintable("no user namespace with its own /sys here (" + run.complaint
                         + "): the dialog's list untested"));
    QVERIFY2(run.ended, qPrintable(run.said + '\n' + run.complaint));
    // "KEY VALUE" a line
    QMap<QString, QString> shown;
    for (const auto &line : run.said.split(u'\n'))
        shown[line.section(u' ', 0, 0)] = line.section(u' ', 1);
    // Each item: the model and its firmware's version as the device says them, then the port.
    QStringList names;
    for (const auto &item : shown["found"].split(u'|', Qt::SkipEmptyParts))
        names << QString(item).remove(usb.devices() + u'/');
    QCOMPARE(names, listed);
    const auto said = words::analyserPanel();
    QCOMPARE(shown["said"], listed.isEmpty() ? said.noneFound : words::foundAnalysers(int(listed.size())));
    const QString first = listed.isEmpty() ? QString() : listed.first().section(u' ', -1);
    QCOMPARE(QFileInfo(shown["port"]).fileName(), first);
    QCOMPARE(QFileInfo(shown["connected"]).fileName(), first);
}

namespace {

// firstFoundChosen's child: presses the panel's connect button, waits for
// the search to end, then presses Enter. Prints what the dialog showed
// ("found" the items, "|" between them, "said", "port") and the port then
// connected ("connected", empty for none).
int connectDialog(int argc, char **argv)
{
    QApplication app(argc, argv);
    ui::setUpApplication();
    state::Document document;
    QWidget owner;
    ui::MessageBoxes messages(&owner);
    auto *panel = new ui::AnalyserPanel(&document, messages, new ui::Announcer(&owner), &owner);
    owner.show();
    if (!QTest::qWaitForWindowExposed(&owner))
        return 2;
    const auto said = words::analyserPanel();
    QString port;
    QTimer::singleShot(0, panel, [&] {
        QDialog *dialog = nullptr;
        if (!QTest::qWaitFor([&] { return (dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())); }))
            return;
        QLabel *searching = nullptr;
        for (auto *label : dialog->findChildren<QLabel *>()) {
            if (label->text() == said.searching)
                searching = label;
        }
        if (!searching)
            return dialog->reject();
        if (!QTest::qWaitFor([&] { return searching->text() != said.searching; }, 30000))
            return dialog->reject();
        QStringList items;
        auto *found = dialog->findChild<QListWidget *>();
        for (int i = 0; i < found->count(); ++i)
            items << found->item(i)->text();
        port = dialog->findChild<QLineEdit *>()->text();
        std::printf("found %s\nsaid %s\nport %s\n", qPrintable(items.join(u'|')), qPrintable(searching->text()),
                    qPrintable(port));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Return);
    });
    panel->findChild<QPushButton *>(QStringLiteral("connectAnalyser"))->click();
    if (!port.isEmpty() && !QTest::qWaitFor([&] { return panel->device().has_value(); }, 10000))
        std::fprintf(stderr, "%s not connected\n", qPrintable(port));
    std::printf("connected %s\n", panel->device() ? qPrintable(panel->device()->port) : "");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--connect-dialog") == 0)
        return connectDialog(argc, argv);
    return uitest::run<TestLiveSweep, TestAnalyserFaults, TestCalibration, TestConnectDialog>(argc, argv);
}

#include "test_analyserpanel.moc"
