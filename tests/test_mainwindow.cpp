// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// The calculator's window: how it looks and is laid out, in any theme and
// with any fonts installed; what it calculates and how a user gets it to;
// the message boxes; the frequency box under the keys; closing it.

#include "uitest.h"

#include "words/windows.h"
#include "state/document.h"
#include "ui/label.h"
#include "ui/predictionwindow.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

using namespace uitest;

class TestMainWindow : public QObject, public FormFixture
{
    Q_OBJECT

private slots:
    void init() { openForm(); }
    void cleanup() { closeForm(); }

    void window();
    void looksAsItShould_data();
    void looksAsItShould();
    void geometry_data();
    void geometry();
    void fontHasEveryCharacter_data();
    void fontHasEveryCharacter();
    void boxesSitInTheirLabelGaps_data();
    void boxesSitInTheirLabelGaps();
    void coloursUnderADarkTheme_data();
    void coloursUnderADarkTheme();
    void initialState();
    void tabOrder();
    void calculates_data();
    void calculates();
    void enterInTextBoxDoesNotCalculate();
    void messageBoxes_data();
    void messageBoxes();
    void frequencyEdits_data();
    void frequencyEdits();
    void keyboardFocusSelectsAll_data();
    void keyboardFocusSelectsAll();
    void mouseFocusPlacesCaret_data();
    void mouseFocusPlacesCaret();
    void reactivationKeepsCaret();
    void closingTheWindowEndsTheProgram(); // last: it ends the event loop
};

void TestMainWindow::window()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Tolvera"));
    // The window has a fixed size of 257 by 362 pixels. Equal minimum and maximum sizes leave the
    // user nothing to drag, and the title bar's buttons below match that: minimize only.
    QCOMPARE(form->size(), QSize(257, 362));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The description wraps into seven lines of at most nine Chinese characters.
    const auto lines = control<ui::Label>("Label4")->lines();
    QCOMPARE(lines.size(), 7);
    for (const auto &line : lines)
        QVERIFY2(QFontMetrics(form->font()).horizontalAdvance(line.trimmed()) <= 9 * 12, qPrintable(line));
    // Tooltips (a result too long for its box) in the window's colours, not
    // the desktop theme's.
    QCOMPARE(QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase), QColor(255, 255, 225));
    QCOMPARE(QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipText), QColor(Qt::black));
    // The atom, not a blank square, at the sizes a title bar and a task bar use.
    for (int size : {16, 32, 64}) {
        // Each size is drawn from the window icon and must come back at exactly that size. Pixels
        // with alpha above 128 count as drawn, and more than a quarter must be drawn: at 16 px
        // that is more than 64 of the 256 pixels.
        const QImage icon = form->windowIcon().pixmap(size, size).toImage();
        QCOMPARE(icon.size(), QSize(size, size));
        int drawn = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                drawn += qAlpha(icon.pixel(x, y)) > 128;
        QVERIFY2(drawn > size * size / 4, qPrintable(QString::number(drawn)));
    }
}

void TestMainWindow::looksAsItShould_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("picture");
    QTest::newRow("145 MHz") << "145" << "window-145.png";
    QTest::newRow("1.8 MHz, the smaller results") << "1.8" << "window-1.8.png";
}

// The window as drawn, against a picture of it that was looked at: colours,
// fonts, weights, alignment, artwork.
void TestMainWindow::looksAsItShould()
{
#ifdef Q_OS_WIN
    QSKIP("the pictures are Linux's: Windows draws with its own font engine");
#endif
    QFETCH(QString, frequency);
    QFETCH(QString, picture);

    // The frequency is set and calculated before the grab, so the picture covers the results boxes
    // filled in as well as the empty form. unlikePicture returns an empty string when the grab
    // matches, and otherwise says how it differs.
    box("MHZ")->setText(frequency);
    control<QPushButton>("MCount")->click();
    const auto unlike = unlikePicture(form->grab().toImage(), picture);
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
}

