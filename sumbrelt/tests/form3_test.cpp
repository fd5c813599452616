// SPDX-License-Identifier: GPL-3.0-or-later
#include "form3.h"
#include "form9.h"
#include "record_list_accessible.h"
#include "record_surface.h"

#include <forms/shape_outline.h>

#include <forms/program.h>
#include <forms/testing.h>

#include <suite/monkey.h>
#include <suite/readability.h>
#include <suite/test_main.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Drives the calculator form with Qt test events and checks its layout, its calculation, its focus
// and keys, and how it posts rows to the record window. fill() sets the three fields without
// keystrokes, and post() left-clicks CmdPrint. records() reaches the record window's drawing
// surface, which exists only after a post. A left click on CmdPrint both counts a press, through
// the form's event filter, and posts a row, while a keyboard click or access key only posts. For
// that reason PrintPressCount and RecordWindow are checked separately throughout.
class Form3Test : public formstest::FormTestOf<Form3> {
    Q_OBJECT

private:
    QLineEdit* field(const char* name) const { return control<QLineEdit>(name); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    // Sets the texts directly, with no key events, so nothing reacts to typing; Label5 changes
    // only when Calculate is clicked.
    void fill(const QString& bore, const QString& stroke, const QString& cylinders) const {
        field("Text1")->setText(bore);
        field("Text2")->setText(stroke);
        field("Text3")->setText(cylinders);
    }
    // A left click passes Form3's event filter, which counts one press, and then emits clicked,
    // which posts a row, so both PrintPressCount and RecordWindow change.
    void post() const { QTest::mouseClick(button("CmdPrint"), Qt::LeftButton); }
    // Valid only after a post, since RecordWindow() is null until CmdPrint_Click builds the
    // window.
    RecordSurface* records() const { return form()->RecordWindow()->surface(); }

private Q_SLOTS:
    void windowFollowsTheTable() {
        QCOMPARE(form()->windowTitle(), QStringLiteral(" CUBIC / CAPACITY / CALCULATION"));
        // The constructor asks for 5640 by 3105; 376 by 207 is each value divided by 15, the same
        // scale the control boxes checked below follow.
        QCOMPARE(form()->size(), QSize(376, 207));
        // From PlaceOuterAt(this, 1500, 100) in Form_Load: 1500 / 15 = 100 across, and 100 / 15 =
        // 6.67, rounded to 7, down.
        QCOMPARE(form()->frameGeometry().topLeft(), QPoint(100, 7));
        QCOMPARE(form()->palette().color(QPalette::Window), QColor(192, 192, 192));
        // From the spec {360, 600, 972, 360}: 972 / 15 = 64.8 rounds to a width of 65.
        QCOMPARE(field("Text1")->geometry(), QRect(24, 40, 65, 24));
        QCOMPARE(button("CmdPrint")->geometry(), QRect(296, 160, 57, 33));
        QCOMPARE(control<QWidget>("Shape4")->geometry(), QRect(32, 112, 305, 33));
        // One outline per form.shape call in the constructor, Shape1 to Shape9.
        QCOMPARE(form()->findChildren<forms::ShapeOutline*>().size(), 9);
        QCOMPARE(caption("Label1"), QStringLiteral(" Bore Size Here"));
        QCOMPARE(caption("Label6"), QStringLiteral("All calculations In M/M And Press tab After Each Entry"));
        QCOMPARE(control<QLabel>("Label5")->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(field("Text2")->font().pointSizeF(), 9.75);
        QCOMPARE(focused(), field("Text1"));
        QVERIFY(button("CmdPrint")->toolTip().isEmpty());
        // No record window exists until the first post.
        QVERIFY(!form()->RecordWindow());
    }

    // Each row gives the three field texts and the Label5 text expected. The rows pin down how a
    // field is read: a unit or comma ends the number ("86mm" is 86, "1,5" is 1), a blank inside is
    // skipped ("8 6" is 86), text with no number reads as 0, and a number past the double range
    // leaves the capacity at 0. Results keep two decimals and drop a lone leading zero, as in
    // ".10cc".
    void calculate_data() {
        QTest::addColumn<QString>("bore");
        QTest::addColumn<QString>("stroke");
        QTest::addColumn<QString>("cylinders");
        QTest::addColumn<QString>("result");
        // clang-format off
        QTest::newRow("all empty") << "" << "" << "" << ".00cc";
        QTest::newRow("86 86 4") << "86" << "86" << "4" << "1998.49cc";
        QTest::newRow("100 100 1") << "100" << "100" << "1" << "785.50cc";
        QTest::newRow("no digit before the point") << "5" << "5" << "1" << ".10cc";
        QTest::newRow("rounds to nothing") << "1" << "1" << "1" << ".00cc";
        QTest::newRow("seven digits") << "111" << "111" << "111" << "119244.40cc";
        QTest::newRow("unit behind") << "86mm" << "86" << "4" << "1998.49cc";
        QTest::newRow("blank inside") << "8 6" << "86" << "4" << "1998.49cc";
        QTest::newRow("comma ends") << "1,5" << "1" << "1" << ".00cc";
        QTest::newRow("letters read as 0") << "abc" << "86" << "4" << ".00cc";
        QTest::newRow("negative stroke") << "86" << "-86" << "4" << "-1998.49cc";
        // 2.5 of 4 cylinders scales the 86 86 4 result: 1998.49 × 2.5 / 4 = 1249.06.
        QTest::newRow("half cylinders") << "86" << "86" << "2.5" << "1249.06cc";
        QTest::newRow("beyond the double range") << "1e999" << "86" << "4" << ".00cc";
        // CmdCalculate_Click holds the capacity in a float, so a product past the float range
        // overflows and is shown as the word Infinity, with no unit.
        QTest::newRow("beyond the float range") << "1e30" << "1e30" << "1" << "Infinity";
        // clang-format on
    }
    void calculate() {
        QFETCH(QString, bore);
        QFETCH(QString, stroke);
        QFETCH(QString, cylinders);
        QFETCH(QString, result);
        fill(bore, stroke, cylinders);
        // Focus is moved away first so the check below shows that Calculate itself returns it to
        // Text1.
        button("CmdClear")->setFocus();
        QTest::mouseClick(button("CmdCalculate"), Qt::LeftButton);
        QCOMPARE(caption("Label5"), result);
        QCOMPARE(caption("Label4"), QStringLiteral("Cubic capacity  ="));
        QCOMPARE(focused(), field("Text1"));
        // Reading a field leaves its text as typed, unit and blanks included.
        QCOMPARE(field("Text1")->text(), bore);
    }

    // Label5 is set only by Calculate and Clear; editing a field afterwards does not recompute it.
    void resultStaysUntilTheNextCalculate() {
        fill("86", "86", "4");
        QTest::mouseClick(button("CmdCalculate"), Qt::LeftButton);
        field("Text3")->setText(QStringLiteral("8"));
        QCOMPARE(caption("Label5"), QStringLiteral("1998.49cc"));
    }

    void clearEmptiesTheWindowButNotTheRecords() {
        fill("86", "86", "4");
        QTest::mouseClick(button("CmdCalculate"), Qt::LeftButton);
        post();
        QTest::mouseClick(button("CmdClear"), Qt::LeftButton);
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            QCOMPARE(field(name)->text(), QString());
        }
        QCOMPARE(caption("Label4"), QString());
        QCOMPARE(caption("Label5"), QString());
        QTRY_COMPARE(focused(), field("Text1"));
        // The row posted before Clear is still there: the drawing position stays one line down.
        QCOMPARE(records()->drawingPosition().y(), records()->lineHeight());
        // Only the left click on CmdPrint counts; the click on CmdClear is not a press on
        // CmdPrint.
        QCOMPARE(form()->PrintPressCount(), 1);
    }

    void tabWalksTheFieldsAndButtons() {
        // Text1 to Text3, then the four buttons, the same order as the numbers 0–2 and 9–12 in
        // their specs in Form3's constructor; the labels take no focus, and the walk wraps to
        // Text1.
        const QStringList order{"Text2", "Text3", "CmdCalculate", "CmdClear", "CmdQuit", "CmdPrint", "Text1"};
        for (const QString& next : order) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused()->objectName(), next);
        }
    }

    // Return in a field must not click Calculate, so Label5 stays empty.
    void enterInAFieldRunsNothing() {
        fill("86", "86", "4");
        QTest::keyClick(field("Text1"), Qt::Key_Return);
        QCOMPARE(caption("Label5"), QString());
    }

    void accessKeys() {
        fill("86", "86", "4");
        // Alt+C matches the & in "&Calculate".
        QTest::keyClick(form()->windowHandle(), Qt::Key_C, Qt::AltModifier);
        QCOMPARE(caption("Label5"), QStringLiteral("1998.49cc"));
        // Alt+P clicks Print from the keyboard, which sends no mouse press to the event filter.
        QTest::keyClick(form()->windowHandle(), Qt::Key_P, Qt::AltModifier);
        QVERIFY(form()->RecordWindow());
        QCOMPARE(form()->PrintPressCount(), 0); // a click from the keyboard is no press
        // The record window came to the front; the calculator's keys work when it is active again.
        form()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form()));
        // What is typed right after an access key lands after its click.
        QTest::keyClick(form()->windowHandle(), Qt::Key_E, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), "86");
        QCOMPARE(caption("Label5"), QString());
        QCOMPARE(field("Text1")->text(), QStringLiteral("86"));
        // Alt+Q runs CmdQuit_Click, which closes both windows; the waits let the closes be
        // processed.
        QTest::keyClick(form()->windowHandle(), Qt::Key_Q, Qt::AltModifier);
        QTRY_VERIFY(!form()->isVisible());
        QTRY_VERIFY(!form()->RecordWindow());
    }

    // Label5 is still empty, and CmdPrint_Click posts its text as the result column.
    void postingBeforeCalculateLeavesTheResultColumnEmpty() {
        fill("86", "86", "4");
        post();
        QVERIFY(form()->RecordWindow()->isVisible());
        // clicked runs after the press filter has set "Print this list", so a left click leaves
        // this later tip.
        QCOMPARE(button("CmdPrint")->toolTip(), QStringLiteral("Print the above record"));
        // The line ended: the next one starts at the left edge, one line down.
        QCOMPARE(records()->drawingPosition(), QPoint(0, records()->lineHeight()));
    }

    void spaceOnThePrintButtonPostsWithoutCounting() {
        button("CmdPrint")->setFocus();
        // Space clicks the button without any mouse press: the row is posted and the click's
        // tooltip set, but no press is counted.
        QTest::keyClick(button("CmdPrint"), Qt::Key_Space);
        QVERIFY(form()->RecordWindow());
        QCOMPARE(form()->PrintPressCount(), 0);
        QVERIFY(!button("CmdPrint")->toolTip().isEmpty());
    }

    void otherButtonPressCountsAndLeavesTheFocus_data() {
        QTest::addColumn<int>("mouseButton");
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }
    // QPushButton emits clicked only for the left button, so a right or middle press is counted by
    // the filter and sets "Print this list" but posts nothing. Focus stays in Text1, where typing
    // still lands, and a press with that button on CmdClear does not move it either.
    void otherButtonPressCountsAndLeavesTheFocus() {
        QFETCH(int, mouseButton);
        QTest::mouseClick(button("CmdPrint"), Qt::MouseButton(mouseButton));
        QCOMPARE(form()->PrintPressCount(), 1);
        QCOMPARE(button("CmdPrint")->toolTip(), QStringLiteral("Print this list"));
        QVERIFY(!form()->RecordWindow());
        QCOMPARE(focused(), field("Text1"));
        QTest::keyClicks(focused(), "7");
        QCOMPARE(field("Text1")->text(), QStringLiteral("7"));
        QTest::mouseClick(button("CmdClear"), Qt::MouseButton(mouseButton));
        QCOMPARE(focused(), field("Text1"));
    }

    void textsReadableUnderEveryScheme_data() { suite::AddSchemeRows(); }
    void textsReadableUnderEveryScheme() {
        QFETCH(suite::SchemeKind, scheme);
        const suite::Scheme applied(scheme);
        // rebuild() gives a new form made after the scheme object, and the test waits until it is
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(rebuild()));
        fill(QStringLiteral("86"), QStringLiteral("86"), QStringLiteral("4"));
        QTest::mouseClick(button("CmdCalculate"), Qt::LeftButton);
        post();
        QVERIFY(QTest::qWaitForWindowExposed(form()->RecordWindow()));
        const QMap<QString, double> calculator = suite::TextContrasts(form());
        const QMap<QString, double> menu = suite::TextContrasts(form()->RecordWindow());
        const std::optional<double> rows =
            suite::TextContrast(form()->RecordWindow()->grab().toImage(),
                                records()->geometry().adjusted(0, 0, 0, -records()->height() + 40));
        QCOMPARE(suite::Unreadable(calculator), QStringList());
        QCOMPARE(suite::Unreadable(menu), QStringList());
        QVERIFY(calculator.contains(QStringLiteral("Label5")) &&
                calculator.contains(QStringLiteral("Label1")));
        QVERIFY(menu.contains(QStringLiteral("Mnu(6)")));
        // 4.5 to 1 is the usual minimum contrast for body text.
        QVERIFY(rows && *rows >= 4.5);
    }

    void theTwentySixthPressWarnsOnce() {
        formstest::MessageWatcher watcher;
        // Twenty-five posts stay below kWarningPress (26), so no message has appeared yet.
        for (int press = 1; press <= 25; ++press) {
            post();
        }
        QCOMPARE(watcher.seen(), QStringList());
        QCOMPARE(form()->PrintPressCount(), 25);
        // The press alone brings the warning, since the filter counts on press.
        QTest::mousePress(button("CmdPrint"), Qt::LeftButton);
        QCOMPARE(watcher.seen(),
                 QStringList{"Sumbrelt|Max number of records entered for printing,To make a print "
                             "out now click file then click print."});
        QCOMPARE(watcher.buttonCounts(), QList<int>{1});
        // The filter swallowed the 26th press, so the button never went down and the release
        // leaves it up.
        QTest::mouseRelease(button("CmdPrint"), Qt::LeftButton);
        QVERIFY(!button("CmdPrint")->isDown());
        QCOMPARE(form()->PrintPressCount(), 26);
        // Presses 27 and 28 fail the equality check in CmdPrint_MouseDown, so the warning stays at
        // one.
        post();
        post();
        QCOMPARE(form()->PrintPressCount(), 28);
        QCOMPARE(watcher.seen().size(), 1);
        QCOMPARE(button("CmdPrint")->toolTip(), QStringLiteral("Print the above record"));
        // Clearing the records does not bring the warning back.
        form()->RecordWindow()->MnuClear_Click();
        post();
        QCOMPARE(form()->PrintPressCount(), 29);
        QCOMPARE(watcher.seen().size(), 1);
    }

    void monkeyLeavesBothWindowsUsable() {
        suite::Monkey monkey(3, {"CmdQuit"});
        QCOMPARE(monkey.Run(3000), 3000);
        // After the random run the calculator must still be shown and must calculate and post as
        // usual.
        QVERIFY(form()->isVisible());
        fill("86", "86", "4");
        QTest::mouseClick(button("CmdCalculate"), Qt::LeftButton);
        QCOMPARE(caption("Label5"), QStringLiteral("1998.49cc"));
        post();
        QVERIFY(form()->RecordWindow() && form()->RecordWindow()->isVisible());
        QVERIFY(records()->drawingPosition().y() > 0);
    }

    void closingTheRecordWindowStartsAFreshOne() {
        fill("86", "86", "4");
        post();
        post();
        Form9* first = form()->RecordWindow();
        const QPoint loadPosition = first->frameGeometry().topLeft();
        // The window is moved before closing so the later check shows that a new window opens at
        // its own load position, not where the old one was left.
        first->move(loadPosition + QPoint(50, 50));
        first->close();
        QTRY_VERIFY(!form()->RecordWindow());
        post();
        QVERIFY(form()->RecordWindow());
        QCOMPARE(form()->RecordWindow()->frameGeometry().topLeft(), loadPosition);
        // The new window holds only the row just posted; the old rows went with the closed window.
        QCOMPARE(records()->drawingPosition().y(), records()->lineHeight());
    }

    void closeBoxClosesOnlyTheCalculator() {
        post();
        // Closing the calculator leaves the record window open; only Quit closes both.
        form()->close();
        QVERIFY(form()->RecordWindow()->isVisible());
    }

    void quitClosesBothWindows() {
        post();
        QTest::mouseClick(button("CmdQuit"), Qt::LeftButton);
        QVERIFY(!form()->isVisible());
        QTRY_VERIFY(!form()->RecordWindow());
    }
};

SUITE_TEST_MAIN(Form3Test, "Sumbrelt", {forms::FormsInterface, RecordListInterface})
#include "form3_test.moc"
