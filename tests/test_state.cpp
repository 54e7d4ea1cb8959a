// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// The state the windows and the command line share: what a prediction is
// asked, what a change clears and says, the sweeps as they are shown, and
// which trim figure and which advice a sweep gets.

#include "antenna/collinear.h"
#include "antenna/jpole.h"
#include "calc/calculation.h"
#include "rf/measurement.h"
#include "state/document.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using Changes = state::Document::Changes;
using Lengths = QList<QPair<char, double>>; // by letter
using state::Document;

Q_DECLARE_METATYPE(state::Document::Changes)

namespace {

// The changes a listener hears of, by name: each its own, none hidden in another.
QString heard(Changes changes)
{
    using D = state::Document;
    const std::pair<D::Change, const char *> names[] = {{D::Results, "Results"}, {D::Antenna, "Antenna"},
                                                         {D::Prediction, "Prediction"}, {D::Measurements, "Measurements"},
                                                         {D::Live, "Live"}, {D::Log, "Log"}};
    QStringList said;
    for (const auto &[change, name] : names) {
        if (changes.testFlag(change))
            said << QLatin1String(name);
    }
    return said.join(u'|');
}

calc::Calculated results(double mhz)
{
    calc::Calculated c;
    c.frequency = QString::number(mhz);
    c.mhz = mhz;
    c.lengths = *calc::lengthsAt(mhz);
    return c;
}

// A sweep resonating at `resonance` with 50 ohms there, from 140 to 150 MHz,
// or wholly above it where it lies outside.
rf::OnePort resonantAt(double resonance, double ohms = 50)
{
    std::vector<rf::PortPoint> points;
    for (int i = 0; i <= 100; ++i) {
        const double f = 140 + i * 0.1;
        points.push_back({f, {ohms, 40 * (f - resonance)}});
    }
    return rf::OnePort::ofImpedances(points);
}

rf::Measurement sweepAt(double resonance, rf::Calibrated calibrated = rf::Calibrated::ByAnalyser,
                        const QString &label = QStringLiteral("s"))
{
    return rf::measurement(label, {}, resonantAt(resonance), std::nullopt, calibrated);
}

// A model of the J at 145 MHz whose trim figure is `per10mm`.
antenna::Prediction model(double per10mm)
{
    antenna::Prediction p;
    p.mhz = 145;
    p.asCut = antenna::JPole{1482, 492, 48, 46, 15}.antenna();
    p.corrected = antenna::JPole{1470, 488, 47, 46, 15}.antenna();
    p.mhzPer10mm = per10mm;
    return p;
}

antenna::KeptSweep kept(double cutA, double cutB, double resonance, int minutes)
{
    return {QDateTime(QDate(2026, 12, 13), QTime(10, minutes)), {{{'A', cutA}, {'B', cutB}}}, {}, sweepAt(resonance)};
}

} // namespace

