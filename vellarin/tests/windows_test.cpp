// SPDX-License-Identifier: GPL-3.0-or-later
#include "info_window.h"
#include "light_tree_window.h"
#include "main_window.h"
#include "number_field.h"
#include "trainer_state.h"

#include <QAccessible>
#include <suite/monkey.h>
#include <suite/readability.h>
#include <suite/test_main.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Tests the ET calculator main window, the info window and the light tree window as a user meets
// them: texts, layout, colours, readability, keys, clicks and the clipboard. init builds a fresh
// TrainerState and a MainWindow around it before each test, and cleanup destroys the window. The
// window writes its results into that shared state: currentEt holds the last calculated ET and
// startRequested is set when the tree is started. Controls are found by numeric object names:
// fields "201" (weight) and "202" (power), result labels "251" and "252", and buttons "1"
// (Calculate ET), "12" (Info) and "13" (Start).
class TrainerWindowsTest : public QObject {
    Q_OBJECT

private:
    TrainerState m_state;
    std::unique_ptr<MainWindow> m_main;

    // With no window given, it searches the main window. It finds direct children only and stops
    // the run with qFatal when the name is missing.
    template <class T = QWidget> T* id(const char* name, const QWidget* window = nullptr) const {
        const QWidget* in = window ? window : m_main.get();
        T* found = in->findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        if (!found) {
            qFatal("no control %s", name);
        }
        return found;
    }
    QString text(const char* name) const { return id<QLabel>(name)->text(); }
    QLineEdit* field(const char* name) const { return id<QLineEdit>(name); }
    // Types the digits key by key, so the field's input filtering applies; setText, as in
    // monkeyLeavesTheWindowUsable, bypasses it.
    void retype(const char* name, const QString& digits) const {
        field(name)->clear();
        QTest::keyClicks(field(name), digits);
    }

private Q_SLOTS:
    // The state is reset before the window is built, so every test starts from the default ET.
    // Waiting for the window to become active makes key clicks reach the focused field.
    void init() {
        m_state = TrainerState{};
        m_main = std::make_unique<MainWindow>(m_state);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    }
    void cleanup() { m_main.reset(); }

    void startsWithTheTableTexts() {
        QCOMPARE(m_main->objectName(), QStringLiteral("MainWindow"));
        QCOMPARE(m_main->windowTitle(), QStringLiteral("Vellarin"));
        QCOMPARE(text("101"), QStringLiteral("Vellarin V1.5"));
        QCOMPARE(text("161"), QString());
        // The default 3500 lbs and 165 hp give the 16.11 s and 84.53 mph shown, and the stored
        // currentEt of 16.1108f.
        QCOMPARE(field("201")->text(), QStringLiteral("3500"));
        QCOMPARE(field("202")->text(), QStringLiteral("165"));
        QCOMPARE(text("251"), QStringLiteral("Estimated 1/4 mile time: 16.11 sec."));
        QCOMPARE(text("252"), QStringLiteral("Estimated 1/4 mile speed: 84.53 mph"));
        QCOMPARE(id<QPushButton>("1")->text(), QStringLiteral("&Calculate ET"));
        QCOMPARE(id<QPushButton>("12")->text(), QStringLiteral("Info &About Vellarin"));
        QCOMPARE(id<QPushButton>("13")->text(), QStringLiteral("&Start Vellarin"));
        // Six static labels share the name "102", so id("102") would return just one of them.
        QCOMPARE(m_main->findChildren<QLabel*>(QStringLiteral("102")).size(), 6);
        QCOMPARE(QApplication::focusWidget(), field("201"));
        QCOMPARE(m_state.currentEt, 16.1108f);
        // Screen readers name each field by the label above it and each button by its caption.
        QCOMPARE(field("201")->accessibleName(), QStringLiteral("Please enter you vehicle weight in lbs.:"));
        QCOMPARE(field("202")->accessibleName(), QStringLiteral("Please enter you vehicle horse power:"));
        QAccessibleInterface* start = QAccessible::queryAccessibleInterface(id("13"));
        QVERIFY(start && start->text(QAccessible::Name).contains(QStringLiteral("Start Vellarin")));
    }

