// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

// What the window tests share: the main window made afresh for a test,
// keys as a user's keys arrive, message boxes closed and remembered, what a
// screen reader is told, a simulated analyser, a stand-in for nec2c, and a
// main() that runs several test classes.

#include "antenna/jpole.h"
#include "antenna/nec2c.h"
#include "antenna/solver.h"
#include "rf/oneport.h"
#include "calc/calculation.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/layout.h"
#include "ui/predictionwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <memory>
#include <optional>
#include <vector>

namespace uitest {

// The result boxes' names, A to E.
inline QStringList resultNames()
{
    QStringList names;
    for (const auto &result : calc::results)
        names << QString::fromLatin1(result.boxName);
    return names;
}
inline const QStringList resultsFor101{"2127.56", "706.17", "69.41", "66.39", "2853.73"};

// The characters of text that the Song face the program carries lacks, as
// the window finds that face: by the family it registers.
inline QString missingGlyphs(const QString &text)
{
    static const QRawFont song = [] {
        const QRawFont font = QRawFont::fromFont(ui::qtFont(ui::Font::Default));
        if (font.familyName() != QStringLiteral("Tolvera UMing"))
            qFatal("the window draws with %s, not the face it carries", qPrintable(font.familyName()));
        return font;
    }();
    QString missing;
    for (QChar c : text) {
        if (c != u'\n' && !song.supportsCharacter(c))
            missing += c;
    }
    return missing;
}

// WCAG 2 contrast ratio of two colours, from 1 to 21.
inline double contrast(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What appears for a screen reader to say: the results after a calculation,
// each time the notification is shown.
inline QStringList announced;

class AnnouncementListener : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *shown = QAccessible::queryAccessibleInterface(watched);
            if (shown && shown->role() == QAccessible::Notification)
                announced << shown->text(QAccessible::Name);
        }
        return false;
    }
};

inline QString spokenResults(const QStringList &results)
{
    return QStringLiteral("A %1 毫米，B %2 毫米，C %3 毫米，D %4 毫米，总长度 %5 毫米")
        .arg(results[0], results[1], results[2], results[3], results[4]);
}

struct SeenBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons;
    QString frequency; // MHZ's text while the box was open
    QWidget *owner = nullptr;
    QPoint centre;
    QColor background;
};

// Closes every modal box with its own button, as soon as it opens or once
// it has been open for `linger` ms, and remembers what it showed. Tests
// compare what was seen, so a box nobody expected fails the test instead
// of hanging it.
class BoxCloser : public QObject
{
public:
    explicit BoxCloser(QLineEdit *frequency) : frequency(frequency)
    {
        connect(&timer, &QTimer::timeout, this, &BoxCloser::poll);
        timer.start(10);
    }

    std::vector<SeenBox> seen;
    int linger = 0;
    QStringList frequencies() const
    {
        QStringList texts;
        for (const auto &box : seen)
            texts << box.frequency;
        return texts;
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal != current) {
            current = modal;
            openFor.start();
            record(modal);
        }
        if (openFor.elapsed() < linger)
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->buttons().constFirst()->click();
        else
            modal->close();
    }

    void record(QWidget *modal)
    {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            seen.push_back({modal->windowTitle(), QStringLiteral("<not a message box>"),
                            QMessageBox::NoIcon, {}, {}, modal->parentWidget(), {}, {}});
            return;
        }
        SeenBox s{box->windowTitle(), box->text(), box->icon(), {}, frequency ? frequency->text() : QString(),
                  box->parentWidget(), box->frameGeometry().center(),
                  box->palette().color(QPalette::Window)};
        for (auto *button : box->buttons())
            s.buttons << button->text();
        seen.push_back(s);
    }

    QPointer<QLineEdit> frequency;
    QTimer timer;
    QPointer<QWidget> current;
    QElapsedTimer openFor;
};

