// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// The prediction window: what it predicts and says, where the J stands,
// sweeps measured over the prediction, what a new calculation clears and
// keeps, and each box of the installation reaching the prediction.

#include "uitest.h"

#include "antenna/installation.h"
#include "rf/touchstone.h"
#include "runtime/format.h"
#include "ui/cutsheet.h"
#include "state/document.h"
#include "ui/installationgroup.h"
#include "ui/swrplot.h"
#include "ui/typediagram.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <map>

using namespace uitest;

// What the installation group says: where the J stands, and the lengths
// as built where they are not the formula's.
struct Standing
{
    antenna::Installation installation;
    std::optional<calc::Lengths> asBuilt;

    friend bool operator==(const Standing &, const Standing &) = default;
};

Q_DECLARE_METATYPE(antenna::Installation)
Q_DECLARE_METATYPE(Standing)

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

// The labels a prediction fills, and that nothing but a prediction fills.
const QStringList predictionLabels{
    "swrAtF",      "lowestSwr",   "swrBand",        "gain",    "takeoffAngle", "groundPlaneComparison",
    "freeSpaceSwr", "coaxCurrent", "mastCurrent",   "trimFigure", "lengthsHeading", "lengthA",
    "lengthB",     "lengthC",     "lengthD",        "lengthE", "model"};

// Those of them that are not empty, with their text.
QStringList filled(const QWidget *window)
{
    QStringList texts;
    for (const auto &name : predictionLabels) {
        const auto *label = window->findChild<QLabel *>(name);
        if (!label)
            qFatal("no label %s", qPrintable(name));
        if (!label->text().isEmpty())
            texts << name + QStringLiteral(": ") + label->text();
    }
    return texts;
}

QString labelText(const QWidget *window, const char *name)
{
    const auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
    if (!label)
        qFatal("no label %s", name);
    return label->text();
}

antenna::GroundKind groundNamed(const QString &name)
{
    static const std::map<QString, antenna::GroundKind> kinds{
        {"Free", antenna::GroundKind::Free},     {"Perfect", antenna::GroundKind::Perfect},
        {"Average", antenna::GroundKind::Average}, {"Poor", antenna::GroundKind::Poor},
        {"Good", antenna::GroundKind::Good},     {"Sea", antenna::GroundKind::Sea}};
    return kinds.at(name);
}

// Sets a control of the installation as a user does: "coax=on" (a click
// where it is not), "mastDiameter=42", "ground=Average", "builtReset" (a
// button pressed).
void set(QWidget *window, const QString &action)
{
    const auto name = action.section(u'=', 0, 0);
    const auto value = action.section(u'=', 1);
    auto *widget = window->findChild<QWidget *>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        if (check->isChecked() != (value == u"on"))
            check->click();
    } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(widget)) {
        spin->setValue(value.toDouble());
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        combo->setCurrentIndex(combo->findData(int(groundNamed(value))));
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->click();
    }
}

QString describe(const Standing &standing)
{
    const auto &i = standing.installation;
    auto value = [](const std::optional<double> &v) { return v ? QString::number(*v) : QStringLiteral("none"); };
    const auto &b = standing.asBuilt;
    return QStringLiteral("ground %1, height %2 m, mast %3, coax %4, choke %5 at %6 m, as built %7")
        .arg(int(i.ground))
        .arg(i.height)
        .arg(value(i.mast), value(i.coax), value(i.choke ? std::optional(i.choke->ohms) : std::nullopt))
        .arg(i.chokeAt)
        .arg(b ? QStringLiteral("%1 %2 %3 %4").arg(b->a).arg(b->b).arg(b->c).arg(b->d) : QStringLiteral("none"));
}

// What a group's boxes say.
Standing standingOf(const ui::InstallationGroup &group)
{
    state::Inputs in;
    group.fill(in);
    std::optional<calc::Lengths> built;
    if (in.asBuilt) {
        antenna::Antenna a = antenna::JPole{}.antenna();
        for (const auto &[letter, mm] : *in.asBuilt)
            a.set(letter, mm);
        built = antenna::JPole::of(a).lengths();
    }
    return {in.installation, built};
}

// What a prediction was of.
Standing standingOf(const antenna::Prediction &p)
{
    return {p.installation, p.asBuilt ? std::optional(antenna::JPole::of(p.asCut).lengths()) : std::nullopt};
}

