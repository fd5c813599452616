// SPDX-License-Identifier: GPL-3.0-or-later
#include "lamp_icons.h"
#include "light_tree_loop.h"
#include "light_tree_window.h"

#include <suite/test_main.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Tests the light tree window on its own and under a running LightTreeLoop. The helpers find
// controls as direct-child QLabels by numeric object name, with lamps at 300 + 10 * row + column
// and the prompt at "161". shownRows reduces the 7 × 4 lamp grid to one image name per row by
// comparing pixmap cache keys. Some tests call ShowTreeState and ShowResults directly. The loop
// tests instead build a heap window held by a QPointer, feed it input from a QTimer or the loop's
// onStep hook while Run processes events, and close the window to end Run.
class LightTreeTest : public QObject {
    Q_OBJECT

private:
    // Searches direct children only, so a label nested in another widget is not found; a missing
    // id stops the whole run with qFatal instead of returning null to the caller.
    static QLabel* child(const QWidget* window, const QString& id) {
        QLabel* found = window->findChild<QLabel*>(id, Qt::FindDirectChildrenOnly);
        if (!found) {
            qFatal("no control %s", qPrintable(id));
        }
        return found;
    }
    // Row and column count from 1, so row 2, column 3 is the control named "323".
    static QLabel* lamp(const QWidget* window, int row, int column) {
        return child(window, QString::number(300 + 10 * row + column));
    }
    // The image name every lamp of a row shows, checked against the shared images.
    static QStringList shownRows(const QWidget* window) {
        QStringList rows;
        for (int row = 1; row <= 7; ++row) {
            QString shown;
            // Cache keys match only because LampImage hands out one shared pixmap per name, as
            // lampImagesLookAsDescribed checks; if no name matches, the row's entry stays empty.
            for (const char* name : {"REDON", "REDOFF", "YELON", "YELOFF", "GRNON", "GRNOFF"}) {
                if (lamp(window, row, 1)->pixmap().cacheKey() ==
                    LampImage(QString::fromLatin1(name)).cacheKey()) {
                    shown = QString::fromLatin1(name);
                }
            }
            // Columns 2 to 4 are each compared with column 1, so a row with two lamps unlike the
            // first gets "(mixed)" twice.
            for (int column = 2; column <= 4; ++column) {
                if (lamp(window, row, column)->pixmap().cacheKey() !=
                    lamp(window, row, 1)->pixmap().cacheKey()) {
                    shown += QStringLiteral("(mixed)");
                }
            }
            rows << shown;
        }
        return rows;
    }
    static QString prompt(const QWidget* window) { return child(window, QStringLiteral("161"))->text(); }

private Q_SLOTS:
    // A lit red lamp is a 32 × 32 image with a pure red centre and a transparent corner; the off
    // green and off amber centres are at half intensity.
    void lampImagesLookAsDescribed() {
        const QImage red = LampImage(QStringLiteral("REDON")).toImage();
        QCOMPARE(red.size(), QSize(32, 32));
        QCOMPARE(red.pixelColor(16, 16), QColor(255, 0, 0));
        QCOMPARE(red.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(LampImage(QStringLiteral("GRNOFF")).toImage().pixelColor(16, 16), QColor(0, 128, 0));
        QCOMPARE(LampImage(QStringLiteral("YELOFF")).toImage().pixelColor(16, 16), QColor(128, 128, 0));
        // Shared: the same name gives the same image.
        QCOMPARE(LampImage(QStringLiteral("YELON")).cacheKey(),
                 LampImage(QStringLiteral("YELON")).cacheKey());
    }

    // The dark tree has red off in rows 1–2, amber in rows 3–5, green in row 6 and the red foul
    // light in row 7.
    void startsDarkWithTheFirstPrompt() {
        LightTreeWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Vellarin"));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!window.windowIcon().isNull());
        QCOMPARE(shownRows(&window),
                 (QStringList{"REDOFF", "REDOFF", "YELOFF", "YELOFF", "YELOFF", "GRNOFF", "REDOFF"}));
        QCOMPARE(prompt(&window), QStringLiteral("Press any key to light first stage lights"));
        QCOMPARE(child(&window, QStringLiteral("161"))->palette().color(QPalette::WindowText),
                 QColor(0, 0, 255));
        QCOMPARE(child(&window, QStringLiteral("150"))->text(),
                 QStringLiteral("ET with Reaction Time: _.____"));
        QCOMPARE(lamp(&window, 1, 1)->size(), QSize(32, 32));
        // 28 lamps (7 rows × 4 columns) plus 6 text labels.
        QCOMPARE(window.findChildren<QLabel*>().size(), 28 + 6);
        // Two pairs of columns and three groups of rows.
        const int gap12 = lamp(&window, 1, 2)->x() - lamp(&window, 1, 1)->x();
        const int gap23 = lamp(&window, 1, 3)->x() - lamp(&window, 1, 2)->x();
        QVERIFY(gap23 > gap12);
        QVERIFY(lamp(&window, 3, 1)->y() - lamp(&window, 2, 1)->y() >
                lamp(&window, 2, 1)->y() - lamp(&window, 1, 1)->y());
    }

    // Each row gives a state and the lamps and prompt it must show; state 9 looks like the foul
    // state 7, and state 0 turns everything off again.
    void showTreeStateLightsRowsFromTheTop_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("prompt");
        // clang-format off
        QTest::newRow("first stage") << 1 << QStringList{"REDON", "REDOFF", "YELOFF", "YELOFF", "YELOFF", "GRNOFF", "REDOFF"} << "Press any key to light second stage lights";
        QTest::newRow("second stage") << 2 << QStringList{"REDON", "REDON", "YELOFF", "YELOFF", "YELOFF", "GRNOFF", "REDOFF"} << "Press any key once the green lights are lit";
        QTest::newRow("third amber") << 5 << QStringList{"REDON", "REDON", "YELON", "YELON", "YELON", "GRNOFF", "REDOFF"} << "Press any key once the green lights are lit";
        QTest::newRow("green") << 6 << QStringList{"REDON", "REDON", "YELON", "YELON", "YELON", "GRNON", "REDOFF"} << "GO!";
        QTest::newRow("foul") << 7 << QStringList{"REDON", "REDON", "YELON", "YELON", "YELON", "GRNON", "REDON"} << "RED LIGHT! Press any key to continue";
        QTest::newRow("beyond seven") << 9 << QStringList{"REDON", "REDON", "YELON", "YELON", "YELON", "GRNON", "REDON"} << "RED LIGHT! Press any key to continue";
        QTest::newRow("dark again") << 0 << QStringList{"REDOFF", "REDOFF", "YELOFF", "YELOFF", "YELOFF", "GRNOFF", "REDOFF"} << "Press any key to light first stage lights";
        // clang-format on
    }
    void showTreeStateLightsRowsFromTheTop() {
        QFETCH(int, state);
        QFETCH(QStringList, rows);
        QFETCH(QString, prompt);
        LightTreeWindow window;
        // The window is put into the foul state first, so each row proves that a new state also
        // switches off lamps lit before it, not only lights new ones.
        window.ShowTreeState(7);
        // The second of the three results goes to label "151", which must keep its text through
        // the later ShowTreeState call.
        window.ShowResults({"", "Last Reaction Time: 0.7000", {}});
        window.ShowTreeState(state);
        QCOMPARE(shownRows(&window), rows);
        QCOMPARE(LightTreeTest::prompt(&window), prompt);
        QCOMPARE(child(&window, QStringLiteral("151"))->text(), QStringLiteral("Last Reaction Time: 0.7000"));
    }

