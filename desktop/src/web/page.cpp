// SPDX-License-Identifier: GPL-3.0-or-later
#include "../platform_defaults.h"
#include "screen_reader.h"

#include <desktop/suite_defaults.h>

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>

namespace {

// The page passes programEnded when it starts the program; it then shows that the program has
// ended, and how to start it again, in place of the program.
// clang-format off
EM_JS(void, TellThePage, (int status), {
    const programEnded = Module['programEnded'];
    if (programEnded)
        programEnded(status);
});
// clang-format on

// The browser's platform activates a window as it makes it, before the window and its controls are
// shown; Qt then passes the keyboard over the control the window meant to give it, which is not shown
// yet. Each window takes that control back once it is shown: the one it was given beforehand, or
// else the first in its tab order, as on the desktop.
class FocusOnceShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow()) {
            return false;
        }
        if (event->type() == QEvent::WindowActivate && !window->isVisible()) {
            m_meant.insert(window, window->focusWidget());
        } else if (event->type() == QEvent::Show && m_meant.contains(window)) {
            QWidget* meant = m_meant.take(window);
            if (!meant) {
                meant = FirstInTabOrder(window);
            }
            if (meant && QApplication::activeWindow() == window) {
                meant->setFocus(Qt::ActiveWindowFocusReason);
            }
        }
        return false;
    }

private:
    static QWidget* FirstInTabOrder(QWidget* window) {
        for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() &&
                !w->focusProxy() && window->isAncestorOf(w)) {
                return w;
            }
        }
        return nullptr;
    }

    QHash<QWidget*, QPointer<QWidget>> m_meant;
};

} // namespace

namespace desktop {

void InstallPlatformDefaults() {
    qApp->installEventFilter(new FocusOnceShown(qApp));
    // A page sees none of the machine's fonts: the Liberation faces that stand in for the Windows
    // fonts come with the program.
    QDirIterator fonts(QStringLiteral(":/suite-fonts"), {QStringLiteral("*.ttf")});
    while (fonts.hasNext()) {
        QFontDatabase::addApplicationFont(fonts.next());
    }
    // The controls' text where a window names no font: the face the browser's Qt carries, at the
    // size a desktop gives it (9 points, as Linux's), not a page's 12.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // The application's own event loop never returns in a page, so its quitting is the program's end.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { ProgramEnded(0); });
}

int ProgramEnded(int status) {
    TellThePage(status);
    return status;
}

} // namespace desktop

// What the page calls in the program: its screen reader's switch, and the elements of the reading.
EMSCRIPTEN_BINDINGS(suite_page) {
    emscripten::function("enableScreenReader", &desktop::EnableScreenReader);
    emscripten::function("screenReaderUsed", &desktop::ScreenReaderUsed);
    emscripten::function("screenReaderKeeps", &desktop::ScreenReaderKeeps);
}