// What the window calculates for 145 MHz.
calc::Calculated calculated145()
{
    calc::BoxTexts boxes(QStringLiteral("145"));
    return std::get<calc::Calculated>(calc::calculate(boxes));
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
    void everyFieldSpokenByName();
    void typeChosen_data();
    void typeChosen();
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
        QVERIFY(arrived.front().contains(QStringLiteral("按管径修正 A %1 毫米").arg(rt::format00(p.corrected['A']))));
        QCOMPARE(window->findChild<QLabel *>("lengthA")->text().simplified(),
                 QStringLiteral("A %1 毫米（%2）").arg(rt::format00(p.corrected['A']), results()[0]));
        QCOMPARE(p.asCut.conductor.diameter, tube > 0 ? tube : 15.0);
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

void TestPredictionWindow::typeChosen_data()
{
    QTest::addColumn<QStringList>("chosen"); // the types chosen in turn in 天线类型
    QTest::addColumn<double>("tube"); // typed into the box first
    QTest::addColumn<QString>("builtOf"); // then chosen in 材料 (empty: left as the type has it)
    QTest::addColumn<QList<double>>("own"); // an own line's vf, spacing and wire, typed in that order
    QTest::addColumn<bool>("line"); // the last one is of two-wire line, the tube box hidden
    QTest::addColumn<double>("wire"); // mm: the tube, or the line's wire
    QTest::addColumn<double>("vf"); // the line's (1 for a tube)
    const QList<double> none;
    QTest::newRow("Slim Jim: of the tube in the box")
        << QStringList{"slimjim"} << 20.0 << QString() << none << false << 20.0 << 1.0;
    QTest::newRow("twin-lead J: of 300-ohm ribbon")
        << QStringList{"twinlead"} << 0.0 << QString() << none << true << 0.81 << 0.80;
    QTest::newRow("twin-lead J of window line")
        << QStringList{"twinlead"} << 0.0 << "window450" << none << true << 1.02 << 0.90;
    QTest::newRow("Slim Jim of ladder line")
        << QStringList{"slimjim"} << 0.0 << "ladder600" << none << true << 2.0 << 0.98;
    QTest::newRow("twin-lead J of a line of one's own")
        << QStringList{"twinlead"} << 0.0 << "own" << QList<double>{0.91, 12, 1.6} << true << 1.6 << 0.91;
    QTest::newRow("an own line's wire stops at two thirds of its spacing")
        << QStringList{"twinlead"} << 0.0 << "own" << QList<double>{0.85, 6, 5} << true << 4.0 << 0.85;
    QTest::newRow("twin-lead J, then the Slim Jim: still of the ribbon")
        << QStringList{"twinlead", "slimjim"} << 20.0 << QString() << none << true << 0.81 << 0.80;
    QTest::newRow("Slim Jim of window line, then the J: the tube again")
        << QStringList{"slimjim", "j"} << 20.0 << "window450" << none << false << 20.0 << 1.0;
    QTest::newRow("twin-lead J, then the J: the tube again")
        << QStringList{"twinlead", "j"} << 0.0 << QString() << none << false << 15.0 << 1.0;
}

// A type chosen in the window is predicted as it is made: of the tube in
// the box where it is bent from tube, of ribbon where it is cut from line
// only (as --antenna twinlead alone), of the line chosen in 材料 where the
// type takes one, never refused for the conductor the type before it had;
// its diagram and lengths are its own.
void TestPredictionWindow::typeChosen()
{
    QFETCH(QStringList, chosen);
    QFETCH(double, tube);
    QFETCH(QString, builtOf);
    QFETCH(QList<double>, own);
    QFETCH(bool, line);
    QFETCH(double, wire);
    QFETCH(double, vf);
    auto *window = predicted145();
    QVERIFY(window);
    auto *box = window->findChild<QDoubleSpinBox *>("tube");
    if (tube > 0) {
        box->setValue(tube);
        QTest::qWait(500); // the pause after a tube is typed, and its run
        QTRY_VERIFY_WITH_TIMEOUT(!window->isRunning(), 30000);
    }
    auto *types = window->findChild<QComboBox *>("antennaType");
    auto *material = window->findChild<QComboBox *>("builtOf");
    const auto made = [&] {
        return !window->isRunning() && window->prediction() && window->prediction()->asCut.type->id() == chosen.back()
               && window->prediction()->asCut.conductor.diameter == wire;
    };
    for (const auto &id : chosen) {
        types->setCurrentIndex(types->findData(id));
        if (&id == &chosen.back() || builtOf.isEmpty())
            continue;
        QTRY_VERIFY_WITH_TIMEOUT(!window->isRunning() && window->prediction()
                                     && window->prediction()->asCut.type->id() == id,
                                 60000);
        // The line chosen for the first type, then the next one.
        material->setCurrentIndex(material->findData(builtOf));
        QTest::qWait(500);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isRunning(), 60000);
    }
    if (chosen.size() == 1 && !builtOf.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(!window->isRunning(), 60000);
        QVERIFY2(material->findData(builtOf) >= 0, qPrintable(builtOf));
        material->setCurrentIndex(material->findData(builtOf));
        if (!own.isEmpty()) {
            window->findChild<QDoubleSpinBox *>("lineVelocityFactor")->setValue(own[0]);
            window->findChild<QDoubleSpinBox *>("lineSpacing")->setValue(own[1]);
            window->findChild<QDoubleSpinBox *>("lineWire")->setValue(own[2]);
        }
        QTest::qWait(500);
    }
    QTRY_VERIFY_WITH_TIMEOUT(made(), 60000);
    const auto &p = *window->prediction();
    const auto status = window->findChild<QLabel *>("status")->text();
    QCOMPARE(p.asCut.conductor.kind == antenna::Conductor::Kind::Line, line);
    QCOMPARE(p.asCut.conductor.velocityFactor, vf);
    if (!own.isEmpty())
        QCOMPARE(p.asCut.conductor.spacing, own[1]);
    QCOMPARE(box->isVisibleTo(window), !line);
    // The J and the collinear J are of tube only: nothing to choose.
    QCOMPARE(material->isEnabled(), p.asCut.type->takes(antenna::Conductor::Kind::Line));
    // The line it is made of, by its name in 材料.
    const QHash<QString, QString> lineNames{{QStringLiteral("ribbon300"), QStringLiteral("300 欧扁平馈线")},
                                            {QStringLiteral("window450"), QStringLiteral("450 欧窗口线")},
                                            {QStringLiteral("ladder600"), QStringLiteral("600 欧明线")}};
    if (line && own.isEmpty())
        QCOMPARE(material->currentText(), lineNames.value(builtOf.isEmpty() ? QStringLiteral("ribbon300") : builtOf));
    QVERIFY2(status.contains(line ? QStringLiteral("速度因子") : rt::format00(wire)), qPrintable(status));
    QVERIFY2(window->findChild<QLabel *>("swrAtF")->text().startsWith(QStringLiteral("145 MHz 处驻波比")),
             qPrintable(window->findChild<QLabel *>("swrAtF")->text() + " | " + status));
    QCOMPARE(window->findChild<ui::TypeDiagramView *>("diagram")->type(), p.asCut.type);
    QCOMPARE(window->findChild<QLabel *>("lengthA")->text().simplified().left(2), QStringLiteral("A "));
    // The boxes as built show the lengths of what it is made of now: left at
    // another's, the next change would model them as the builder's own.
    QVERIFY(!p.asBuilt);
    const auto &curves = window->findChild<ui::SwrPlot *>("swrPlot")->chart().curves;
    QVERIFY(curves.size() >= 2);
    QCOMPARE(curves[1].label, line ? QStringLiteral("按馈线修正") : QStringLiteral("按管径修正"));
    for (const char letter : p.asCut.type->letters()) {
        const auto *built = window->findChild<QDoubleSpinBox *>(QStringLiteral("built%1").arg(QLatin1Char(letter)));
        QVERIFY2(built && std::abs(built->value() - p.asCut[letter]) < 0.006, qPrintable(QString(QLatin1Char(letter))));
    }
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

// What a screen reader says of each box and list Tab reaches: a name of
// its own, never its label read out with the access key as "(G)" and the
// colon. (Windows' screen readers read this name for a list too; on Linux
// a list is spoken by its current item, and Orca finds its label.)
void TestPredictionWindow::everyFieldSpokenByName()
{
    auto *window = predicted145();
    QVERIFY(window);
    static const QRegularExpression accessKey(QStringLiteral("\\([A-Z]\\)|[:：&]"));
    int reached = 0;
    for (auto *widget : window->findChildren<QWidget *>()) {
        const bool field = qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
            || qobject_cast<QLineEdit *>(widget);
        if (!field || !widget->isVisibleTo(window) || !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
            continue;
        const auto name = widget->accessibleName();
        QVERIFY2(!name.isEmpty() && !name.contains(accessKey),
                 qPrintable(widget->objectName() + QStringLiteral(" is named \"") + name + u'"'));
        ++reached;
    }
    QVERIFY(reached > 10);
}

// What the window holds as the user goes on: a new calculation drops the
// prediction of the old one and keeps the sweeps; a calculation stopped by
// a message leaves nothing to predict or print; every box of the
// installation, and the tube, reaches the prediction. On a stand-in for
// nec2c, which answers at once.
class TestPredictionState : public QObject, public FormFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        standIns = std::make_unique<StandIns>();
        openForm();
    }
    void cleanup()
    {
        standIns->release(); // the window waits for its runs as it goes
        closeForm();
        standIns.reset();
    }

    void newCalculationDropsThePrediction_data();
    void newCalculationDropsThePrediction();
    void calculationStoppedLeavesNothing_data();
    void calculationStoppedLeavesNothing();
    void asBuiltBoxesTakeTheNewFormula();
    void eachInstallationBox_data();
    void eachInstallationBox();
    void installationReachesThePrediction_data();
    void installationReachesThePrediction();
    void installationBoxesApply_data();
    void installationBoxesApply();
    void chokeMeasuredInAFile_data();
    void chokeMeasuredInAFile();
    void askedAgainComesForward();

private:
    // An imported sweep and a kept one, in the window.
    void measure(ui::PredictionWindow *window);

    std::unique_ptr<StandIns> standIns;
};