void TestMainWindow::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("rect");

    // The row tag doubles as the object name that geometry() looks up. Rectangles are in the
    // parent's coordinates, which is what QWidget::geometry reports.
    auto row = [](const char *name, const char *parent, QRect rect) {
        QTest::newRow(name) << name << parent << rect;
    };
    row("Image1", "Form1", {8, 8, 124, 345});
    row("Label2_0", "Form1", {38, 22, 22, 147});
    // Label2_1 is Label2_0 shifted 2 px right and 2 px down. The dark-theme rows name it the red
    // title copy.
    row("Label2_1", "Form1", {40, 24, 22, 147});
    row("Label3", "Form1", {16, 96, 12, 72});
    row("Label4", "Form1", {136, 8, 113, 89});
    row("Frame1_2", "Form1", {136, 104, 113, 41});
    row("Frame1_0", "Form1", {136, 152, 113, 161});
    row("MCount", "Form1", {136, 320, 113, 33});
    // MHZ covers x 24 to 80 inside Frame1_2, over the run of spaces in Label1_11, which starts at
    // x 8. boxesSitInTheirLabelGaps checks that placement against the font.
    row("MHZ", "Frame1_2", {24, 16, 57, 18});
    row("Label1_11", "Frame1_2", {8, 19, 96, 12});
    row("CMA", "Frame1_0", {24, 24, 57, 18});
    row("CMB", "Frame1_0", {24, 48, 57, 18});
    row("CMC", "Frame1_0", {24, 72, 57, 18});
    row("CMD", "Frame1_0", {24, 96, 57, 18});
    row("CME", "Frame1_0", {8, 136, 73, 18});
    row("Label1_0", "Frame1_0", {8, 27, 102, 12});
    row("Label1_1", "Frame1_0", {8, 51, 102, 12});
    row("Label1_2", "Frame1_0", {8, 76, 102, 12});
    row("Label1_3", "Frame1_0", {8, 99, 102, 12});
    row("Label1_4", "Frame1_0", {8, 121, 72, 12});
    row("Label1_5", "Frame1_0", {85, 139, 24, 12});
}

void TestMainWindow::geometry()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, rect);

    // control takes a char pointer, so the name goes through Latin-1; every object name in the
    // table is ASCII.
    auto *widget = control(name.toLatin1().constData());
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    QCOMPARE(widget->geometry(), rect);
}

void TestMainWindow::fontHasEveryCharacter_data()
{
    QTest::addColumn<QString>("text");
    // There is one row per control from ui::controls(), tagged with its object name and holding
    // its UTF-8 caption.
    for (const auto &c : ui::controls())
        QTest::newRow(c.name) << QString::fromUtf8(c.text);
    // Typed input includes full-width digits and signs and the ideographic full stop, as well as
    // the ASCII ones.
    QTest::newRow("what a user types") << QStringLiteral("-+.0123456789eE－＋．０１２３４５６７８９。");
    // The diagram's menu and what saving or printing may answer.
    QTest::newRow("print menu") << QStringLiteral("打印尺寸图…");
    QTest::newRow("save menu") << QStringLiteral("保存尺寸图…");
    QTest::newRow("no results yet") << QStringLiteral("尚无结果：请先按“输出结果”");
    QTest::newRow("cannot save") << QStringLiteral("无法保存尺寸图：");
    QTest::newRow("cannot print") << QStringLiteral("无法打印尺寸图");
    QTest::newRow("cut sheet") << QStringLiteral("J型天线 尺寸 长度（毫米） 测量内容 （管材总长度） 毫米");
    // There is one row per result letter, holding the cut sheet's description of what that letter
    // measures.
    for (const auto &result : calc::results)
        QTest::newRow(qPrintable(QStringLiteral("cut sheet, %1").arg(QLatin1Char(result.letter))))
            << words::measures(antenna::jType(), result.letter);
}

// The window draws everything in the face it carries (message boxes are
// checked where they are seen).
void TestMainWindow::fontHasEveryCharacter()
{
    QFETCH(QString, text);
    // missingGlyphs returns the characters the window's face cannot draw, so an empty string means
    // every one is present.
    QCOMPARE(missingGlyphs(text), QString());
}

// Each row reads "A: [box] 毫米": the box covers the run of spaces in its
// label and nothing of the letter or the unit. That holds only with the
// Song-style font's 6 px Latin and 12 px Chinese characters.
void TestMainWindow::boxesSitInTheirLabelGaps_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("box");
    QTest::newRow("f MHZ") << "Label1_11" << "MHZ";
    QTest::newRow("A") << "Label1_0" << "CMA";
    QTest::newRow("B") << "Label1_1" << "CMB";
    QTest::newRow("C") << "Label1_2" << "CMC";
    QTest::newRow("D") << "Label1_3" << "CMD";
}

