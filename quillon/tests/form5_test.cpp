// SPDX-License-Identifier: GPL-3.0-or-later
#include "form5.h"

#include <forms/program.h>
#include <forms/testing.h>

#include <suite/monkey.h>
#include <suite/readability.h>
#include <suite/test_main.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Texts the form writes, compared character for character, so their blanks and spacing must stay
// exactly as they are.
const QString kPrimaryCaption = QStringLiteral(" At (X)RPM, Primary Lengths = ");
const QString kPrimaryAdvice = QStringLiteral(
    "For Best Acceleration Calculate Primary Lengths To Where Max Torque Is.And For Top End Power Calculate "
    "At Max R/P/M.");
const QString kInletCaption = QStringLiteral(" At(X)RPM,Inlet Length = ");
const QString kInletAdvice = QStringLiteral(
    " Inlet Lengths Should Be Calculated At Best Torque RPM For Low Down Power And Acceleration.");

} // namespace

class Form5Test : public formstest::FormTestOf<Form5> {
    Q_OBJECT

private:
    QLineEdit* box() const { return control<QLineEdit>("Text1"); }

private Q_SLOTS:
    // The grouped rows below need a comma as the group separator.
    void initTestCase() { QCOMPARE(QLocale::system().groupSeparator(), QStringLiteral(",")); }

    void startsEmptyWithNoOption() {
        QCOMPARE(form()->objectName(), QStringLiteral("Form5"));
        QCOMPARE(form()->windowTitle(), QStringLiteral("TO CALCULATE YOUR INLET AND EXHAUSTS LENGHTS"));
        QCOMPARE(form()->size(), QSize(384, 287));
        QCOMPARE(form()->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(box()->geometry(), QRect(120, 48, 121, 25));
        QCOMPARE(box()->font().pointSizeF(), 9.75);
        QCOMPARE(control<QRadioButton>("Option2")->geometry(), QRect(40, 88, 305, 29));
        QVERIFY(!control<QRadioButton>("Option1")->isChecked());
        QVERIFY(!control<QRadioButton>("Option2")->isChecked());
        for (const char* label : {"Label3", "Label4", "Label5"}) {
            QCOMPARE(caption(label), QString());
        }
        QCOMPARE(caption("Label2"), QStringLiteral("Enter R/P/M Here"));
        QCOMPARE(caption("Label1"), QStringLiteral("First Choose An Option You want To calculate"));
        QCOMPARE(control<QPushButton>("Command1")->text(), QStringLiteral("C&alculate"));
        QCOMPARE(focused(), box());
        QVERIFY(!(form()->windowFlags() & Qt::WindowMinimizeButtonHint));
    }

    void calculateWithNoOptionChangesNothing() {
        QTest::keyClicks(box(), "6000");
        // With neither option chosen, Calculate writes none of the result labels.
        click("Command1");
        QCOMPARE(caption("Label3"), QString());
        QCOMPARE(caption("Label4"), QString());
    }

    void primaryLength_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        // clang-format off
        QTest::newRow("6000") << "6000" << "34.ins";
        // A speed whose exact length is a half, 12.5, rounds to 13 rather than to the even 12.
        QTest::newRow("halves away from zero") << "16320" << "13.ins";
        // The primary reading takes the number at the start and ignores the unit after it.
        QTest::newRow("unit behind") << "6000rpm" << "34.ins";
        // The comma ends that number too: 6 revolutions, a thousand times slower than 6000, give
        // 34000.
        QTest::newRow("comma ends the number") << "6,000" << "34000.ins";
        // An empty box, letters, zero and negative zero all give "Infinity", as zero does.
        QTest::newRow("empty box") << "" << "Infinity";
        QTest::newRow("letters") << "abc" << "Infinity";
        QTest::newRow("zero") << "0" << "Infinity";
        QTest::newRow("negative zero is zero") << "-0" << "Infinity";
        // At 500000 the length is below a half and rounds to zero, shown as ".ins" with no digits
        // before the point; 1e999 shows the same.
        QTest::newRow("beyond the double range") << "1e999" << ".ins";
        QTest::newRow("very fast") << "500000" << ".ins";
        // clang-format on
    }
    void primaryLength() {
        QFETCH(QString, text);
        QFETCH(QString, value);
        select("Option1");
        QTest::keyClicks(box(), text);
        // Enter on the option clicks the default button without moving the focus.
        control<QRadioButton>("Option1")->setFocus();
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(caption("Label3"), value);
        QCOMPARE(caption("Label4"), kPrimaryCaption);
        QCOMPARE(caption("Label5"), kPrimaryAdvice);
        // The primary path leaves the focus where it was.
        QCOMPARE(focused()->objectName(), QStringLiteral("Option1"));
    }