// Asked for again (Ctrl+R) while it lies open behind the calculator, the
// prediction window comes to the front with the keyboard in it, the same
// window with what it showed.
void TestPredictionState::askedAgainComesForward()
{
    auto *window = predictedByStandIns(*standIns);
    QVERIFY(window);
    form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), form.get());
    key(Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QCOMPARE(form->findChildren<ui::PredictionWindow *>().size(), 1);
    QVERIFY(window->prediction().has_value());
}

void TestPredictionState::measure(ui::PredictionWindow *window)
{
    QVERIFY(window->importMeasurement(QStringLiteral(TOLVERA_TEST_DATA "/gamma-ri-mhz.s1p")));
    antenna::TrimLog log;
    auto sweep = rf::measurement(QStringLiteral("第 1 次"), {}, resonatingAt(146));
    log.kept.push_back({QDateTime::currentDateTime(), {{{'A', 0.0}, {'B', 0.0}}}, QStringLiteral("按公式切好"),
                        std::move(sweep)});
    form->document()->setTrimLog(log);
}

void TestPredictionState::newCalculationDropsThePrediction_data()
{
    QTest::addColumn<QString>("again"); // calculated after the prediction of 145 MHz
    QTest::addColumn<double>("mhz");
    QTest::newRow("the same frequency again") << "145" << 145.0;
    QTest::newRow("another frequency") << "146" << 146.0;
    QTest::newRow("the same number written otherwise") << "１４５" << 145.0;
}