// A simulated analyser on a pseudo-terminal, serving a J that resonates at
// `mhz`; it ends with the object.
class SimulatedAnalyser
{
public:
    explicit SimulatedAnalyser(double mhz, const QStringList &options = {})
    {
        process.start(QStringLiteral("python3"), QStringList{qEnvironmentVariable("TOLVERA_SIMULATOR"),
                                                             QStringLiteral("--protocol"), QStringLiteral("text"),
                                                             QStringLiteral("--model"), QStringLiteral("h"),
                                                             QStringLiteral("--resonance"), QString::number(mhz)}
                                                     + options);
        if (process.waitForReadyRead(10000))
            port = QString::fromLatin1(process.readLine()).trimmed();
    }
    ~SimulatedAnalyser()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(3000))
            process.kill();
    }

    QString port;

    // A line to the simulator ("connect short"), its one-line answer back.
    QString say(const QByteArray &line)
    {
        process.write(line + '\n');
        return process.waitForReadyRead(5000) ? QString::fromLatin1(process.readLine()).trimmed() : QString();
    }

private:
    QProcess process;
};

// A sweep of a J that resonates at `mhz`, from 140 to 150 MHz, as an
// analyser would give it.
inline rf::OnePort resonatingAt(double mhz)
{
    rf::OnePort port{50, {}};
    for (int i = 0; i <= 100; ++i) {
        const double f = 140 + i * 0.1;
        const std::complex<double> z(50, 300 * (f / mhz - mhz / f));
        port.points.push_back({f, (z - 50.0) / (z + 50.0)});
    }
    return port;
}

// A J as a circuit instead of nec2c: it answers at once, resonating where a
// J of its height does, so that what the windows do with a prediction is
// tested in milliseconds. It remembers what it was asked to solve. A test
// may hold a run until it lets it go, and may have a held run answer even
// once it is cancelled, as a nec2c run already under way does.
class StandInSolver : public antenna::Solver
{
public:
    static constexpr double metresMhz = 1.49 * 145; // the top's height times the resonance
    static constexpr double feedHeight = 0.045;     // m

    using Solver::solve;
    std::vector<antenna::Solved> solve(const std::vector<antenna::Simulation> &simulations) const override
    {
        while (held && !(isCancelled() && !answersAnyway))
            QThread::msleep(2);
        std::vector<antenna::Solved> out;
        for (const auto &s : simulations) {
            if (isCancelled() && !answersAnyway) {
                out.push_back(antenna::Problem::of(antenna::Problem::Kind::Cancelled));
                continue;
            }
            out.push_back(solution(s));
            const QMutexLocker lock(&mutex);
            asked.push_back(s);
        }
        return out;
    }

    // Every simulation solved, in the order asked.
    std::vector<antenna::Simulation> solved() const
    {
        const QMutexLocker lock(&mutex);
        return asked;
    }

    std::atomic_bool held = false;
    std::atomic_bool answersAnyway = false;

private:
    antenna::Solution solution(const antenna::Simulation &s) const
    {
        // The J's first wire is its bend: heights are counted from there.
        const double bottom = s.structure.wire(1).from.z;
        double top = 0;
        for (const auto &w : s.structure.wires())
            top = std::max({top, w.from.z - bottom, w.to.z - bottom});
        const double feed = std::max(1e-3, s.structure.wire(s.structure.feed().tag).from.z - bottom);
        antenna::Solution out;
        const double f0 = metresMhz / std::max(top, 0.01);
        for (int i = 0; i < s.request.frequencies.points; ++i) {
            const double f = s.request.frequencies.at(i);
            out.feed.push_back({f, std::complex(50 * std::pow(feed / feedHeight, 2), 300 * (f / f0 - f0 / f))});
        }
        if (s.request.pattern)
            for (int i = 0; i < s.request.pattern->count(); ++i)
                out.pattern.push_back({double(i % 37) * 5, double(i / 37) * 5, 2.0 - std::abs(i % 37 * 5 - 90) / 30.0});
        if (s.request.currents) {
            out.currents.resize(1);
            for (const auto &w : s.structure.wires())
                for (int segment = 1; segment <= w.segments; ++segment)
                    out.currents[0].push_back({{w.tag, segment}, w.segmentCentre(segment), 1});
        }
        return out;
    }

    mutable QMutex mutex;
    mutable std::vector<antenna::Simulation> asked;
};

// The stand-ins a prediction window made, one a run, the latest last.
struct StandIns
{
    std::vector<std::shared_ptr<StandInSolver>> made;
    bool holdEach = false; // each run waits until the test lets it go

    // Lets every run go, and those to come.
    void release()
    {
        holdEach = false;
        for (const auto &solver : made)
            solver->held = false;
    }