void TestMainWindow::boxesSitInTheirLabelGaps()
{
    QFETCH(QString, label);
    QFETCH(QString, box);
    auto *l = control<QLabel>(label.toLatin1().constData());
    auto *b = control(box.toLatin1().constData());

    const auto text = l->text();
    const QFontMetrics metrics(l->font());
    // letterEnd is where the text before the first space stops, and unitStart is where the text
    // after the last space begins. For "A:" at 6 px a character on Label1_0 at x 8, letterEnd is 8
    // + 12 = 20, and CMA starts at 24.
    const int letterEnd = l->x() + metrics.horizontalAdvance(text.left(text.indexOf(u' ')));
    const int unitStart = l->x() + metrics.horizontalAdvance(text.left(text.lastIndexOf(u' ') + 1));
    QVERIFY2(b->x() >= letterEnd, qPrintable(QStringLiteral("box starts at %1, letter ends at %2")
                                                 .arg(b->x()).arg(letterEnd)));
    // geometry().right() is inclusive (x + width - 1), so CMA's last column is 24 + 57 - 1 = 80.
    // The strict comparison needs that column to lie left of the unit.
    QVERIFY2(b->geometry().right() < unitStart,
             qPrintable(QStringLiteral("box ends at %1, unit starts at %2")
                            .arg(b->geometry().right()).arg(unitStart)));
    // Vertically the box must enclose its label. For example, CMA spans y 24 to 41 and Label1_0
    // spans y 27 to 38.
    QVERIFY(b->geometry().top() <= l->geometry().top());
    QVERIFY(b->geometry().bottom() >= l->geometry().bottom());
    // The pixel arithmetic above, and the fixed layout, assume a 12-pixel line height.
    QCOMPARE(metrics.height(), 12);
}

void TestMainWindow::coloursUnderADarkTheme_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("background"); // "own": its own background role; "window"
    QTest::addColumn<double>("minimum");

    QTest::newRow("result digits") << "CMA" << "own" << 7.0;
    QTest::newRow("total length digits") << "CME" << "own" << 7.0;
    QTest::newRow("frequency red on white") << "MHZ" << "own" << 3.0;
    QTest::newRow("button caption") << "MCount" << "own" << 7.0;
    QTest::newRow("unit label") << "Label1_0" << "window" << 7.0;
    QTest::newRow("frame caption") << "Frame1_0" << "window" << 7.0;
    QTest::newRow("credit") << "Label3" << "window" << 4.5;
    QTest::newRow("description") << "Label4" << "window" << 4.5;
    QTest::newRow("red title copy") << "Label2_1" << "window" << 3.0;
    QTest::newRow("prediction figures") << "swrAtF" << "window" << 7.0;
    QTest::newRow("prediction status") << "status" << "window" << 7.0;
    QTest::newRow("prediction tube") << "tube" << "own" << 7.0;
    QTest::newRow("measured figures") << "measuredLowest" << "window" << 7.0;
    QTest::newRow("coax current") << "coaxCurrent" << "window" << 7.0;
    QTest::newRow("ground kind") << "ground" << "own" << 7.0;
    // These two are off until there is coax, or an analyser: greyed as disabled text is.
    QTest::newRow("choke box, off") << "choke" << "window" << 4.5;
    QTest::newRow("analyser status") << "analyserStatus" << "window" << 7.0;
    QTest::newRow("sweep button, off") << "sweep" << "own" << 4.5;
}

// A dark desktop theme must leave the window readable: it keeps its own colours.
void TestMainWindow::coloursUnderADarkTheme()
{
    QFETCH(QString, name);
    QFETCH(QString, background);
    QFETCH(double, minimum);

    // QApplication::setPalette is application-wide. The light palette is kept so it can be
    // restored right after the two windows are built, before the checks below, and later rows and
    // slots are not drawn dark.
    const QPalette light = QApplication::palette();
    // In the nine-brush constructor the order is windowText, button, light, dark, mid, text,
    // bright text, base, window. That gives a white window text, a (30,30,30) base and a
    // (45,45,45) window.
    QPalette dark(Qt::white, QColor(53, 53, 53), QColor(80, 80, 80), QColor(20, 20, 20),
                  QColor(40, 40, 40), QColor(230, 230, 230), Qt::white, QColor(30, 30, 30),
                  QColor(45, 45, 45));
    QApplication::setPalette(dark);
    // A new form is built while the dark palette is current; the fixture's form was made under the
    // light one. Only a window built now can show whether it keeps its own colours.
    Form1 darkForm(nec2cSolvers());
    darkForm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&darkForm));
    state::Document nothing;
    ui::PredictionWindow darkPrediction(&nothing, nec2cSolvers()); // a window of its own: it inherits nothing
    QApplication::setPalette(light);

    // The main form is searched first, then the prediction window, since names such as swrAtF and
    // status exist only there.
    auto *widget = darkForm.findChild<QWidget *>(name);
    QWidget *window = &darkForm;
    if (!widget) {
        widget = darkPrediction.findChild<QWidget *>(name);
        window = &darkPrediction;
    }
    QVERIFY(widget);
    // The foreground role is measured against either the widget's own background role or the
    // containing window's Window colour, as the row says. On failure the ratio is printed as n:1.
    const QColor fg = widget->palette().color(widget->foregroundRole());
    const QColor bg = background == "own" ? widget->palette().color(widget->backgroundRole())
                                          : window->palette().color(QPalette::Window);
    QVERIFY2(contrast(fg, bg) >= minimum,
             qPrintable(QStringLiteral("%1 on %2: %3:1").arg(fg.name(), bg.name()).arg(contrast(fg, bg), 0, 'f', 2)));
}