// The old prediction goes at once, from the document, the window and the
// cut sheet, while the new one is made; the sweeps of the antenna being
// trimmed stay.
void TestPredictionState::newCalculationDropsThePrediction()
{
    QFETCH(QString, again);
    QFETCH(double, mhz);

    auto *window = predictedByStandIns(*standIns);
    QVERIFY(window);
    measure(window);
    QVERIFY(!filled(window).isEmpty());
    const auto plot = [&] { return window->findChild<ui::SwrPlot *>("swrPlot")->chart().curves.size(); };
    QCOMPARE(plot(), 2u + 2u); // as calculated and corrected, the imported and the kept sweep
    const auto made = standIns->made.size();

    standIns->holdEach = true;
    calculate(again);
    QCOMPARE(standIns->made.size(), made + 1); // a new run, under way
    QVERIFY(window->isRunning());
    QVERIFY(!window->prediction());
    QCOMPARE(filled(window), QStringList());
    QCOMPARE(labelText(window, "status"), QStringLiteral("正在用 nec2c 计算 %1 MHz……").arg(again));
    QCOMPARE(plot(), 2u); // the sweeps alone
    auto sheet = form->cutSheet();
    QVERIFY(sheet);
    QCOMPARE(sheet->results.frequency, again);
    QVERIFY(!sheet->prediction);
    // The model's trim figure went with the prediction, and one cut gives none of the builder's.
    QVERIFY(std::holds_alternative<antenna::NoAdvice>(sheet->advice));
    // The sweeps stay, on the sheet too.
    QCOMPARE(window->measurements().size(), 1u);
    QCOMPARE(form->document()->trimLog().kept.size(), 1u);
    QVERIFY(labelText(window, "measuredLowest").startsWith(QStringLiteral("实测 第 1 次：最低驻波比 ")));
    QCOMPARE(sheet->measured.size(), 2u);
    QCOMPARE(sheet->log.kept.size(), 1u);

    standIns->release();
    QTRY_VERIFY_WITH_TIMEOUT(window->prediction() && !window->isRunning(), 10000);
    QCOMPARE(window->prediction()->mhz, mhz);
    QVERIFY2(labelText(window, "swrAtF").startsWith(QStringLiteral("%1 MHz 处驻波比").arg(again)),
             qPrintable(labelText(window, "swrAtF")));
    QCOMPARE(labelText(window, "status"), QStringLiteral("预测完成：%1 MHz，管径 15.00 毫米").arg(again));
    QCOMPARE(plot(), 2u + 2u);
    sheet = form->cutSheet();
    QVERIFY(sheet && sheet->prediction);
    QCOMPARE(sheet->prediction->mhz, sheet->results.mhz);
    QCOMPARE(sheet->measured.size(), 2u);
    QVERIFY(closer->seen.empty());
}

void TestPredictionState::calculationStoppedLeavesNothing_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("title"); // of the message
    QTest::newRow("input error") << "abc" << "出错啦...";
    QTest::newRow("missing frequency") << "  " << "缺少数据...";
    QTest::newRow("overflow after A to D") << "1.2e-303" << "Tolvera";
}

// After a calculation stopped by a message there are no results: nothing
// predicted, nothing to print, save or predict, and no run started; the
// sweeps stay.
void TestPredictionState::calculationStoppedLeavesNothing()
{
    QFETCH(QString, frequency);
    QFETCH(QString, title);

    auto *window = predictedByStandIns(*standIns);
    QVERIFY(window);
    measure(window);
    const auto made = standIns->made.size();
    calculate(frequency);
    QCOMPARE(closer->seen.size(), 1u);
    QCOMPARE(closer->seen.front().title, title);

    QVERIFY(!form->document()->results());
    QVERIFY(!form->cutSheet());
    QVERIFY(!window->prediction());
    QCOMPARE(filled(window), QStringList());
    QCOMPARE(labelText(window, "status"), QStringLiteral("尚无结果：请先在主窗口按“输出结果”"));
    for (const char *name : {"printCutSheet", "saveCutSheet", "predict"}) {
        auto *action = form->findChild<QAction *>(QString::fromLatin1(name));
        QVERIFY2(action && !action->isEnabled(), name);
    }
    QCOMPARE(window->measurements().size(), 1u);
    QCOMPARE(form->document()->trimLog().kept.size(), 1u);
    QVERIFY(!labelText(window, "measuredLowest").isEmpty());
    QTest::qWait(500); // longer than the window waits before it simulates
    QCOMPARE(standIns->made.size(), made);
    QVERIFY(!window->prediction());
    QVERIFY(!window->isRunning());
}