    void layoutIsInDialogUnits() {
        // 300 x 230 units; the weight field starts 90 units in, 102 units down.
        const QSize client = m_main->size();
        // Equal minimum and maximum sizes make the window fixed-size.
        QCOMPARE(m_main->minimumSize(), m_main->maximumSize());
        QVERIFY(client.width() > 300 && client.height() > 230);
        // Positions are checked as fractions of the client size within 1 px: x = width × 90 / 300
        // and y = height × 102 / 230.
        QVERIFY(qAbs(field("201")->x() - client.width() * 90 / 300) <= 1);
        QVERIFY(qAbs(field("201")->y() - client.height() * 102 / 230) <= 1);
        QVERIFY(qAbs(id("13")->width() - client.width() * 120 / 300) <= 1);
        QCOMPARE(m_main->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(m_main->font().pointSizeF(), 7.5);
        QVERIFY(field("201")->alignment() & Qt::AlignHCenter);
    }

    // Every text of the three windows fits its label at 96 DPI, results as wide as they come in use.
    void noTextIsClipped() {
        InfoWindow info(m_main.get());
        LightTreeWindow tree;
        // Filled with results as wide as real use gives, since the tree window starts with
        // placeholder text.
        tree.ShowResults(
            {"ET with Reaction Time: 16.0675", "Last Reaction Time: 0.4567", "Average of Last Five: 0.4567"});
        // Puts the widest speed text into "252": three digits before the point and no space after
        // the colon.
        id<QLabel>("252")->setText(QStringLiteral("Estimated 1/4 mile speed:294.82 mph"));
        QStringList clipped;
        for (const QWidget* window : {static_cast<QWidget*>(m_main.get()), static_cast<QWidget*>(&info),
                                      static_cast<QWidget*>(&tree)}) {
            for (const QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                // A label counts as clipped when the advance of its text or its line height
                // exceeds its contents rectangle.
                const QSize needed(label->fontMetrics().horizontalAdvance(label->text()),
                                   label->fontMetrics().height());
                if (needed.width() > label->contentsRect().width() ||
                    needed.height() > label->contentsRect().height()) {
                    clipped << label->text();
                }
            }
        }
        QCOMPARE(clipped, QStringList());
    }

    // Every text of the three windows can be read under every scheme.
    void textsReadableUnderEveryScheme_data() { suite::AddSchemeRows(); }
    void textsReadableUnderEveryScheme() {
        QFETCH(suite::SchemeKind, scheme);
        // The scheme stays applied while this object lives, so the windows below are built and
        // shown under it.
        const suite::Scheme applied(scheme);
        MainWindow main(m_state);
        InfoWindow info(&main);
        LightTreeWindow tree;
        tree.ShowResults(
            {"ET with Reaction Time: 16.0675", "Last Reaction Time: 0.4567", "Average of Last Five: 0.4567"});
        QStringList unreadable;
        int measured = 0;
        for (QWidget* window :
             {static_cast<QWidget*>(&main), static_cast<QWidget*>(&info), static_cast<QWidget*>(&tree)}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // The fields' own texts, not the highlight of the selection the main window starts with.
            for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
                // The main window starts with a selection in its focused field; deselecting makes
                // the measurement use the field's own text colours.
                field->deselect();
            }
            const QMap<QString, double> contrasts = suite::TextContrasts(window);
            measured += contrasts.size();
            unreadable << suite::Unreadable(contrasts);
        }
        QCOMPARE(unreadable, QStringList());
        // At least 12 texts must be measured, so the test cannot pass by finding none.
        QVERIFY2(measured >= 12, qPrintable(QString::number(measured)));
    }