class TestState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Changes>(); }

    // What the prediction is asked: the window's lengths for the J, the
    // type's own rule for another, the lengths as built by letter over them.
    void job_data()
    {
        QTest::addColumn<bool>("collinear");
        QTest::addColumn<Lengths>("built");
        QTest::addColumn<Lengths>("expected"); // letters as the job's lengths hold them
        QTest::newRow("the J as calculated") << false << Lengths{}
                                             << Lengths{{'A', -1}, {'B', -1}};
        QTest::newRow("the J with A as built, B as calculated")
            << false << Lengths{{'A', 1500}} << Lengths{{'A', 1500}, {'B', -1}};
        QTest::newRow("the J with C and D as built")
            << false << Lengths{{'D', 30}, {'C', 60}}
            << Lengths{{'C', 60}, {'D', 30}, {'A', -1}};
        QTest::newRow("the collinear with its upper radiator as built")
            << true << Lengths{{'U', 1000}} << Lengths{{'U', 1000}, {'B', -1}};
    }
    void job()
    {
        QFETCH(bool, collinear);
        QFETCH(Lengths, built);
        QFETCH(Lengths, expected);
        Document d;
        QVERIFY(!d.job());
        QVERIFY(!d.antenna());
        const auto at145 = results(145);
        d.setResults(at145);
        state::Inputs in;
        in.type = collinear ? &antenna::collinearType() : &antenna::jType();
        in.conductor.diameter = 12;
        in.installation.height = 7;
        if (!built.isEmpty()) {
            in.asBuilt.emplace();
            for (const auto &[letter, mm] : built)
                in.asBuilt->emplace_back(letter, mm);
        }
        d.setInputs(in);
        const auto job = d.job();
        QVERIFY(job);
        QCOMPARE(job->mhz, 145.0);
        QCOMPARE(job->installation.height, 7.0);
        QCOMPARE(job->calculated.type, in.type);
        QCOMPARE(job->calculated.conductor.diameter, 12.0);
        const auto starting = antenna::startingAntenna(*in.type, 145, in.conductor);
        QCOMPARE(job->calculated.mm, starting.mm);
        if (!collinear) {
            // The J's lengths are the main window's, to the last digit.
            QCOMPARE(job->calculated['A'], at145.lengths.a);
            QCOMPARE(job->calculated['B'], at145.lengths.b);
            QCOMPARE(job->calculated['C'], at145.lengths.c);
            QCOMPARE(job->calculated['D'], at145.lengths.d);
        }
        QCOMPARE(job->asBuilt.has_value(), !built.isEmpty());
        if (!job->asBuilt)
            return;
        auto asBuilt = starting;
        asBuilt.mm = *job->asBuilt;
        for (const auto &[letter, mm] : expected)
            QCOMPARE(asBuilt[letter], mm < 0 ? starting[letter] : mm);
    }

    // What each change clears, and what it says changed: a user's new
    // calculation or new inputs leave no prediction of the old ones shown.
    void changes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("predicted");  // a prediction stood before the change
        QTest::addColumn<QString>("said");    // what a listener hears changed; "none": no signal
        QTest::addColumn<bool>("predictionKept");
        QTest::newRow("new results, nothing predicted") << "results" << false << "Results" << false;
        QTest::newRow("new results clear the prediction") << "results" << true << "Results|Prediction" << false;
        QTest::newRow("no results clear it too") << "no results" << true << "Results|Prediction" << false;
        QTest::newRow("another tube clears the prediction") << "tube" << true << "Antenna|Prediction" << false;
        QTest::newRow("another type") << "type" << false << "Antenna" << false;
        QTest::newRow("the same inputs again change nothing") << "same inputs" << true << "none" << true;
        QTest::newRow("a lengths as built clear the prediction")
            << "as built" << true << "Antenna|Prediction" << false;
        QTest::newRow("another mast") << "mast" << true << "Antenna|Prediction" << false;
        QTest::newRow("no prediction over none says nothing") << "no prediction" << false << "none" << false;
        QTest::newRow("no prediction over one") << "no prediction" << true << "Prediction" << false;
        QTest::newRow("a sweep imported keeps the prediction") << "import" << true << "Measurements" << true;
        QTest::newRow("a line taken out keeps it") << "through" << true << "Measurements|Live" << true;
        QTest::newRow("the same line again says nothing") << "same through" << true << "none" << true;
        QTest::newRow("a sweep kept keeps it") << "keep" << true << "Log" << true;
    }
    void changes()
    {
        QFETCH(QString, change);
        QFETCH(bool, predicted);
        QFETCH(QString, said);
        QFETCH(bool, predictionKept);
        Document d;
        d.setResults(results(145));
        d.setThrough(rf::Line::of(*rf::cableById(u"rg58"), 10));
        if (predicted)
            d.setPrediction(model(0.9));
        QSignalSpy spy(&d, &Document::changed);
        auto in = d.inputs();
        if (change == u"results")
            d.setResults(results(146));
        else if (change == u"no results")
            d.setResults(std::nullopt);
        else if (change == u"tube")
            in.conductor.diameter += 1, d.setInputs(in);
        else if (change == u"type")
            in.type = &antenna::collinearType(), d.setInputs(in);
        else if (change == u"same inputs")
            d.setInputs(in);
        else if (change == u"as built")
            in.asBuilt = std::vector<std::pair<char, double>>{{'A', 1500}}, d.setInputs(in);
        else if (change == u"mast")
            in.installation.mast = 20, d.setInputs(in);
        else if (change == u"no prediction")
            d.setPrediction(std::nullopt);
        else if (change == u"import")
            d.addMeasurement(sweepAt(145));
        else if (change == u"through")
            d.setThrough(std::nullopt);
        else if (change == u"same through")
            d.setThrough(rf::Line::of(*rf::cableById(u"rg58"), 10));
        else if (change == u"keep")
            d.keep(kept(0, 0, 145, 0));
        else
            QFAIL("no such change");
        if (said == u"none") {
            QCOMPARE(spy.count(), 0);
        } else {
            QCOMPARE(spy.count(), 1);
            QCOMPARE(heard(spy.at(0).at(0).value<Changes>()), said);
        }
        QCOMPARE(d.prediction().has_value(), predictionKept);
        if (change == u"no results")
            QVERIFY(!d.job());
    }

    // The line between analyser and antenna is taken out of every sweep
    // shown, imported before or after it was set and the live one; a sweep
    // kept keeps what was taken out when it was kept; nothing is lost when
    // it goes again.
    void lineTakenOut()
    {
        Document d;
        const auto atAnalyser = sweepAt(145);
        d.addMeasurement(atAnalyser);
        d.keep({QDateTime::currentDateTime(), {}, {}, atAnalyser});
        const auto rg58 = rf::Line::of(*rf::cableById(u"rg58"), 5);
        d.setThrough(rg58);
        d.addMeasurement(atAnalyser);
        d.setLive(atAnalyser);
        const auto sweeps = d.sweeps();
        QCOMPARE(sweeps.size(), std::size_t(4));
        for (const int i : {0, 1, 3}) {
            QCOMPARE(sweeps[i].through, std::optional(rg58));
            // Its loss at the analyser hid a worse match at the feed.
            QVERIFY2(sweeps[i].data.swrAt(144) > atAnalyser.data.swrAt(144) * 1.2, qPrintable(QString::number(i)));
            QCOMPARE(sweeps[i].measured.points.size(), atAnalyser.data.points.size());
        }
        QCOMPARE(sweeps[2].through, std::nullopt); // the kept one
        QCOMPARE(sweeps[2].data.swrAt(144), atAnalyser.data.swrAt(144));

        d.setThrough(std::nullopt);
        for (const auto &s : d.sweeps()) {
            QCOMPARE(s.through, std::nullopt);
            QCOMPARE(s.data.swrAt(144), atAnalyser.data.swrAt(144));
        }
    }

    // Every sweep there is, oldest first: imported, kept, then the live one.
    void sweepsInOrder()
    {
        Document d;
        d.setLive(sweepAt(144, rf::Calibrated::ByAnalyser, QStringLiteral("live")));
        d.keep({QDateTime::currentDateTime(), {}, {}, sweepAt(143, rf::Calibrated::ByAnalyser, QStringLiteral("kept"))});
        d.addMeasurement(sweepAt(142, rf::Calibrated::ByAnalyser, QStringLiteral("first")));
        d.addMeasurement(sweepAt(141, rf::Calibrated::ByAnalyser, QStringLiteral("second")));
        QStringList labels;
        for (const auto &s : d.sweeps())
            labels << s.label;
        QCOMPARE(labels, (QStringList{"first", "second", "kept", "live"}));
        d.setLive(std::nullopt);
        QCOMPARE(d.sweeps().size(), std::size_t(3));
    }

    // The builder's own trim figure, once the log has two resonances with
    // A cut between them, wins over the model's; neither, none.
    void trimFigureRule_data()
    {
        QTest::addColumn<bool>("predicted");
        QTest::addColumn<int>("keptCuts");
        QTest::addColumn<double>("expected"); // MHz per 10 mm; 0: none
        QTest::newRow("nothing") << false << 0 << 0.0;
        QTest::newRow("the model's") << true << 0 << 0.9;
        QTest::newRow("one kept sweep: still the model's") << true << 1 << 0.9;
        QTest::newRow("the log's over the model's") << true << 2 << 1.5;
        QTest::newRow("the log's without a model") << false << 2 << 1.5;
    }
    void trimFigureRule()
    {
        QFETCH(bool, predicted);
        QFETCH(int, keptCuts);
        QFETCH(double, expected);
        Document d;
        d.setResults(results(145));
        if (predicted)
            d.setPrediction(model(0.9));
        antenna::TrimLog log;
        if (keptCuts > 0)
            log.kept.push_back(kept(0, 0, 143, 0));
        if (keptCuts > 1)
            log.kept.push_back(kept(10, 3.3, 144.5, 10)); // 1.5 MHz for 10 mm
        d.setTrimLog(log);
        const auto trim = d.trimFigure();
        QCOMPARE(trim.has_value(), expected > 0);
        if (trim) {
            QCOMPARE(trim->letter, 'A');
            QVERIFY2(std::abs(trim->mhzPer10mm - expected) < 1e-6, qPrintable(QString::number(trim->mhzPer10mm)));
        }
    }

    // Which advice a sweep gets, in the order a user needs the reasons:
    // nothing to aim at, nothing to go by, no resonance measured, figures
    // not to be trusted; else a cut that brings the resonance to f.
    void adviceRules_data()
    {
        QTest::addColumn<bool>("target");
        QTest::addColumn<bool>("predicted");
        QTest::addColumn<double>("resonance");
        QTest::addColumn<int>("calibrated");
        QTest::addColumn<int>("refused"); // NoAdvice, or -1 for a cut
        using N = antenna::NoAdvice;
        using C = rf::Calibrated;
        QTest::newRow("no results") << false << true << 144.0 << int(C::ByAnalyser) << int(N::NoTarget);
        QTest::newRow("no results, nor a model") << false << false << 144.0 << int(C::ByAnalyser) << int(N::NoTarget);
        QTest::newRow("no trim figure") << true << false << 144.0 << int(C::ByAnalyser) << int(N::NoTrimFigure);
        QTest::newRow("the resonance below the sweep")
            << true << true << 130.0 << int(C::ByAnalyser) << int(N::OutsideSweep);
        QTest::newRow("the resonance above it, raw too") << true << true << 160.0 << int(C::No) << int(N::OutsideSweep);
        QTest::newRow("raw ratios") << true << true << 144.0 << int(C::No) << int(N::Uncalibrated);
        QTest::newRow("calibrated here") << true << true << 144.0 << int(C::ByProgram) << -1;
        QTest::newRow("by the analyser") << true << true << 146.0 << int(C::ByAnalyser) << -1;
    }
    void adviceRules()
    {
        QFETCH(bool, target);
        QFETCH(bool, predicted);
        QFETCH(double, resonance);
        QFETCH(int, calibrated);
        QFETCH(int, refused);
        Document d;
        if (target)
            d.setResults(results(145));
        if (predicted)
            d.setPrediction(model(0.9));
        const auto advice = d.advice(sweepAt(resonance, rf::Calibrated(calibrated)));
        if (refused >= 0) {
            QVERIFY(std::holds_alternative<antenna::NoAdvice>(advice));
            QCOMPARE(int(std::get<antenna::NoAdvice>(advice)), refused);
            return;
        }
        QVERIFY(std::holds_alternative<antenna::Cut>(advice));
        const auto &cut = std::get<antenna::Cut>(advice);
        // 0.9 MHz for 10 mm: 1 MHz low is 11.1 mm off A, B in the model's share.
        const double a = (145 - resonance) / 0.09;
        QVERIFY2(std::abs(cut['A'] - a) < 0.2, qPrintable(QString::number(cut['A'])));
        QVERIFY2(std::abs(cut['B'] - a * 488 / 1470) < 0.2, qPrintable(QString::number(cut['B'])));
    }

    // The antenna as the trim log leaves it: the model's, less every cut kept.
    void trimmedByTheLog()
    {
        Document d;
        QVERIFY(!d.trimmed());
        d.setPrediction(model(0.9));
        QCOMPARE(d.trimmed()->mm, model(0.9).asCut.mm);
        antenna::TrimLog log;
        log.kept.push_back(kept(20, 6, 143, 0));
        log.kept.push_back(kept(10, 3, 144, 10));
        auto sweep = sweepAt(144);
        log.kept.push_back({QDateTime::currentDateTime(), {{{'C', -4}}, 'C'}, {}, std::move(sweep)});
        d.setTrimLog(log);
        const auto t = *d.trimmed();
        QCOMPARE(t['A'], 1482.0 - 30);
        QCOMPARE(t['B'], 492.0 - 9);
        QCOMPARE(t['C'], 48.0 + 4);
        QCOMPARE(t['D'], 46.0);
    }

    // How the antenna answers a cut and a tap move: the builder's own
    // figures replace the model's once the log has them.
    void sensitivityReplaced()
    {
        Document d;
        auto p = model(0.9);
        p.sensitivity = antenna::Sensitivity{p.trimFigure(), {'C', {{140, {2, -1}}, {150, {2, -1}}}}};
        d.setPrediction(p);
        QCOMPARE(d.sensitivity()->trim.mhzPer10mm, 0.9);
        QCOMPARE(d.sensitivity()->tap.at(145), std::complex<double>(2, -1));

        antenna::TrimLog log;
        log.kept.push_back(kept(0, 0, 143, 0));
        log.kept.push_back(kept(10, 3.3, 144.5, 10));
        d.setTrimLog(log);
        const auto s = *d.sensitivity();
        QVERIFY(std::abs(s.trim.mhzPer10mm - 1.5) < 1e-6);
        QCOMPARE(s.tap.at(145), std::complex<double>(2, -1)); // no tap move kept yet
        // The tap moved up 4 mm alone, and the impedance with it: the
        // builder's own tap figure from then on.
        auto sweep = sweepAt(144.8);
        log.kept.push_back({QDateTime(QDate(2026, 12, 13), QTime(10, 20)), {{{'C', -4}}, 'C'}, {}, std::move(sweep)});
        d.setTrimLog(log);
        const auto own = log.measuredTap();
        QVERIFY(own && own->at(145));
        QCOMPARE(d.sensitivity()->tap.at(145), own->at(145));
        QVERIFY(*own->at(145) != std::complex<double>(2, -1));

        Document without;
        without.setPrediction(model(0.9));
        QVERIFY(!without.sensitivity()); // a model without a tap figure gives none
    }
};

QTEST_GUILESS_MAIN(TestState)
#include "test_state.moc"