// The lengths as built start from the formula's for each new calculation:
// a J built for 145 MHz is not what the results for 146 MHz are predicted as.
void TestPredictionState::asBuiltBoxesTakeTheNewFormula()
{
    auto *window = predictedByStandIns(*standIns);
    QVERIFY(window);
    set(window, QStringLiteral("builtA=1470"));
    QTRY_VERIFY_WITH_TIMEOUT(window->prediction() && window->prediction()->asBuilt, 5000);

    calculate(QStringLiteral("146"));
    const auto lengths = form->document()->results()->lengths;
    const double expected[] = {lengths.a, lengths.b, lengths.c, lengths.d};
    for (int i = 0; i < 4; ++i) {
        const auto name = QStringLiteral("built%1").arg(QLatin1Char(char('A' + i)));
        const double shown = window->findChild<QDoubleSpinBox *>(name)->value();
        QVERIFY2(std::abs(shown - expected[i]) < 0.006, qPrintable(QStringLiteral("%1 %2").arg(name).arg(shown)));
    }
    QTRY_VERIFY_WITH_TIMEOUT(window->prediction() && !window->isRunning(), 5000);
    const auto &p = *window->prediction();
    QCOMPARE(p.mhz, 146.0);
    QVERIFY2(!p.asBuilt, qPrintable(describe(standingOf(p))));
    QVERIFY2(std::abs(p.asCut['A'] - lengths.a) < 0.006, qPrintable(QString::number(p.asCut['A'])));
    QVERIFY(!labelText(window, "lengthsHeading").contains(QStringLiteral("实际制作尺寸")));
    QCOMPARE(standIns->made.size(), 3u); // one run for the new results
}

namespace {

// Every box of the installation, changed on its own after `before`, and
// what the installation then is.
struct InstallationRow
{
    const char *name;
    QStringList before;
    QString change;
    Standing installation;
    double tube = antenna::defaultTube; // the prediction window's
};

const std::vector<InstallationRow> &installationRows()
{
    using antenna::GroundKind;
    auto with = [](auto change) {
        Standing i;
        change(i.installation);
        return i;
    };
    const QStringList coax{"coax=on"};
    const QStringList choked{"coax=on", "choke=on"};
    auto ground = [&](const char *row, const char *name, GroundKind kind) {
        return InstallationRow{row, {}, QStringLiteral("ground=%1").arg(QLatin1String(name)),
                               with([&](auto &i) { i.ground = kind; })};
    };
    auto built = [&](const char *row, const char *change, calc::Lengths asBuilt) {
        return InstallationRow{row, {}, change, Standing{{}, asBuilt}};
    };
    static const std::vector<InstallationRow> rows{
        ground("ground: average", "Average", GroundKind::Average),
        ground("ground: poor or city", "Poor", GroundKind::Poor),
        ground("ground: good", "Good", GroundKind::Good),
        ground("ground: sea water", "Sea", GroundKind::Sea),
        ground("ground: perfect", "Perfect", GroundKind::Perfect),
        {"ground: free space again", {"ground=Average"}, "ground=Free", {}},
        {"height over a ground", {"ground=Average"}, "height=6",
         with([](auto &i) { i.ground = GroundKind::Average, i.height = 6; })},
        {"height in free space", {}, "height=3", with([](auto &i) { i.height = 3; })},
        {"a mast", {}, "mast=on", with([](auto &i) { i.mast = 30; })},
        {"the mast's diameter", {"mast=on"}, "mastDiameter=42", with([](auto &i) { i.mast = 42; })},
        {"no mast again", {"mast=on"}, "mast=off", {}},
        {"coax", {}, "coax=on", with([](auto &i) { i.coax = 5; })},
        {"the coax's diameter", coax, "coaxDiameter=7.5", with([](auto &i) { i.coax = 7.5; })},
        {"no coax again", coax, "coax=off", {}},
        {"a choke", coax, "choke=on", with([](auto &i) { i.coax = 5, i.choke = 1000; })},
        {"the choke's ohms", choked, "chokeOhms=1500", with([](auto &i) { i.coax = 5, i.choke = 1500; })},
        {"the choke's place", choked, "chokeAt=2.5", with([](auto &i) { i.coax = 5, i.choke = 1000, i.chokeAt = 2.5; })},
        {"no choke again", choked, "choke=off", with([](auto &i) { i.coax = 5; })},
        {"no coax takes the choke with it", choked, "coax=off", {}},
        built("as built: A", "builtA=1470", {1470, 491.88, 48.35, 46.25}),
        built("as built: B", "builtB=480", {1481.96, 480, 48.35, 46.25}),
        built("as built: C", "builtC=50", {1481.96, 491.88, 50, 46.25}),
        built("as built: D", "builtD=44", {1481.96, 491.88, 48.35, 44}),
        {"as built: the formula's typed again", {"builtA=1470"}, "builtA=1481.96", {}},
        {"按公式值 puts the formula's back", {"builtA=1470", "builtC=50"}, "builtReset", {}},
    };
    return rows;
}

void addInstallationRows(const QStringList &only = {})
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("change");
    QTest::addColumn<Standing>("installation");
    QTest::addColumn<double>("tube");
    for (const auto &r : installationRows()) {
        if (only.isEmpty() || only.contains(QString::fromUtf8(r.name)))
            QTest::newRow(r.name) << r.before << r.change << r.installation << r.tube;
    }
}

} // namespace