void TestMainWindow::initialState()
{
    // These checks describe the start-up state that init leaves every slot in: 101.00 in MHZ, five
    // empty results, and focus on MCount.
    QCOMPARE(box("MHZ")->text(), QStringLiteral("101.00"));
    QCOMPARE(results(), QStringList(5, QString()));
    QCOMPARE(QApplication::focusWidget(), control("MCount"));
    for (const auto &name : resultNames()) {
        auto *result = box(name.toLatin1().constData());
        QVERIFY(result->isReadOnly());
        // The results are read-only yet still take Tab focus, so they can be reached and selected
        // from the keyboard.
        QVERIFY(result->focusPolicy() & Qt::TabFocus);
    }
    // What a screen reader calls each box (what each is, it hears as its
    // description: the end-to-end test reads those).
    QStringList heard{box("MHZ")->accessibleName()};
    for (const auto &name : resultNames())
        heard << box(name.toLatin1().constData())->accessibleName();
    // The expected names run MHZ first, then A to E in letter order.
    QCOMPARE(heard, (QStringList{"频率 MHz", "A 毫米", "B 毫米", "C 毫米", "D 毫米", "E 总长度 毫米"}));
    QVERIFY(!box("MHZ")->isReadOnly());
    QCOMPARE(control<QPushButton>("MCount")->text(), QStringLiteral("输出结果(&Count)"));
}

void TestMainWindow::tabOrder()
{
    // Starting from MCount, which holds focus at start-up, seven Tabs visit D, C, B, A, MHZ, E and
    // come back to MCount. The cycle therefore has exactly these seven stops.
    const QStringList forward{"CMD", "CMC", "CMB", "CMA", "MHZ", "CME", "MCount"};
    QStringList visited;
    for (int i = 0; i < forward.size(); ++i) {
        key(Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, forward);

    visited.clear();
    for (int i = 0; i < forward.size(); ++i) {
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        visited << QApplication::focusWidget()->objectName();
    }
    // Shift+Tab from MCount walks the same cycle in reverse, reaching E first.
    QStringList backward{"CME", "MHZ", "CMA", "CMB", "CMC", "CMD", "MCount"};
    QCOMPARE(visited, backward);
    // Moving focus in and out of MHZ while it holds 101.00 raises no message box.
    QVERIFY(closer->seen.empty());
}

void TestMainWindow::calculates_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("clickAtOnce"); // a click on the button right after the key
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("overflowing"); // results too long for their box at 9 px

    const QStringList none;
    // The data columns are int, so the key and the modifiers are stored as ints and cast back in
    // calculates.
    const auto alt = int(Qt::AltModifier);
    const auto c = int(Qt::Key_C);
    QTest::newRow("Enter on the button at start")
        << "MCount" << int(Qt::Key_Enter) << 0 << false << "101.00" << resultsFor101 << none;
    QTest::newRow("Return on the button at start")
        << "MCount" << int(Qt::Key_Return) << 0 << false << "101.00" << resultsFor101 << none;
    QTest::newRow("Space on the button at start")
        << "MCount" << int(Qt::Key_Space) << 0 << false << "101.00" << resultsFor101 << none;
    QTest::newRow("Alt+C from the frequency box") << "MHZ" << c << alt << false << "101.00" << resultsFor101 << none;
    QTest::newRow("Alt+C from a result box") << "CME" << c << alt << false << "101.00" << resultsFor101 << none;
    QTest::newRow("Alt+C and a click at once are one press")
        << "MHZ" << c << alt << true << "101.00" << resultsFor101 << none;
    // The HF bands: results of eight and nine characters, shown whole.
    QTest::newRow("160 m, 1.8 MHz") << "MHZ" << c << alt << false << "1.8"
        << QStringList{"119380.00", "39624.00", "3894.67", "3725.33", "159024.00"} << none;
    QTest::newRow("40 m, 7 MHz") << "MHZ" << c << alt << false << "7"
        << QStringList{"30697.71", "10189.03", "1001.49", "957.94", "40906.74"} << none;
    QTest::newRow("20 m, 14 MHz") << "MHZ" << c << alt << false << "14"
        << QStringList{"15348.86", "5094.51", "500.74", "478.97", "20463.37"} << none;
    // A comma-separated frequency means that every value but the last is calculated first by a
    // plain click. This row thus shows the 145 MHz results after the 1.8 MHz ones.
    QTest::newRow("2 m after 160 m, back to full size") << "MHZ" << c << alt << false << "1.8, 145"
        << QStringList{"1481.96", "491.88", "48.35", "46.25", "1993.84"} << none;
    QTest::newRow("2 m after 1 kHz, no tooltip left over") << "MHZ" << c << alt << false << "0.001, 145"
        << QStringList{"1481.96", "491.88", "48.35", "46.25", "1993.84"} << none;
    // At 0.001 MHz only CMA is listed as overflowing. The other four long results must still fit
    // at some size of 9 px or more.
    QTest::newRow("1 kHz, too long even at 9 px") << "MHZ" << c << alt << false << "0.001"
        << QStringList{"214884000.00", "71323200.00", "7010400.00", "6705600.00", "286207220.00"}
        << QStringList{"CMA"};
}