    // A left click anywhere in the window is one press, the second of a double click too; other
    // buttons are none. Clicks aim at what a person clicks: a lamp, a label, the white ground.
    void clicksCountOnceWhereverTheyLand_data() {
        // An empty target clicks the window itself at (200, 300), the white ground between the
        // controls.
        QTest::addColumn<QString>("target"); // a control's id, or "" for the ground
        QTest::addColumn<int>("mouseButton");
        QTest::addColumn<bool>("twice");
        QTest::addColumn<int>("state");
        QTest::newRow("lamp") << "311" << int(Qt::LeftButton) << false << 1;
        QTest::newRow("prompt") << "161" << int(Qt::LeftButton) << false << 1;
        QTest::newRow("title") << "101" << int(Qt::LeftButton) << false << 1;
        QTest::newRow("result line") << "150" << int(Qt::LeftButton) << false << 1;
        QTest::newRow("ground") << "" << int(Qt::LeftButton) << false << 1;
        // A click followed by a double click gives two presses, so state 2, not 3.
        QTest::newRow("double click on the ground") << "" << int(Qt::LeftButton) << true << 2;
        QTest::newRow("double click on a lamp") << "374" << int(Qt::LeftButton) << true << 2;
        // Right and middle buttons leave the tree dark in state 0.
        QTest::newRow("right button") << "311" << int(Qt::RightButton) << false << 0;
        QTest::newRow("middle button") << "" << int(Qt::MiddleButton) << true << 0;
    }
    void clicksCountOnceWhereverTheyLand() {
        QFETCH(QString, target);
        QFETCH(int, mouseButton);
        QFETCH(bool, twice);
        QFETCH(int, state);
        // 16.1108f is the ET the main window holds before any calculation.
        QPointer<LightTreeWindow> window = new LightTreeWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        LightTreeLoop loop(window, 16.1108f);
        // Starts at -1, so the comparison fails if the timer never fires inside Run.
        int seen = -1;
        // The timer fires from within loop.Run, which handles Qt events; the state is read right
        // after the clicks, and closing the window ends Run.
        QTimer::singleShot(50, window, [&] {
            QWidget* clicked = target.isEmpty() ? static_cast<QWidget*>(window) : child(window, target);
            const QPoint at = target.isEmpty() ? QPoint(200, 300) : clicked->rect().center();
            // As X delivers a double click: a press and a release, then the double click.
            QTest::mouseClick(clicked, Qt::MouseButton(mouseButton), {}, at);
            if (twice) {
                QTest::mouseDClick(clicked, Qt::MouseButton(mouseButton), {}, at);
            }
            seen = loop.sequence().state();
            window->close();
        });
        loop.Run();
        QCOMPARE(seen, state);
    }