void TestPredictionState::eachInstallationBox_data() { addInstallationRows(); }

// Each box, changed on its own, asks for a new prediction once and is read
// as what it says: a box read wrongly, or one that does not ask, fails its
// row.
void TestPredictionState::eachInstallationBox()
{
    QFETCH(QStringList, before);
    QFETCH(QString, change);
    QFETCH(Standing, installation);

    state::Document document;
    document.setResults(calculated145());
    ui::InstallationGroup group(&document);
    for (const auto &action : before)
        set(&group, action);
    QSignalSpy changed(&group, &ui::InstallationGroup::changed);
    set(&group, change);
    QCOMPARE(changed.size(), 1);
    QVERIFY2(standingOf(group) == installation,
             qPrintable(describe(standingOf(group)) + QStringLiteral(", not ") + describe(installation)));
}

void TestPredictionState::installationReachesThePrediction_data()
{
    // The window waits a moment after each change before it predicts: a
    // row for each kind of control, and the tube.
    addInstallationRows({"ground: average", "height over a ground", "the choke's place", "as built: D",
                         "按公式值 puts the formula's back"});
    Standing coax;
    coax.installation.coax = 5;
    QTest::newRow("the tube") << QStringList() << "tube=8" << Standing{} << 8.0;
    QTest::newRow("the tube, with coax") << QStringList{"coax=on"} << "tube=20" << coax << 20.0;
}

// What the boxes say is what the window has predicted, once the change is
// in: the window asks for a new prediction when told of a change, and
// predicts what the boxes then say.
void TestPredictionState::installationReachesThePrediction()
{
    QFETCH(QStringList, before);
    QFETCH(QString, change);
    QFETCH(Standing, installation);
    QFETCH(double, tube);

    auto *window = predictedByStandIns(*standIns);
    QVERIFY(window);
    auto predictedAgain = [&](std::size_t runs) {
        return QTest::qWaitFor([&] { return standIns->made.size() > runs && !window->isRunning() && window->prediction(); },
                               5000);
    };
    if (!before.isEmpty()) {
        const auto runs = standIns->made.size();
        for (const auto &action : before)
            set(window, action);
        QVERIFY(predictedAgain(runs));
    }
    const auto runs = standIns->made.size();
    set(window, change);
    QVERIFY2(predictedAgain(runs), "no new prediction");
    QCOMPARE(standIns->made.size(), runs + 1);

    const auto &p = *window->prediction();
    QVERIFY2(standingOf(p) == installation,
             qPrintable(describe(standingOf(p)) + QStringLiteral(" predicted, not ") + describe(installation)));
    const auto lengths = installation.asBuilt ? *installation.asBuilt : form->document()->results()->lengths;
    const double asCut[] = {p.asCut['A'], p.asCut['B'], p.asCut['C'], p.asCut['D']};
    const double expected[] = {lengths.a, lengths.b, lengths.c, lengths.d};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::abs(asCut[i] - expected[i]) < 0.006, qPrintable(QStringLiteral("%1: %2").arg(QLatin1Char(char('A' + i))).arg(asCut[i])));
    QCOMPARE(p.asCut.conductor.diameter, tube);
    // The stand-in solved the J standing there, not only the J alone (the
    // first it solves) and the ground plane.
    const auto solved = standIns->made.back()->solved();
    const auto alone = solved.front().structure.wires().size();
    const bool installed = std::any_of(solved.begin(), solved.end(), [&](const antenna::Simulation &s) {
        const auto wires = s.structure.wires().size();
        return wires > alone || (wires == alone && s.structure.ground().kind != antenna::Ground::Kind::FreeSpace);
    });
    QCOMPARE(installed, !installation.installation.isBare());
    QVERIFY(closer->seen.empty());
}