void TestMainWindow::calculates()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, clickAtOnce);
    QFETCH(QString, frequency);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, overflowing);

    auto *button = control<QPushButton>("MCount");
    QSignalSpy presses(button, &QAbstractButton::clicked);
    const auto frequencies = frequency.split(QStringLiteral(", "));
    // Every frequency but the last is calculated by a direct click. The spy is cleared after each,
    // so only the final key press is counted.
    for (const auto &f : frequencies.first(frequencies.size() - 1)) {
        box("MHZ")->setText(f);
        button->click();
        presses.clear();
    }
    box("MHZ")->setText(frequencies.last());
    // Focus is set after the text, on the control the row names, so the key arrives where a user
    // would press it.
    control(focus.toLatin1().constData())->setFocus(Qt::OtherFocusReason);
    // The local int `key` hides the fixture's helper, which is why the call goes through this.
    this->key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (clickAtOnce)
        QTest::mouseClick(button, Qt::LeftButton);
    // A press calculates at once; Alt+C shows the button down for 100 ms first.
    QTRY_VERIFY_WITH_TIMEOUT(!presses.isEmpty(), 1000);
    QCOMPARE(results(), expected);
    QTest::qWait(200); // longer than the button shows a shortcut's press
    // Exactly one click is recorded even when a shortcut and a mouse click land together.
    QCOMPARE(presses.size(), 1);
    QCOMPARE(box("MHZ")->text(), frequencies.last());
    QVERIFY(closer->seen.empty());
    // Each calculation's results said once, the last ones these.
    QCOMPARE(announced.size(), frequencies.size());
    QCOMPARE(announced.last(), spokenResults(expected));

    // Every result whole in its box, in the largest size that fits it.
    for (const auto &name : resultNames()) {
        auto *result = box(name.toLatin1().constData());
        QStyleOptionFrame option;
        option.initFrom(result);
        option.lineWidth = result->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, result);
        const int room = result->style()->subElementRect(QStyle::SE_LineEditContents, &option, result).width()
                         - 4; // QLineEdit's margins
        // One pixel is added to the text's advance, so the text must fit with a column to spare.
        const auto advance = [&](int pixelSize) {
            QFont font = result->font();
            font.setPixelSize(pixelSize);
            return QFontMetrics(font).horizontalAdvance(result->text()) + 1;
        };
        const int size = result->font().pixelSize();
        // An overflowing result sits at the 9 px floor and is still too wide. Its tooltip then
        // carries the whole text.
        if (overflowing.contains(name)) { // the smallest size, leading digits, tooltip
            QCOMPARE(size, 9);
            QVERIFY(advance(size) > room);
            QCOMPARE(result->toolTip(), result->text());
        } else {
            QVERIFY2(advance(size) <= room, qPrintable(name + ": " + result->text()));
            // Either the size is the 14 px ceiling, or one pixel larger would not fit. So if a
            // result fits at 12 but not at 13, its size must be 12.
            QVERIFY2(size >= 9 && (size == 14 || advance(size + 1) > room), qPrintable(name));
            QCOMPARE(result->toolTip(), QString());
        }
        // The caret stays at 0 so that a clipped result shows its leading digits.
        QCOMPARE(result->cursorPosition(), 0); // the first character in view

        // What a screen reader reads of it: any range, and a selection made.
        auto *text = QAccessible::queryAccessibleInterface(result)->textInterface();
        QVERIFY(text);
        const QString shown = result->text();
        QCOMPARE(text->characterCount(), int(shown.size()));
        QCOMPARE(text->text(0, text->characterCount()), shown);
        // The accessible text range is end-exclusive, so text(1, 4) returns characters 1 to 3.
        QCOMPARE(text->text(1, 4), shown.mid(1, 3));
        // Selection 0 is set from 1 to 3, which selects the two characters at positions 1 and 2.
        text->setSelection(0, 1, 3);
        QCOMPARE(result->selectedText(), shown.mid(1, 2));
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, 3);
        QCOMPARE(text->selectionCount(), 1);
        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);
    }
}