    void coloursFollowTheIds() {
        QCOMPARE(m_main->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(id("101")->palette().color(QPalette::WindowText), QColor(0, 100, 0));
        QCOMPARE(id("161")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(id("251")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(field("201")->palette().color(QPalette::Text), QColor(0, 0, 0));
    }

    // 6000 lbs and 50 hp give 28.71 s and 47.44 mph. The window stays open, and currentEt matches
    // EstimateEt for the same inputs.
    void enterInAFieldCalculates() {
        retype("201", "6000");
        retype("202", "50");
        QTest::keyClick(field("202"), Qt::Key_Return);
        QCOMPARE(text("251"), QStringLiteral("Estimated 1/4 mile time: 28.71 sec."));
        QCOMPARE(text("252"), QStringLiteral("Estimated 1/4 mile speed: 47.44 mph"));
        QVERIFY(m_main->isVisible());
        QCOMPARE(m_state.currentEt, vellarin::EstimateEt(6000, 50));
        // The access key calculates at once, before the digit typed right after it.
        retype("201", "3500");
        retype("202", "250");
        field("202")->setFocus();
        // Alt+C is sent with the focus in "202" holding 250. The result 14.03 s shows the
        // calculation used 250, and the "0" typed next still lands in the field, making it 2500.
        QTest::keyClick(m_main->windowHandle(), Qt::Key_C, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), "0");
        QCOMPARE(text("251"), QStringLiteral("Estimated 1/4 mile time: 14.03 sec."));
        QCOMPARE(field("202")->text(), QStringLiteral("2500"));
    }

    void emptyFieldsShowWordsNotNumbers() {
        // An empty power field reads as 0, which gives an infinite time and a speed of 0; the
        // speed is padded to " 0.00".
        field("202")->clear();
        QTest::mouseClick(id("1"), Qt::LeftButton);
        QCOMPARE(text("251"), QStringLiteral("Estimated 1/4 mile time: Infinity sec."));
        QCOMPARE(text("252"), QStringLiteral("Estimated 1/4 mile speed:  0.00 mph"));
        // With both fields empty, the time becomes not a number.
        field("201")->clear();
        QTest::mouseClick(id("1"), Qt::LeftButton);
        QCOMPARE(text("251"), QStringLiteral("Estimated 1/4 mile time: Not a number sec."));
    }

    void fieldsTakeTypedDigitsOnly() {
        field("201")->clear();
        // Letters, the sign, the point, the space and the exponent mark are all dropped while
        // typing, leaving only the digits.
        QTest::keyClicks(field("201"), "12a-3.4 e5");
        QCOMPARE(field("201")->text(), QStringLiteral("12345"));
    }

    void typingStopsWhenTheFieldIsFull() {
        field("201")->clear();
        // 200 nines are typed one at a time; the field stops taking them at the first digit that
        // would make fits false, as the two checks below pin down.
        QTest::keyClicks(field("201"), QString(200, QLatin1Char('9')));
        const QString kept = field("201")->text();
        QVERIFY(kept.size() > 5 && kept.size() < 200);
        QVERIFY(static_cast<NumberField*>(field("201"))->fits(kept));
        QVERIFY(!static_cast<NumberField*>(field("201"))->fits(kept + QLatin1Char('9')));
    }

    void pastedTextIsReadByTheFullRule() {
        field("201")->clear();
        // A paste skips the digits-only typing filter, so the minus sign stays, and Enter reads
        // the text as a signed number.
        QApplication::clipboard()->setText(QStringLiteral("-3500"));
        QTest::keyClick(field("201"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field("201")->text(), QStringLiteral("-3500"));
        QTest::keyClick(field("201"), Qt::Key_Return);
        QCOMPARE(text("251"), QStringLiteral("Estimated 1/4 mile time:  5.82 sec."));
        QCOMPARE(text("252"), QStringLiteral("Estimated 1/4 mile speed:234.00 mph"));
    }

    void aHugePasteKeepsWhatFits() {
        field("201")->clear();
        // 1 << 20 is 1,048,576 sevens. The field keeps only what fits, fewer than 100 characters,
        // with the same boundary as typing.
        QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('7')));
        QTest::keyClick(field("201"), Qt::Key_V, Qt::ControlModifier);
        const QString kept = field("201")->text();
        QVERIFY(kept.size() > 5 && kept.size() < 100);
        QVERIFY(static_cast<NumberField*>(field("201"))->fits(kept));
        QVERIFY(!static_cast<NumberField*>(field("201"))->fits(kept + QLatin1Char('7')));
    }

    void escapeDoesNothing() {
        QTest::keyClick(field("201"), Qt::Key_Escape);
        // Escape is tried both in a field and on the Start button; neither closes the window nor
        // starts the tree.
        QTest::keyClick(id("13"), Qt::Key_Escape);
        QVERIFY(m_main->isVisible());
        QVERIFY(!m_state.startRequested);
    }

    void enterOnStartStartsWithTheLastEt() {
        retype("201", "1000");
        retype("202", "2000");
        QTest::keyClick(field("202"), Qt::Key_Return);
        // The weight is changed after the last calculation, so Start must use the ET computed from
        // 1000 lbs and 2000 hp, not one from the edited field.
        retype("201", "3500"); // edited, not calculated
        id("13")->setFocus();
        QTest::keyClick(id("13"), Qt::Key_Return);
        QVERIFY(!m_main->isVisible());
        // Start accepts the dialog and hides the main window.
        QCOMPARE(m_main->result(), static_cast<int>(QDialog::Accepted));
        QVERIFY(m_state.startRequested);
        QCOMPARE(m_state.currentEt, vellarin::EstimateEt(1000, 2000));
    }

    void startWithoutCalculatingKeepsTheDefaultEt() {
        retype("201", "6000");
        // Start never calculates by itself, so the default 16.1108f remains.
        QTest::mouseClick(id("13"), Qt::LeftButton);
        QVERIFY(m_state.startRequested);
        QCOMPARE(m_state.currentEt, 16.1108f);
    }

    // Only a left press presses a button and takes the focus; after a right or middle one, typing
    // goes on where it was.
    void onlyALeftPressTakesTheFocus_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<Qt::MouseButton>("mouse");
        QTest::newRow("right on Calculate ET") << QByteArray("1") << Qt::RightButton;
        QTest::newRow("middle on Calculate ET") << QByteArray("1") << Qt::MiddleButton;
        QTest::newRow("right on Info") << QByteArray("12") << Qt::RightButton;
        QTest::newRow("middle on Start") << QByteArray("13") << Qt::MiddleButton;
        QTest::newRow("left on Calculate ET") << QByteArray("1") << Qt::LeftButton;
    }
    void onlyALeftPressTakesTheFocus() {
        QFETCH(QByteArray, button);
        QFETCH(Qt::MouseButton, mouse);
        // The field holds "60" with the focus. Where the typed "7" lands afterwards shows where
        // the focus went: to the button after a left press, leaving "60", or to the field after
        // another button, giving "607".
        retype("201", "60");
        field("201")->setFocus();
        QSignalSpy clicked(id<QPushButton>(button.constData()), &QAbstractButton::clicked);
        QTest::mouseClick(id(button.constData()), mouse);
        const bool left = mouse == Qt::LeftButton;
        // A left press on Calculate ET clicks the button but leaves the main window open and the
        // tree unstarted.
        QCOMPARE(clicked.count(), left ? 1 : 0);
        QCOMPARE(QApplication::focusWidget(), left ? id(button.constData()) : field("201"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        QCOMPARE(field("201")->text(), left ? QStringLiteral("60") : QStringLiteral("607"));
        QVERIFY(m_main->isVisible());
        QVERIFY(!m_state.startRequested);
    }

    void closingEndsWithoutTheLightTree() {
        // Closing the window rejects it without requesting a start.
        m_main->close();
        QVERIFY(!m_main->isVisible());
        QVERIFY(!m_state.startRequested);
    }

    void monkeyLeavesTheWindowUsable() {
        // After the monkey's 3000 actions, the window must still be open, have started nothing,
        // and still calculate correctly from fields set directly.
        suite::Monkey monkey(7, {"13"});
        QCOMPARE(monkey.Run(3000), 3000);
        QVERIFY(m_main->isVisible());
        QVERIFY(!m_state.startRequested);
        field("201")->setText(QStringLiteral("6000"));
        field("202")->setText(QStringLiteral("50"));
        QTest::mouseClick(id("1"), Qt::LeftButton);
        QCOMPARE(text("251"), QStringLiteral("Estimated 1/4 mile time: 28.71 sec."));
    }

    void infoWindowIsModalAndReturns() {
        QString seen;
        // The info window opens from the main window's loop a turn after the click: wait for it.
        QTimer waitForInfo;
        // Polls every 10 ms until the info window is the active modal widget, then stops polling
        // so the actions below run once.
        connect(&waitForInfo, &QTimer::timeout, this, [this, &seen, &waitForInfo] {
            auto* info = qobject_cast<InfoWindow*>(QApplication::activeModalWidget());
            if (!info) {
                return;
            }
            waitForInfo.stop();
            const QList<QLabel*> lines = info->findChildren<QLabel*>(QStringLiteral("102"));
            // The info window has 19 labels named "102"; the one at index 10 holds the speed
            // formula.
            seen = QString::number(lines.size()) + QLatin1Char('|') + lines[10]->text();
            // The main window takes no keys meanwhile, and neither Escape nor a right press on OK
            // closes the info window.
            QTest::keyClick(m_main->windowHandle(), Qt::Key_S, Qt::AltModifier);
            QTest::keyClick(info, Qt::Key_Escape);
            // The info window's OK button also has the name "1". A right press on it must leave
            // the window open, just as Escape does.
            QTest::mouseClick(id("1", info), Qt::RightButton);
            seen += info->isVisible() ? QStringLiteral("|open") : QStringLiteral("|closed");
            // Return closes the info window, returning to the main window.
            QTest::keyClick(info, Qt::Key_Return);
        });
        waitForInfo.start(10);
        QTest::mouseClick(id("12"), Qt::LeftButton);
        // QTRY_COMPARE keeps the event loop running until the timer has found and handled the info
        // window, or until it times out.
        QTRY_COMPARE(seen, QStringLiteral("19|ES = 234 * (Power / Weight) ^ (1/3)|open"));
        QVERIFY(m_main->isVisible());
        QVERIFY(!m_state.startRequested);
        // Once the info window has closed, the main window becomes the active window again.
        QTRY_COMPARE(QApplication::activeWindow(), m_main.get());
    }
};

SUITE_TEST_MAIN(TrainerWindowsTest, "Vellarin")
#include "windows_test.moc"