void TestPredictionState::installationBoxesApply_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("enabled"); // of the boxes that only some installations have
    QTest::addColumn<QString>("heightLabel");
    QTest::addColumn<QString>("heightName"); // what a screen reader calls it

    const QString below = QStringLiteral("J 下方长度(&H)：");
    const QString belowName = QStringLiteral("J 下方桅杆和电缆的长度 米");
    const QString above = QStringLiteral("离地高度(&H)：");
    const QString aboveName = QStringLiteral("J 底部离地高度 米");
    QTest::newRow("at start: free space, nothing below") << QStringList() << QStringList() << below << belowName;
    QTest::newRow("a mast") << QStringList{"mast=on"} << QStringList{"mastDiameter"} << below << belowName;
    QTest::newRow("the mast taken away") << QStringList{"mast=on", "mast=off"} << QStringList() << below << belowName;
    QTest::newRow("coax: its diameter, and a choke to put on it")
        << QStringList{"coax=on"} << QStringList{"coaxDiameter", "choke"} << below << belowName;
    QTest::newRow("coax and a choke") << QStringList{"coax=on", "choke=on"}
                                      << QStringList{"coaxDiameter", "choke", "chokeOhms", "chokeAt"} << below << belowName;
    QTest::newRow("the coax taken away from under its choke")
        << QStringList{"coax=on", "choke=on", "coax=off"} << QStringList() << below << belowName;
    QTest::newRow("the choke taken off") << QStringList{"coax=on", "choke=on", "choke=off"}
                                         << QStringList{"coaxDiameter", "choke"} << below << belowName;
    QTest::newRow("everything") << QStringList{"mast=on", "coax=on", "choke=on"}
                                << QStringList{"mastDiameter", "coaxDiameter", "choke", "chokeOhms", "chokeAt"} << below
                                << belowName;
    QTest::newRow("over average ground") << QStringList{"ground=Average"} << QStringList() << above << aboveName;
    QTest::newRow("over perfect ground, a mast")
        << QStringList{"ground=Perfect", "mast=on"} << QStringList{"mastDiameter"} << above << aboveName;
    QTest::newRow("back to free space") << QStringList{"ground=Sea", "ground=Free"} << QStringList() << below << belowName;
}

// Only the boxes that apply can be changed: a choke needs coax, a mast's
// diameter a mast; the height is the length hanging below the J in free
// space, and says so, to the eye and to a screen reader.
void TestPredictionState::installationBoxesApply()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, enabled);
    QFETCH(QString, heightLabel);
    QFETCH(QString, heightName);

    state::Document document;
    document.setResults(calculated145());
    ui::InstallationGroup group(&document);
    group.show();
    for (const auto &action : actions)
        set(&group, action);
    QStringList on;
    for (const char *name : {"mastDiameter", "coaxDiameter", "choke", "chokeOhms", "chokeAt"}) {
        auto *box = group.findChild<QWidget *>(QString::fromLatin1(name));
        QVERIFY(box);
        if (box->isEnabled())
            on << QString::fromLatin1(name);
    }
    QCOMPARE(on, enabled);
    // These are always there to change.
    for (const char *name : {"ground", "height", "mast", "coax", "builtA", "builtB", "builtC", "builtD", "builtReset"})
        QVERIFY2(group.findChild<QWidget *>(QString::fromLatin1(name))->isEnabled(), name);
    auto *height = group.findChild<QDoubleSpinBox *>(QStringLiteral("height"));
    const auto labels = group.findChildren<QLabel *>();
    const auto label = std::find_if(labels.begin(), labels.end(), [&](QLabel *l) { return l->buddy() == height; });
    QVERIFY(label != labels.end());
    QCOMPARE((*label)->text(), heightLabel);
    QCOMPARE(height->accessibleName(), heightName);
}

void TestPredictionState::chokeMeasuredInAFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("said"); // under the choke's ohms
    // 800 + j1200 ohms in series through a 50-ohm fixture: S21 = 100 / (900 + j1200).
    const QByteArray line = " 0 0 0.04 -0.053333333333333333 0.04 -0.053333333333333333 0 0\n";
    const QByteArray head = "# MHz S RI R 50\n";
    QTest::newRow("a choke measured around f") << head + "140" + line + "150" + line << "choke.s2p" << true
                                               << "choke.s2p：145.000 MHz 处 800.0 + j1200.0 欧";
    QTest::newRow("measured, but not at f") << head + "430" + line + "440" + line << "choke.s2p" << true
                                            << "实测扼流圈文件 choke.s2p 只覆盖 430 至 440 MHz";
    QTest::newRow("a one-port file") << head + "145 0.9 0.1\n" << "choke.s1p" << false << "choke.s1p：没有 S21";
    QTest::newRow("no file there") << QByteArray() << "" << false << "nothing.s2p：";
}