void TestMainWindow::enterInTextBoxDoesNotCalculate()
{
    box("MHZ")->setFocus(Qt::OtherFocusReason);
    // Return and Enter are both sent from MHZ. The 50 ms wait gives any queued click time to land
    // before the results are found still empty.
    key(Qt::Key_Return);
    key(Qt::Key_Enter);
    QTest::qWait(50);
    QCOMPARE(results(), QStringList(5, QString()));
    QVERIFY(closer->seen.empty());
}

void TestMainWindow::messageBoxes_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QStringList>("resultsAfter");
    QTest::addColumn<QString>("press"); // how the user calculates

    // Most rows expect five blank results afterwards. An empty list instead means only E is
    // checked, as in the overflow after A to D, where the first four are written before the
    // failure.
    const QStringList empty(5, QString());
    const QString click = QStringLiteral("click");
    QTest::newRow("input error") << "abc" << "出错啦..." << "输入错误!请检查..."
                                 << QMessageBox::Critical << empty << click;
    QTest::newRow("missing frequency") << "  " << "缺少数据..." << "无法计算,请输入发射频率..."
                                       << QMessageBox::Warning << empty << click;
    QTest::newRow("overflow report") << "1e-305" << "Tolvera" << "运行时错误 '6':\n\n溢出"
                                     << QMessageBox::Critical << empty << click;
    QTest::newRow("overflow after A to D") << "1.2e-303" << "Tolvera" << "运行时错误 '6':\n\n溢出"
                                           << QMessageBox::Critical << QStringList() << click;
    QTest::newRow("input error, Alt+C and a click at once")
        << "abc" << "出错啦..." << "输入错误!请检查..." << QMessageBox::Critical << empty
        << "Alt+C, click";
    QTest::newRow("input error, a second press while the box is open")
        << "abc" << "出错啦..." << "输入错误!请检查..." << QMessageBox::Critical << empty
        << "click, click";
}

void TestMainWindow::messageBoxes()
{
    QFETCH(QString, frequency);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QStringList, resultsAfter);
    QFETCH(QString, press);

    auto *button = control<QPushButton>("MCount");
    box("MHZ")->setText(frequency);
    QVERIFY(closer->seen.empty()); // text set by the program is not checked
    if (press == "click") {
        button->click();
    } else {
        // The user is slower than the second press: the box is still open.
        closer->linger = 300;
        if (press == "Alt+C, click")
            key(Qt::Key_C, Qt::AltModifier);
        else // a press already on its way when the box opens
            QTimer::singleShot(50, button, &QAbstractButton::click);
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::qWait(200);
        closer->linger = 0;
    }

    // However the presses came, exactly one box was shown.
    QCOMPARE(closer->seen.size(), 1u);
    const auto &seen = closer->seen.front();
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("确定")});
    QCOMPARE(missingGlyphs(seen.text + seen.buttons.join(QString())), QString());
    // Over the window, in its colours, whatever the desktop's theme.
    QCOMPARE(seen.owner, form.get());
    // The box's centre must be within 2 px, measured as a Manhattan distance, of the window's
    // frame centre.
    QVERIFY((seen.centre - form->frameGeometry().center()).manhattanLength() <= 2);
    QCOMPARE(seen.background, form->palette().color(QPalette::Window));
    if (!resultsAfter.isEmpty())
        QCOMPARE(results(), resultsAfter);
    else // A to D written before the failure, E left as it was
        QCOMPARE(box("CME")->text(), QString());
    // Nothing said but the message; the window carries on and calculates again.
    QCOMPARE(announced, QStringList());
    QVERIFY(form->isVisible());
    // After the message, a valid frequency calculates normally. The box count stays at one and
    // only this calculation is announced.
    box("MHZ")->setText(QStringLiteral("101.00"));
    control<QPushButton>("MCount")->click();
    QCOMPARE(results(), resultsFor101);
    QCOMPARE(closer->seen.size(), 1u);
    QCOMPARE(announced, QStringList{spokenResults(resultsFor101)});
}

