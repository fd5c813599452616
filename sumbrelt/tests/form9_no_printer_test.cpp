// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the record list where no printer is installed, on Windows, whose printer dialog shows
// only installed printers: File > Print says the form cannot be printed, and the rows stay.
#include "form9_fixture.h"
#include "record_list_accessible.h"

#include <forms/program.h>
#include <forms/testing.h>

#include <suite/test_main.h>

#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>

class Form9NoPrinterTest : public Form9Fixture {
    Q_OBJECT

private Q_SLOTS:
    void printSaysTheFormCannotBePrintedAndKeepsTheRows() {
        QVERIFY2(QPrinterInfo::availablePrinterNames().isEmpty(),
                 qPrintable(QPrinterInfo::availablePrinterNames().join(QLatin1Char(' '))));
        m_form->DrawRecord("86", "86", "4", "1998.49cc");
        formstest::MessageWatcher watcher;
        // File clicked, then its second item, Print, chosen with the arrow keys.
        QMenuBar* bar = m_form->menuBar();
        QMenu* file = bar->actions().first()->menu();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().first()).center());
        QTRY_VERIFY(file->isVisible());
        QTest::keyClick(file, Qt::Key_Down);
        QTest::keyClick(file, Qt::Key_Down);
        QCOMPARE(file->activeAction()->objectName(), QStringLiteral("MnuPost"));
        QTest::keyClick(file, Qt::Key_Return);
        QTRY_COMPARE(watcher.seen(), QStringList{"Sumbrelt|The form can't be printed."});
        QCOMPARE(surface()->drawingPosition().y(), surface()->lineHeight());
        QVERIFY(startsAt(drawn(), 0, 14));
    }
};

SUITE_TEST_MAIN(Form9NoPrinterTest, "Sumbrelt", {forms::FormsInterface, RecordListInterface})
#include "form9_no_printer_test.moc"