// The choke's "…" takes a measured file in place of the ohms and says what
// it is at f, or why it cannot be at f; a file that is no choke is said
// and changes nothing; ohms typed again are the choke again.
void TestPredictionState::chokeMeasuredInAFile()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(bool, taken);
    QFETCH(QString, said);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("nothing.s2p"));
    if (!name.isEmpty()) {
        path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    state::Document document;
    document.setResults(calculated145());
    ui::InstallationGroup group(&document);
    group.show();
    set(&group, QStringLiteral("coax=on"));
    set(&group, QStringLiteral("choke=on"));
    QVERIFY(group.findChild<QWidget *>(QStringLiteral("chokeFile"))->isEnabled());
    QSignalSpy changed(&group, &ui::InstallationGroup::changed);
    QCOMPARE(group.useChokeFile(path), taken);
    QCOMPARE(changed.size(), taken ? 1 : 0);
    state::Inputs in;
    group.fill(in);
    QVERIFY(in.installation.choke.has_value());
    QCOMPARE(in.installation.choke->measured.has_value(), taken);
    if (taken)
        QCOMPARE(in.installation.choke->measured->file, path);
    else
        QCOMPARE(in.installation.choke->ohms, 1000.0);
    auto *line = group.findChild<QLabel *>(QStringLiteral("chokeMeasured"));
    QVERIFY(line->isVisible());
    QVERIFY2(line->text().startsWith(said), qPrintable(line->text()));
    if (taken) { // said only while there is a choke
        set(&group, QStringLiteral("choke=off"));
        QVERIFY(!line->isVisible());
        set(&group, QStringLiteral("choke=on"));
        QVERIFY(line->isVisible());
    }

    set(&group, QStringLiteral("chokeOhms=1500"));
    group.fill(in);
    QVERIFY(in.installation.choke == antenna::Choke(1500));
    QVERIFY(!line->isVisible());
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
    void everyBoxShowsItsLongestValue();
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
    QCOMPARE(p.asCut['A'], 1470.0); // as built
    QCOMPARE(p.asCut['B'], 491.88);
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

// A number typed into the installation or the lengths as built is seen
// whole, its unit too, up to the largest the box takes.
void TestWhereItStands::everyBoxShowsItsLongestValue()
{
    const auto boxes = window->findChild<QGroupBox *>("installation")->findChildren<QDoubleSpinBox *>();
    QVERIFY(boxes.size() >= 5);
    for (auto *box : boxes) {
        if (!box->isVisible())
            continue;
        const auto longest = box->textFromValue(box->maximum()) + box->suffix();
        auto *edit = box->findChild<QLineEdit *>();
        QVERIFY2(edit->fontMetrics().horizontalAdvance(longest) <= edit->width(),
                 qPrintable(box->objectName() + ": " + longest + " in " + QString::number(edit->width())));
    }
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
    void handedOn();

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
                // Sent straight to the window, the events would arrive either way: Qt only
                // brings a real drag to a window that takes drops.
                QVERIFY(window->acceptDrops());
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

// 导出…: no prediction, nothing to hand on; then its curves as Touchstone
// (the suffix added, the corrected one beside) or its deck by the name's
// suffix; a folder that is not there is one message, and the button
// follows the prediction away when the calculation changes.
void TestMeasuredSweeps::handedOn()
{
    openForm();
    calculate(QStringLiteral("145"));
    key(Qt::Key_R, Qt::ControlModifier);
    auto *window = form->findChild<ui::PredictionWindow *>();
    QVERIFY(window);
    auto *button = window->findChild<QPushButton *>(QStringLiteral("exportPrediction"));
    QVERIFY(button);
    QVERIFY(!window->prediction() && !button->isEnabled() && !window->exportPrediction(dir.filePath(QStringLiteral("early"))));
    QVERIFY(QTest::qWaitFor([&] { return window->prediction().has_value(); }, 30000));
    QVERIFY(button->isEnabled());

    QVERIFY(window->exportPrediction(dir.filePath(QStringLiteral("j145"))));
    for (const auto *name : {"j145.s1p", "j145-corrected.s1p"}) {
        const auto read = rf::readTouchstone(dir.filePath(QString::fromLatin1(name)));
        QVERIFY2(std::holds_alternative<rf::TouchstoneFile>(read), name);
        QCOMPARE(std::get<rf::TouchstoneFile>(read).reflection.points.size(), window->prediction()->feed.points.size());
    }
    QVERIFY(announced.contains(QStringLiteral("已导出：j145.s1p，j145-corrected.s1p")));
    QVERIFY(window->exportPrediction(dir.filePath(QStringLiteral("model.NEC"))));
    QFile deck(dir.filePath(QStringLiteral("model.NEC")));
    QVERIFY(deck.open(QIODevice::ReadOnly) && deck.readLine().startsWith("CM Tolvera"));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("model-corrected.NEC"))));
    QVERIFY(closer->seen.empty());

    QVERIFY(!window->exportPrediction(dir.filePath(QStringLiteral("none/j145.s1p"))));
    QVERIFY(QTest::qWaitFor([&] { return !closer->seen.empty(); }, 5000));
    QCOMPARE(closer->seen.size(), std::size_t(1));
    QCOMPARE(closer->seen.front().title, QStringLiteral("无法导出预测"));
    QVERIFY(closer->seen.front().text.contains(QStringLiteral("j145.s1p")));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("none/j145-corrected.s1p"))));

    calculate(QStringLiteral("146"));
    QCOMPARE(button->isEnabled(), window->prediction().has_value());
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
    return uitest::run<TestPredictionWindow, TestPredictionState, TestWhereItStands, TestMeasuredSweeps>(argc, argv);
}

#include "test_predictionwindow.moc"