void TestMainWindow::frequencyEdits_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("keys"); // text to type, or <Key> names
    QTest::addColumn<QString>("final");
    QTest::addColumn<QStringList>("warnedAt"); // MHZ's text at each message

    const QStringList none;
    // "101.00" has six characters, so six Backspaces or six Deletes empty it.
    const QStringList bs(6, "<Backspace>");
    const QStringList del(6, "<Delete>");
    QTest::newRow("delete 101.00 from its end") << "101.00" << QStringList{"<End>"} + bs << ""
                                                << QStringList{""};
    // Deleting from the front gives 01.00, 1.00, .00, 00, 0 and then empty. A box appears at each
    // of the last four, whose texts read as zero or nothing.
    QTest::newRow("delete 101.00 from its front")
        << "101.00" << QStringList{"<Home>"} + del << "" << QStringList{".00", "00", "0", ""};
    // Typing 0.5 passes through 0 and then 0., and each is warned about before 0.5 completes.
    QTest::newRow("type 0.5 into an empty box") << "" << QStringList{"0.5"} << "0.5"
                                                << QStringList{"0", "0."};
    QTest::newRow("minus into an empty box") << "" << QStringList{"-"} << "-" << QStringList{"-"};
    QTest::newRow("one into an empty box") << "" << QStringList{"1"} << "1" << none;
    QTest::newRow("minus over the selected text") << "101.00" << QStringList{"<SelectAll>", "-"}
                                                  << "-" << QStringList{"-"};
    QTest::newRow("minus in front of 101.00") << "101.00" << QStringList{"<Home>", "-"}
                                              << "-101.00" << none;
    QTest::newRow("select all and type 1") << "101.00" << QStringList{"<SelectAll>", "1"} << "1"
                                           << none;
    QTest::newRow("type 145 after clearing") << "101.00" << QStringList{"<SelectAll>", "145"}
                                             << "145" << none;
    QTest::newRow("cut everything") << "101.00" << QStringList{"<SelectAll>", "<Cut>"} << ""
                                    << QStringList{""};
    QTest::newRow("paste a zero over everything")
        << "101.00" << QStringList{"<SelectAll>", "<Paste>"} << "0" << QStringList{"0"};
    QTest::newRow("paste 145 behind a no-break space")
        << "101.00" << QStringList{"<SelectAll>", "<Paste \u00a0145>"} << "\u00a0145" << none;
    QTest::newRow("paste 145 behind a line break")
        << "101.00" << QStringList{"<SelectAll>", "<Paste \n145>"} << "\n145" << none;
    QTest::newRow("undo back to zero") << "0" << QStringList{"<End>", "5", "<Undo>"} << "0"
                                       << QStringList{"0"};
    QTest::newRow("full-width digits") << "" << QStringList{"１４５"} << "１４５" << none;
    QTest::newRow("full-width zero") << "" << QStringList{"０"} << "０" << QStringList{"０"};
}

void TestMainWindow::frequencyEdits()
{
    QFETCH(QString, start);
    QFETCH(QStringList, keys);
    QFETCH(QString, final);
    QFETCH(QStringList, warnedAt);

    // The clipboard is set to "0" so that a bare <Paste> pastes a known zero, whatever the desktop
    // held.
    QApplication::clipboard()->setText(QStringLiteral("0"));
    auto *mhz = box("MHZ");
    mhz->setText(start);
    // Focus is given by mouse reason so that nothing is selected. end(false) then puts the caret
    // at the end, again without a selection.
    mhz->setFocus(Qt::MouseFocusReason);
    mhz->end(false);

    for (const auto &k : keys) {
        if (k == "<End>")
            key(Qt::Key_End);
        else if (k == "<Home>")
            key(Qt::Key_Home);
        else if (k == "<Backspace>")
            key(Qt::Key_Backspace);
        else if (k == "<Delete>")
            key(Qt::Key_Delete);
        else if (k == "<SelectAll>")
            key(Qt::Key_A, Qt::ControlModifier);
        else if (k == "<Cut>")
            key(Qt::Key_X, Qt::ControlModifier);
        else if (k == "<Paste>")
            key(Qt::Key_V, Qt::ControlModifier);
        else if (k.startsWith("<Paste ")) {
            // mid(7) drops the seven characters of "<Paste " and chopped(1) drops the closing ">".
            // For example, "<Paste \n145>" pastes "\n145".
            QApplication::clipboard()->setText(k.mid(7).chopped(1));
            key(Qt::Key_V, Qt::ControlModifier);
        } else if (k == "<Undo>")
            key(Qt::Key_Z, Qt::ControlModifier);
        else
            typeText(k);
    }

    QCOMPARE(mhz->text(), final);
    QCOMPARE(closer->frequencies(), warnedAt);
    for (const auto &seen : closer->seen) {
        QCOMPARE(seen.title, QStringLiteral("出错啦..."));
        QCOMPARE(seen.text, QStringLiteral("输入错误!请检查..."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("确定")});
    }
    // Editing alone never calculates, whatever was warned about.
    QCOMPARE(results(), QStringList(5, QString()));
}