    antenna::SolverFactory factory()
    {
        return [this] {
            auto solver = std::make_shared<StandInSolver>();
            solver->held = holdEach;
            made.push_back(solver);
            return solver;
        };
    }
};

// After a message box the window takes the focus back; wait for it.
inline QWidget *focusWidget()
{
    if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }))
        qFatal("nothing has the focus");
    return QApplication::focusWidget();
}

#ifndef Q_OS_WIN
// What a poppler tool says of a file.
inline QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}
#endif

// What simulates in the window, as the program's start chooses: nec2c.
inline antenna::SolverFactory nec2cSolvers()
{
    return [] { return std::make_shared<antenna::Nec2c>(); };
}

// The main window, shown and active, with a closer for its message boxes:
// a test class calls openForm() from init() and closeForm() from cleanup(),
// or keeps one for all its tests.
class FormFixture
{
protected:
    void openForm()
    {
        form = std::make_unique<Form1>(nec2cSolvers());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        closer = std::make_unique<BoxCloser>(box("MHZ"));
        announced.clear();
    }

    void closeForm()
    {
        closer.reset();
        form.reset();
    }

    template <typename T = QWidget>
    T *control(const char *name) const
    {
        auto *widget = form->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QLineEdit *box(const char *name) const { return control<QLineEdit>(name); }

    QStringList results() const
    {
        QStringList texts;
        for (const auto &name : resultNames())
            texts << box(name.toLatin1().constData())->text();
        return texts;
    }

    // Types `frequency` and presses 输出结果.
    void calculate(const QString &frequency)
    {
        box("MHZ")->setText(frequency);
        control<QPushButton>("MCount")->click();
    }

    // Keys go wherever the focus is, as a user's keys do.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focusWidget(), key, modifiers);
    }

    void typeText(const QString &text)
    {
        for (QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClicks(focusWidget(), QString(c));
            } else { // what an input method commits
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QApplication::sendEvent(focusWidget(), &commit);
            }
        }
    }

    // Calculates 145 MHz, opens the prediction (Ctrl+R) and waits for nec2c's.
    ui::PredictionWindow *predicted145()
    {
        calculate(QStringLiteral("145"));
        key(Qt::Key_R, Qt::ControlModifier);
        auto *window = form->findChild<ui::PredictionWindow *>();
        if (!window || !QTest::qWaitFor([&] { return window->prediction().has_value(); }, 30000))
            return nullptr;
        return window;
    }

    // Calculates `frequency` and opens the prediction (Ctrl+R) on stand-ins
    // for nec2c; waits for the first prediction unless the stand-ins hold it.
    ui::PredictionWindow *predictedByStandIns(StandIns &standIns, const QString &frequency = QStringLiteral("145"))
    {
        calculate(frequency);
        // The window starts nec2c as it opens: a nec2c that is not there
        // answers at once, and closing the window stops it.
        const QByteArray saved = qgetenv("TOLVERA_NEC2C");
        qputenv("TOLVERA_NEC2C", "/nonexistent/nec2c");
        key(Qt::Key_R, Qt::ControlModifier);
        auto *window = form->findChild<ui::PredictionWindow *>();
        if (window)
            window->close();
        if (saved.isEmpty())
            qunsetenv("TOLVERA_NEC2C");
        else
            qputenv("TOLVERA_NEC2C", saved);
        if (!window)
            return nullptr;
        window->setSolverFactory(standIns.factory());
        window->show();
        if (!standIns.holdEach && !QTest::qWaitFor([&] { return window->prediction() && !window->isRunning(); }, 10000))
            return nullptr;
        return window;
    }

    std::unique_ptr<Form1> form;
    std::unique_ptr<BoxCloser> closer;
};

