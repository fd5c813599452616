// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_dialog.h"

#include <desktop/printing.h>

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace desktop {
namespace {

// The window's printer: the one the user last picked in its dialog, with its settings. Found among
// the window's children by its name.
class WindowPrinter : public QObject {
public:
    explicit WindowPrinter(QWidget* window)
        : QObject(window)
        , printer(QPrinter::HighResolution) {
        setObjectName(kName);
    }

    static QPrinter& Of(QWidget* window) {
        QObject* kept = window->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
        return (kept ? static_cast<WindowPrinter*>(kept) : new WindowPrinter(window))->printer;
    }

    QPrinter printer;

private:
    static constexpr QLatin1StringView kName{"desktop-window-printer"};
};

} // namespace

PrintOutcome PrintPage(QWidget* window, const QString& dialogName,
                       const std::function<void(QPainter&)>& drawPage) {
    // Where the printer dialog cannot open for want of a printer, the print fails before it starts.
    if (!CanPrintWithoutAPrinter() && QPrinterInfo::availablePrinterNames().isEmpty()) {
        return PrintOutcome::Failed;
    }
    QPrinter& printer = WindowPrinter::Of(window);
    QPrintDialog dialog(&printer, window);
    dialog.setObjectName(dialogName);
    // Cancel, or closing the dialog, prints nothing.
    if (dialog.exec() != QDialog::Accepted) {
        return PrintOutcome::Cancelled;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return PrintOutcome::Failed;
    }
    const double scale = printer.resolution() / static_cast<double>(window->logicalDpiY());
    painter.scale(scale, scale);
    drawPage(painter);
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

} // namespace desktop