void TestMainWindow::keyboardFocusSelectsAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selectedBefore"); // characters selected from the second one
    QTest::newRow("Tab, start-up value") << "101.00" << int(Qt::Key_Tab) << 0;
    QTest::newRow("Tab, long text") << QString(300, u'7') << int(Qt::Key_Tab) << 0;
    QTest::newRow("Shift+Tab, start-up value") << "101.00" << int(Qt::Key_Backtab) << 0;
    // A line edit keeps a selection it already has; the window selects all.
    QTest::newRow("Tab, part already selected") << "101.00" << int(Qt::Key_Tab) << 2;
    QTest::newRow("Shift+Tab, part already selected") << "101.00" << int(Qt::Key_Backtab) << 2;
}

void TestMainWindow::keyboardFocusSelectsAll()
{
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(int, selectedBefore);

    auto *mhz = box("MHZ");
    mhz->setText(text);
    // With 2, characters 1 and 2 of 101.00 ("01") are already selected before focus arrives.
    if (selectedBefore)
        mhz->setSelection(1, selectedBefore);
    // MHZ follows CMA and precedes CME in the tab order.
    control(key == Qt::Key_Tab ? "CMA" : "CME")->setFocus(Qt::OtherFocusReason);
    this->key(Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);

    QCOMPARE(QApplication::focusWidget(), mhz);
    QCOMPARE(mhz->selectionStart(), 0);
    QCOMPARE(mhz->selectedText(), text);
    // The next key replaces the whole value.
    typeText(QStringLiteral("1"));
    QCOMPARE(mhz->text(), QStringLiteral("1"));
}

void TestMainWindow::mouseFocusPlacesCaret_data()
{
    QTest::addColumn<int>("caret"); // where the click lands, or -1: focus by mouse, no click
    QTest::newRow("click after the first digit") << 1;
    QTest::newRow("click at the end") << 6;
    QTest::newRow("mouse focus without a click") << -1;
}

void TestMainWindow::mouseFocusPlacesCaret()
{
    QFETCH(int, caret);
    auto *mhz = box("MHZ");
    if (caret < 0) {
        mhz->setCursorPosition(2);
        mhz->setFocus(Qt::MouseFocusReason);
    } else {
        // The last point whose click puts the caret there.
        QPoint at(mhz->width() - 3, mhz->height() / 2);
        while (mhz->cursorPositionAt(at) > caret)
            at.rx()--;
        // The caret is first placed away from the target, at 6 for a target of 1 and at 0 for a
        // target of 6. The click must then be what moves it.
        mhz->setCursorPosition(caret == 1 ? 6 : 0);
        QTest::mouseClick(mhz, Qt::LeftButton, {}, at);
    }
    QTest::qWait(20); // a deferred select-all would show now
    QCOMPARE(QApplication::focusWidget(), mhz);
    QVERIFY(!mhz->hasSelectedText());
    QCOMPARE(mhz->cursorPosition(), caret < 0 ? 2 : caret);
}

void TestMainWindow::reactivationKeepsCaret()
{
    auto *mhz = box("MHZ");
    mhz->setFocus(Qt::MouseFocusReason);
    mhz->setCursorPosition(3);

    // A second top-level window takes activation and hands it back. Getting focus back through
    // activation must restore the caret at 3 rather than select all.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));

    QCOMPARE(QApplication::focusWidget(), mhz);
    QVERIFY(!mhz->hasSelectedText());
    QCOMPARE(mhz->cursorPosition(), 3);
}

void TestMainWindow::closingTheWindowEndsTheProgram()
{
    bool timedOut = false;
    // The close is queued so that it runs once exec below has started the event loop.
    QTimer::singleShot(0, form.get(), &QWidget::close);
    // If closing does not end the program, this timer exits with 1 after five seconds. The test
    // then fails instead of hanging.
    QTimer::singleShot(5000, qApp, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    // exec returns 0 only when closing the window itself ended the loop.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!timedOut);
}

int main(int argc, char *argv[]) { return uitest::run<TestMainWindow>(argc, argv); }

#include "test_mainwindow.moc"
