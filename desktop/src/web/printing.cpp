// SPDX-License-Identifier: GPL-3.0-or-later
#include <desktop/printing.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <emscripten.h>

namespace {

// Four image pixels to a pixel of the window: at the window's size on paper, as fine as a printer's
// 384 dots an inch.
constexpr int kPrintScale = 4;

// Puts the image into the page's printed part, at the window's size in CSS pixels (1/96 inch), and
// opens the browser's print dialog, which prints that part alone and nothing if it is cancelled.
// False where the browser cannot print. A canvas is drawn at once, so the image is whole before the
// dialog opens.
// clang-format off
EM_JS(bool, PrintInBrowser, (const unsigned char* rgba, int width, int height, double cssWidth, double cssHeight), {
    if (typeof window.print !== 'function')
        return false;
    let page = document.getElementById('printed-page');
    if (!page) {
        page = document.createElement('div');
        page.id = 'printed-page';
        document.body.appendChild(page);
    }
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
    const pixels = new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4));
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    page.replaceChildren(canvas);
    try {
        window.print();
    } catch (error) {
        return false;
    }
    return true;
});
// clang-format on

} // namespace

namespace desktop {

PrintOutcome PrintPage(QWidget* window, const QString&, const std::function<void(QPainter&)>& drawPage) {
    QImage image(window->size() * kPrintScale, QImage::Format_RGBA8888);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(kPrintScale, kPrintScale);
        drawPage(painter);
    }
    const bool printed =
        PrintInBrowser(image.constBits(), image.width(), image.height(), window->width(), window->height());
    return printed ? PrintOutcome::Printed : PrintOutcome::Failed;
}

} // namespace desktop