    // A held key repeats, and every repeat is a press: staging twice, then the foul.
    void heldKeyRepeatsArePresses() {
        // Three space presses, the last two marked as auto-repeat, must read as states 1, 2 and 7:
        // the third comes before green, so it is the foul.
        QPointer<LightTreeWindow> window = new LightTreeWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        LightTreeLoop loop(window, 16.1108f);
        QString seen;
        QTimer::singleShot(50, window, [&] {
            for (bool repeat : {false, true, true}) {
                QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
                QApplication::sendEvent(window, &held);
                seen += QString::number(loop.sequence().state());
            }
            window->close();
        });
        loop.Run();
        QCOMPARE(seen, QStringLiteral("127"));
    }

    // The real loop with presses sent into the window: staging, the steps to green, a timed run.
    // Each action waits for the step it follows, never for a moment, so a busy machine only makes
    // the run slower.
    void loopRunsARealSequence() {
        QPointer<LightTreeWindow> window = new LightTreeWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        LightTreeLoop loop(window, 16.1108f);
        QStringList seen;
        // Each press is a full key click into the window.
        auto press = [&window](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(window, key, modifiers);
        };
        QTimer::singleShot(50, window, [&] { press(Qt::Key_Space); });
        // Alt, F10 and Alt+X must leave the state at 1, which is recorded before the left click
        // moves the tree to stage 2.
        QTimer::singleShot(100, window, [&] {
            press(Qt::Key_Alt);
            press(Qt::Key_F10);
            press(Qt::Key_X, Qt::AltModifier); // none of these is a press
            seen << QString::number(loop.sequence().state());
            QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(200, 200));
        });
        // onStep runs on each step of the loop; minimizing at state 3 and reading the window at
        // state 5 shows the ambers keep stepping while the window is minimized.
        loop.onStep = [&](double) {
            const int state = loop.sequence().state();
            if (state == 3) {
                window->showMinimized(); // the steps go on
            } else if (state == 5) {
                seen << QString::number(state) << (window->isMinimized() ? "minimized" : "shown");
                window->showNormal();
            } else if (state == vellarin::LightTreeSequence::kGreen) {
                // A zero-delay timer runs the rest from the event loop after onStep has returned,
                // not from inside the step callback.
                QTimer::singleShot(0, window, [&] {
                    seen << QString::number(loop.sequence().state()) << prompt(window);
                    // The press at green ends the timed run: the result line gets a reaction time
                    // and the prompt returns to the first stage.
                    press(Qt::Key_Space);
                    seen << child(window, QStringLiteral("151"))->text().left(20) << prompt(window);
                    // These three presses stage twice and then press during the ambers, which
                    // lights the red light.
                    press(Qt::Key_Space);
                    press(Qt::Key_Space);
                    press(Qt::Key_Space); // during the ambers: the red light
                    seen << prompt(window);
                    // Escape resets the tree to state 0.
                    press(Qt::Key_Escape);
                    seen << QString::number(loop.sequence().state());
                    window->close();
                });
            }
        };
        loop.Run();
        // The QPointer is null here, so the window has been deleted by the time Run returns.
        QVERIFY(!window);
        QCOMPARE(seen, (QStringList{"1", "5", "minimized", "6", "GO!",
                                    "Last Reaction Time: ", "Press any key to light first stage lights",
                                    "RED LIGHT! Press any key to continue", "0"}));
        QCOMPARE(loop.sequence().history().runCount(), 1);
        // Slot 1 holds the one measured reaction; it includes an added 0.5 s, hence the lower
        // bound of 0.5 and the upper bound of 1.5 to allow for a slow machine.
        const float reaction = loop.sequence().history().slot(1);
        QVERIFY2(reaction >= 0.5f && reaction < 1.5f, qPrintable(QString::number(reaction)));
    }
};

SUITE_TEST_MAIN(LightTreeTest, "Vellarin")
#include "light_tree_test.moc"