// A drawing against a picture of it that was looked at (tests/data), or
// the picture written where TOLVERA_UPDATE_PICTURES=1 (look at it before
// committing it). Antialiasing may round differently on another processor:
// a shade within 8 of 255 counts as the same, and at most 10 pixels may
// differ by more. Empty when alike; else why, with the drawing and its
// difference saved in the working folder.
inline QString unlikePicture(const QImage &drawn, const QString &picture)
{
    const QImage actual = drawn.convertToFormat(QImage::Format_RGB32);
    const QString golden = QStringLiteral(TOLVERA_TEST_DATA "/") + picture;
    if (qgetenv("TOLVERA_UPDATE_PICTURES") == "1")
        return actual.save(golden) ? QString() : QStringLiteral("cannot write ") + golden;
    const QImage expected = QImage(golden).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull())
        return QStringLiteral("no picture ") + golden;
    if (actual.size() != expected.size())
        return QStringLiteral("%1 is %2 × %3, the drawing %4 × %5")
            .arg(golden)
            .arg(expected.width())
            .arg(expected.height())
            .arg(actual.width())
            .arg(actual.height());
    constexpr int shadeTolerance = 8;
    QImage difference(actual.size(), QImage::Format_RGB32);
    difference.fill(Qt::white);
    qsizetype differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            const int channel = std::max({std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                          std::abs(qBlue(a) - qBlue(e))});
            if (channel > shadeTolerance) {
                ++differing;
                difference.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    const qsizetype allowed = 10;
    if (differing <= allowed)
        return {};
    const QString stem = QDir::current().filePath(QFileInfo(picture).completeBaseName());
    actual.save(stem + QStringLiteral("-actual.png"));
    difference.save(stem + QStringLiteral("-difference.png"));
    return QStringLiteral("%1 of %2 pixels differ from %3 (at most %4 may): see %5-actual.png and %5-difference.png")
        .arg(differing)
        .arg(actual.width() * actual.height())
        .arg(golden)
        .arg(allowed)
        .arg(stem);
}

namespace detail {

// Qt Test's options that take a value.
inline bool takesValue(const QString &option)
{
    static const QStringList valued{"-o",          "-maxwarnings", "-eventdelay",    "-keydelay",
                                    "-mousedelay", "-iterations",  "-median",        "-minimumvalue",
                                    "-minimumtotal", "-perfcounter", "-seed",        "-callgrindout"};
    return valued.contains(option);
}

// The command line for one test class: the test functions named that it
// has, each taken off `unclaimed`; none when functions are named and none
// is its own.
inline std::optional<QStringList> argumentsFor(const QMetaObject &meta, const QStringList &arguments,
                                               QStringList &unclaimed)
{
    QStringList own{arguments.front()};
    bool named = false;
    bool ours = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const auto &a = arguments[i];
        if (a.startsWith(u'-')) {
            own << a;
            if (takesValue(a) && i + 1 < arguments.size())
                own << arguments[++i];
            continue;
        }
        named = true;
        const auto function = a.section(u':', 0, 0) + QStringLiteral("()");
        if (meta.indexOfMethod(QMetaObject::normalizedSignature(function.toLatin1().constData())) >= 0) {
            own << a;
            ours = true;
            unclaimed.removeAll(a);
        }
    }
    if (named && !ours)
        return std::nullopt;
    return own;
}

} // namespace detail

// A test program's main(): the application set up as the program does,
// then each class's tests in turn; a test function named on the command
// line runs in the class that has it. Returns how many failed.
template <typename... Tests>
int run(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    ui::setUpApplication(); // as the program does
    // Every window's announcements, the prediction window's too.
    AnnouncementListener listener;
    app.installEventFilter(&listener);
    const auto arguments = QApplication::arguments();
    QStringList unclaimed;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith(u'-'))
            i += detail::takesValue(arguments[i]);
        else
            unclaimed << arguments[i];
    }
    int failed = 0;
    int classes = 0;
    auto runOne = [&](auto &&test) {
        auto own = detail::argumentsFor(*test.metaObject(), arguments, unclaimed);
        if (!own)
            return;
        // A report written to a file (-o FILE,FORMAT, as under Wine): each
        // class after the first to FILE-CLASS beside it, which Qt Test
        // would otherwise write over.
        const auto o = own->indexOf(QStringLiteral("-o"));
        if (classes++ > 0 && o >= 0 && o + 1 < own->size()) {
            auto &value = (*own)[o + 1];
            const auto comma = value.lastIndexOf(u',');
            value.insert(comma < 0 ? value.size() : comma, u'-' + QString::fromLatin1(test.metaObject()->className()));
        }
        failed += QTest::qExec(&test, *own);
    };
    (runOne(Tests{}), ...);
    for (const auto &name : std::as_const(unclaimed)) {
        qWarning("Unknown test function: '%s'", qPrintable(name));
        ++failed;
    }
    return failed;
}

} // namespace uitest