    void inletLength_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        // clang-format off
        QTest::newRow("6000") << "6000" << "16. ins";
        QTest::newRow("halves away from zero") << "7480" << "13. ins";
        // Here the comma is read as grouping, so "6,000" is 6000, where the primary reading
        // stopped at it.
        QTest::newRow("grouped") << "6,000" << "16. ins";
        QTest::newRow("blanks around") << "  6000 " << "16. ins";
        // Text that is not wholly a number, an empty box and 1e999 all show ". ins" with no
        // digits; only zero gives "Infinity".
        QTest::newRow("unit behind") << "6000rpm" << ". ins";
        QTest::newRow("empty box") << "" << ". ins";
        QTest::newRow("letters") << "abc" << ". ins";
        QTest::newRow("zero") << "0" << "Infinity";
        QTest::newRow("beyond the double range") << "1e999" << ". ins";
        // clang-format on
    }
    void inletLength() {
        QFETCH(QString, text);
        QFETCH(QString, value);
        select("Option2");
        QTest::keyClicks(box(), text);
        control<QRadioButton>("Option2")->setFocus();
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(caption("Label3"), value);
        QCOMPARE(caption("Label4"), kInletCaption);
        QCOMPARE(caption("Label5"), kInletAdvice);
        // Unlike the primary path, the inlet path puts the focus in the box.
        QCOMPARE(focused(), box());
    }

    void optionsGiveTheBoxTheFocusAndKeepResults() {
        select("Option1");
        QTest::keyClicks(box(), "6000");
        click("Command1");
        // The focus is moved off the box, so that choosing the option is what brings it back.
        control<QPushButton>("Command3")->setFocus();
        select("Option2");
        QCOMPARE(focused(), box());
        // Choosing Option2 does not recalculate: the primary result and its texts stay.
        QCOMPARE(caption("Label3"), QStringLiteral("34.ins"));
        QCOMPARE(caption("Label4"), kPrimaryCaption);
        QCOMPARE(caption("Label5"), kPrimaryAdvice);
        QCOMPARE(box()->text(), QStringLiteral("6000"));
    }

    void clearEmptiesTheBoxAndLabels() {
        select("Option2");
        QTest::keyClicks(box(), "6000");
        click("Command1");
        click("Command2");
        QCOMPARE(box()->text(), QString());
        for (const char* label : {"Label3", "Label4", "Label5"}) {
            QCOMPARE(caption(label), QString());
        }
        QCOMPARE(focused(), box());
        QVERIFY(control<QRadioButton>("Option2")->isChecked());
        // Calculating on the emptied box gives what the empty-box rows expect: ". ins" for the
        // inlet and "Infinity" for the primary.
        click("Command1");
        QCOMPARE(caption("Label3"), QStringLiteral(". ins"));
        select("Option1");
        click("Command1");
        QCOMPARE(caption("Label3"), QStringLiteral("Infinity"));
    }

    void enterInTheBoxCalculates() {
        select("Option1");
        QTest::keyClicks(box(), "6000");
        QTest::keyClick(box(), Qt::Key_Return);
        QCOMPARE(caption("Label3"), QStringLiteral("34.ins"));
        select("Option2");
        // Keypad Enter on an option calculates as Return does.
        QTest::keyClick(control<QRadioButton>("Option2"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(caption("Label3"), QStringLiteral("16. ins"));
    }

    void enterOnClearClears() {
        select("Option1");
        QTest::keyClicks(box(), "6000");
        control<QPushButton>("Command2")->setFocus();
        // Enter goes to the focused button, Command2, which clears instead of calculating.
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(caption("Label3"), QString());
        QCOMPARE(box()->text(), QString());
    }

    void choosingAnOptionLeavesTheFocusInTheBox_data() {
        QTest::addColumn<int>("key"); // 0: a left click
        QTest::addColumn<QString>("selected");
        QTest::newRow("click") << 0 << "Option2";
        QTest::newRow("space") << int(Qt::Key_Space) << "Option1";
        // Arrow keys move between the two options in either direction, wrapping, so from Option1
        // both land on Option2.
        QTest::newRow("down to the next in tab order") << int(Qt::Key_Down) << "Option2";
        QTest::newRow("up, round to the last") << int(Qt::Key_Up) << "Option2";
    }
    void choosingAnOptionLeavesTheFocusInTheBox() {
        QFETCH(int, key);
        QFETCH(QString, selected);
        // One Tab from the box reaches Option1.
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused()->objectName(), QStringLiteral("Option1"));
        if (key == 0) {
            select("Option2");
        } else {
            QTest::keyClick(focused(), Qt::Key(key));
        }
        QVERIFY(control<QRadioButton>(selected.toLatin1().constData())->isChecked());
        // However it was chosen, the option sends the focus to the box, where the typing below
        // lands.
        QCOMPARE(focused(), box());
        QTest::keyClicks(focused(), "6000");
        QCOMPARE(box()->text(), QStringLiteral("6000"));
    }

    void defaultButtonLooksItUnlessAnotherButtonHasTheFocus() {
        auto* calculate = control<QPushButton>("Command1");
        const QStringList walk{"Option1", "Command1", "Command2", "Command3", "Text1"};
        // Command1 looks default except while Command2 or Command3 has the focus, when the focused
        // button takes that look.
        const QList<bool> looksDefault{true, true, false, false, true};
        for (qsizetype i = 0; i < walk.size(); ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused()->objectName(), walk[i]);
            QCOMPARE(calculate->isDefault(), looksDefault[i]);
        }
    }

    void outlineIsDrawnOverTheLabelItSurrounds() {
        const QImage image = form()->grab().toImage();
        const QRect shape = control<QWidget>("Shape2")->geometry();
        // The shape's top edge at its middle crosses Label2's rectangle; a black pixel there shows
        // the outline painted over the label, not hidden beneath it.
        QVERIFY(control<QLabel>("Label2")->geometry().contains(shape.center().x(), shape.top()));
        QCOMPARE(image.pixelColor(shape.center().x(), shape.top()), QColor(Qt::black));
    }

    void textsReadableUnderEveryScheme_data() { suite::AddSchemeRows(); }
    void textsReadableUnderEveryScheme() {
        QFETCH(suite::SchemeKind, scheme);
        const suite::Scheme applied(scheme);
        // The form is made again under the scheme and measured only once on screen, after a
        // calculation fills Label3 to Label5.
        QVERIFY(QTest::qWaitForWindowExposed(rebuild()));
        select("Option1");
        QTest::keyClicks(box(), "6000");
        click("Command1");
        box()->setFocus();
        const QMap<QString, double> contrasts = suite::TextContrasts(form());
        QCOMPARE(suite::Unreadable(contrasts), QStringList());
        // Each listed text control must have been measured; others may be too.
        for (const char* text :
             {"Label1", "Label2", "Label3", "Label4", "Label5", "Option1", "Option2", "Command1"}) {
            QVERIFY2(contrasts.contains(QString::fromLatin1(text)), text);
        }
    }

    void tabWalksTheFocusOrder() {
        const QStringList order{"Option1", "Command1", "Command2", "Command3", "Text1"};
        for (const QString& next : order) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused()->objectName(), next);
        }
    }

    void accessKeysPressTheButtons() {
        select("Option1");
        QTest::keyClicks(box(), "6000");
        // Alt+A, the access key of "C&alculate", calculates.
        QTest::keyClick(form()->windowHandle(), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(caption("Label3"), QStringLiteral("34.ins"));
        // What is typed right after an access key lands after its click.
        QTest::keyClick(form()->windowHandle(), Qt::Key_C, Qt::AltModifier);
        // The box holds only the new 6000, so Alt+C emptied it and moved the focus there before
        // the keys arrived.
        QTest::keyClicks(QApplication::focusWidget(), "6000");
        QCOMPARE(caption("Label3"), QString());
        QCOMPARE(box()->text(), QStringLiteral("6000"));
        // Alt+Q closes the window.
        QTest::keyClick(form()->windowHandle(), Qt::Key_Q, Qt::AltModifier);
        QVERIFY(!form()->isVisible());
    }

    void monkeyLeavesTheWindowUsable() {
        suite::Monkey monkey(5, {"Command3"});
        QCOMPARE(monkey.Run(3000), 3000);
        QVERIFY(form()->isVisible());
        // After the random input, the option, the box and Calculate still give 34.ins for 6000.
        control<QRadioButton>("Option1")->setChecked(true);
        box()->setText(QStringLiteral("6000"));
        click("Command1");
        QCOMPARE(caption("Label3"), QStringLiteral("34.ins"));
    }

    void escapeDoesNotCloseTheWindow() {
        // Escape in the box neither closes nor hides the window.
        QTest::keyClick(box(), Qt::Key_Escape);
        QVERIFY(form()->isVisible());
    }
};

SUITE_TEST_MAIN(Form5Test, "Quillon", {forms::FormsInterface})
#include "form5_test.moc"
