// SPDX-License-Identifier: GPL-3.0-or-later
#include "form9_fixture.h"
#include "record_list_accessible.h"

#include <forms/program.h>
#include <forms/testing.h>

#include <suite/test_main.h>

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The printing tests, which answer Qt's own printer dialog, are in form9_print_test.cpp.
class Form9Test : public Form9Fixture {
    Q_OBJECT

private Q_SLOTS:
    void windowAndMenuFollowTheTable() {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Cubic Capacity Records"));
        QCOMPARE(surface()->size(), QSize(387, 353));
        QCOMPARE(m_form->frameGeometry().topLeft(), QPoint(100, 267));
        QVERIFY(m_form->windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(surface()->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(surface()->font().pointSizeF(), 12.0);
        QVERIFY(!surface()->font().bold());
        QCOMPARE(surface()->palette().color(QPalette::Window), QColor(Qt::white));
        QStringList titles;
        for (QAction* action : m_form->menuBar()->actions()) {
            titles << action->text();
        }
        QCOMPARE(titles, (QStringList{"File", "        Bore Size", "  Stroke Length", "   Cylinders",
                                      "      Cubic Capacity"}));
        QMenu* file = m_form->menuBar()->actions().first()->menu();
        QVERIFY(file);
        QCOMPARE(file->actions().size(), 2);
        QCOMPARE(file->actions()[0]->objectName(), QStringLiteral("MnuClear"));
        QCOMPARE(file->actions()[0]->text(), QStringLiteral("Clear Records"));
        QCOMPARE(file->actions()[1]->objectName(), QStringLiteral("MnuPost"));
        QCOMPARE(file->actions()[1]->text(), QStringLiteral("Print"));
        // The heading titles carry no menu, and triggering one must change nothing.
        for (QAction* heading : m_form->menuBar()->actions().mid(1)) {
            QVERIFY(!heading->menu());
            heading->trigger(); // does nothing
        }
    }

    // Each title of the menu bar, the headings of the columns among them, is drawn whole in the bar's
    // own font, whatever the style: its ink as wide as the same text drawn alone in that font.
    void headingsAreDrawnWholeInTheBarsFont() {
        // The first and last columns of the region that differ much from its ground.
        const auto inkSpan = [](const QImage& image, const QRect& region, QRgb ground) {
            // Starts inverted, first past the right edge and last before the left, so a region
            // with no ink gives a negative width: for columns 0–99 it stays (100, -1).
            QPair<int, int> span(region.right() + 1, region.left() - 1);
            for (int y = region.top(); y <= region.bottom(); ++y) {
                for (int x = region.left(); x <= region.right(); ++x) {
                    // A pixel is ink when its grey level lies more than 96 from the ground's.
                    if (qAbs(qGray(image.pixel(x, y)) - qGray(ground)) > 96) {
                        span = {qMin(span.first, x), qMax(span.second, x)};
                    }
                }
            }
            return span;
        };
        QMenuBar* bar = m_form->menuBar();
        const QImage image = bar->grab().toImage();
        for (QAction* title : bar->actions()) {
            const QRect item = bar->actionGeometry(title);
            // The reference draws the trimmed title centred on white in the bar's font; its ink
            // width is what the bar should show.
            QImage alone(item.size(), QImage::Format_RGB32);
            alone.fill(Qt::white);
            QPainter painter(&alone);
            painter.setFont(bar->font());
            painter.drawText(alone.rect(), Qt::AlignCenter, title->text().trimmed());
            painter.end();
            // The bar's ground is sampled at its right end, halfway down.
            const auto drawn = inkSpan(image, item, image.pixel(bar->width() - 1, bar->height() / 2));
            const auto expected = inkSpan(alone, alone.rect(), qRgb(255, 255, 255));
            const int width = drawn.second - drawn.first;
            // The ink must end before the item's right edge, so the title is not cut off, and its
            // width must match the reference within one pixel.
            QVERIFY2(drawn.second < item.right() && qAbs(width - (expected.second - expected.first)) <= 1,
                     qPrintable(QStringLiteral("%1: %2 px of ink up to %3 in an item to %4, %5 px alone")
                                    .arg(title->text().trimmed())
                                    .arg(width)
                                    .arg(drawn.second)
                                    .arg(item.right())
                                    .arg(expected.second - expected.first)));
        }
    }

    void recordTextsStartAtTheirColumns() {
        m_form->DrawRecord("86", "86", "4", "1998.49cc");
        const QImage image = drawn();
        const int h = surface()->lineHeight();
        // The four texts of a record start at the columns 14, 24, 39 and 49.
        for (int column : {14, 24, 39, 49}) {
            QVERIFY2(startsAt(image, 0, column), qPrintable(QString::number(column)));
        }
        // Searching for the first ink from the left edge finds the same column as searching from
        // just before the bore column, so nothing is drawn to its left.
        QCOMPARE(firstInk(image, 0, h, 0), firstInk(image, 0, h, surface()->columnX(14) - 1));
        // After one record the second line stays blank.
        QCOMPARE(firstInk(image, h, h, 0), -1);
        QCOMPARE(surface()->drawingPosition(), QPoint(0, h));
        // The last column still lies inside the window as it opens.
        QVERIFY(surface()->columnX(49) + surface()->fontMetrics().horizontalAdvance("1998.49cc") <
                surface()->width());
    }

    // Twelve W's run past the stroke column, so stroke and cylinders are drawn on the next line at
    // their own columns and the record ends two lines down; a normal record after it takes one
    // more line.
    void aWideTextPushesTheNextToTheNextLine() {
        m_form->DrawRecord("WWWWWWWWWWWW", "86", "4", "");
        const QImage image = drawn();
        const int h = surface()->lineHeight();
        const int stroke = surface()->columnX(24);
        QVERIFY(firstInk(image, h, h, 0) >= stroke);
        QVERIFY(startsAt(image, 1, 24));
        QVERIFY(startsAt(image, 1, 39));
        QCOMPARE(surface()->drawingPosition(), QPoint(0, 2 * h));
        m_form->DrawRecord("1", "2", "3", "4");
        QCOMPARE(surface()->drawingPosition(), QPoint(0, 3 * h));
    }

    // Empty texts still take one line, though no ink is drawn.
    void emptyTextsLeaveTheirColumnsEmpty() {
        m_form->DrawRecord("", "", "", "");
        QCOMPARE(firstInk(drawn(), 0, surface()->lineHeight(), 0), -1);
        QCOMPARE(surface()->drawingPosition(), QPoint(0, surface()->lineHeight()));
    }

    void clearRecordsStartsAtTheTopAgain() {
        m_form->DrawRecord("86", "86", "4", "1998.49cc");
        m_form->DrawRecord("86", "86", "4", "1998.49cc");
        m_form->MnuClear_Click();
        QCOMPARE(firstInk(drawn(), 0, surface()->height(), 0), -1);
        QCOMPARE(surface()->drawingPosition(), QPoint(0, 0));
        m_form->DrawRecord("86", "86", "4", "1998.49cc");
        QVERIFY(startsAt(drawn(), 0, 14));
    }

    // The row must be drawn again after minimising and resizing; only the area grabbed before is
    // compared, since the resized surface is larger.
    void rowsSurviveMinimisingAndResizing() {
        m_form->DrawRecord("86", "86", "4", "1998.49cc");
        const QImage before = surface()->grab().toImage();
        m_form->showMinimized();
        m_form->showNormal();
        m_form->resize(200, 100);
        m_form->resize(600, 500);
        QTRY_COMPARE(surface()->grab().toImage().copy(before.rect()), before);
    }

    // 5000 rows put the drawing position 5000 lines down, and the surface can still be grabbed.
    void thousandsOfRecordsAreKept() {
        for (int i = 0; i < 5000; ++i) {
            m_form->DrawRecord(QString::number(i), "86", "4", "1998.49cc");
        }
        QCOMPARE(surface()->drawingPosition(), QPoint(0, 5000 * surface()->lineHeight()));
        QVERIFY(startsAt(drawn(), 0, 14));
        QVERIFY(!surface()->grab().toImage().isNull());
    }
};

SUITE_TEST_MAIN(Form9Test, "Sumbrelt", {forms::FormsInterface, RecordListInterface})
#include "form9_test.moc"
