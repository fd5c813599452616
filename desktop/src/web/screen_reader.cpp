// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of a program in a page. The browser's screen readers read the page's
// HTML, and Qt draws its windows into canvases, so each window is mirrored by HTML elements with the
// roles, names, values and states that Qt's accessibility gives its controls, as the desktop's
// accessibility bus reads them: a window named by its caption, a box by its name with its text as
// value, a list with its entries, an option with whether it is chosen, a label with the text it
// shows. Each element lies under the control it stands for, and using it (a press, typed text, an
// entry chosen) does what the desktop's reader would. Built when the page's switch asks for it
// (enableScreenReader), and kept in step with the windows from then on.

#include "screen_reader.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace {

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// The HTML that stands for a role: a native element where the browser has one, so that a reader
// uses it as it uses any page's.
struct Stand {
    const char* tag;
    const char* role; // nullptr: the element's own
};

Stand StandFor(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
        return {"button", nullptr};
    case QAccessible::RadioButton:
        return {"input", "radio"};
    case QAccessible::CheckBox:
        return {"input", "checkbox"};
    case QAccessible::EditableText:
        return {"input", nullptr};
    case QAccessible::ComboBox:
        return {"select", nullptr};
    case QAccessible::List:
        return {"div", "list"};
    case QAccessible::ListItem:
        return {"div", "listitem"};
    case QAccessible::MenuBar:
        return {"div", "menubar"};
    case QAccessible::PopupMenu:
        return {"div", "menu"};
    case QAccessible::MenuItem:
        return {"div", "menuitem"};
    case QAccessible::Grouping:
        return {"div", "group"};
    case QAccessible::Graphic:
        return {"div", "img"};
    case QAccessible::Dialog:
        return {"div", "dialog"};
    case QAccessible::AlertMessage:
        return {"div", "alertdialog"};
    case QAccessible::Window:
        return {"div", "region"};
    default:
        return {"div", nullptr};
    }
}

bool Pressable(QAccessible::Role role) {
    return role == QAccessible::PushButton || role == QAccessible::RadioButton ||
           role == QAccessible::CheckBox || role == QAccessible::MenuItem || role == QAccessible::ListItem;
}

// The mirror of every window of the program, made again in place whenever Qt tells of a change.
class Mirror : public QObject {
public:
    Mirror()
        : QObject(qApp) {}

    void Enable() {
        m_enabled = true;
        QAccessible::installUpdateHandler(&Mirror::Updated);
        Sync();
    }

    static Mirror* Instance() {
        static auto* mirror = new Mirror();
        return mirror;
    }

    // A reader's use of an element, done in the program's own event loop: a press that opens a
    // modal window returns to the reader at once, and the window then waits for it there.
    void Use(QAccessible::Id id, const std::string& how, const QString& value) {
        QMetaObject::invokeMethod(
            this, [id, how, value] { UseNow(QAccessible::accessibleInterface(id), how, value); },
            Qt::QueuedConnection);
    }

private:
    static void Updated(QAccessibleEvent*) { Instance()->SyncSoon(); }

    void SyncSoon() {
        if (m_enabled && !m_syncPending) {
            m_syncPending = true;
            QTimer::singleShot(0, this, [this] {
                m_syncPending = false;
                Sync();
            });
        }
    }

    static void UseNow(QAccessibleInterface* iface, const std::string& how, const QString& value) {
        if (!iface || !iface->isValid()) {
            return;
        }
        if (how == "input") {
            if (QAccessibleEditableTextInterface* editable = iface->editableTextInterface()) {
                editable->replaceText(0, iface->text(QAccessible::Value).size(), value);
            } else {
                iface->setText(QAccessible::Value, value);
            }
        } else if (how == "change" && iface->role() == QAccessible::ComboBox) {
            QAccessibleInterface* entry = iface->child(value.toInt());
            if (entry && entry->actionInterface()) {
                entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }
        } else if (QAccessibleActionInterface* actions = iface->actionInterface()) {
            for (const QString& action :
                 {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
                if (actions->actionNames().contains(action)) {
                    actions->doAction(action);
                    return;
                }
            }
        }
    }

    void Sync() {
        val root = val::global("document").call<val>("getElementById", val("qt-shadow-container"));
        if (root.isNull() || root["shadowRoot"].isNull()) {
            return;
        }
        // Qt's hidden box that takes the keyboard's text is no part of any window.
        val inputs = val::global("document").call<val>("querySelectorAll", val("body > input"));
        for (int i = 0; i < inputs["length"].as<int>(); ++i) {
            inputs[i].call<void>("setAttribute", val("aria-hidden"), val("true"));
        }
        m_seen.clear();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                SyncWindow(root["shadowRoot"], window);
            }
        }
        // The elements of what is gone go with it.
        for (auto it = m_elements.begin(); it != m_elements.end();) {
            if (m_seen.contains(it.key())) {
                ++it;
            } else {
                it.value().call<void>("remove");
                it = m_elements.erase(it);
            }
        }
    }

    void SyncWindow(val shadowRoot, QWidget* window) {
        const std::string windowId = "qt-window-" + std::to_string(window->winId());
        val drawn = shadowRoot.call<val>("getElementById", val(windowId));
        if (drawn.isNull()) {
            return;
        }
        val contents = drawn.call<val>("querySelector", val(".qt-window-contents"));
        // What Qt puts in the page for itself would be a second, lesser reading of the window: its own
        // switch and partial mirror, the title bar's pictures (the window's name is its caption), and
        // the group it makes of the window's contents.
        for (const char* own : {".qt-window-a11y-container", ".title-bar"}) {
            val element = drawn.call<val>("querySelector", val(own));
            if (!element.isNull()) {
                element.call<void>("setAttribute", val("aria-hidden"), val("true"));
            }
        }
        if (!contents.isNull()) {
            contents.call<void>("setAttribute", val("role"), val("none"));
        }
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
        if (!iface || contents.isNull()) {
            return;
        }
        val element = SyncElement(iface, contents, window->mapToGlobal(QPoint()));
        val style = element["style"];
        style.set("zIndex", "-1");
        style.set("overflow", "hidden");
        // What a reader types into the reading stays there: Qt, which listens to the window around it,
        // would take the keys for the control that has its keyboard.
        if (element["dataset"]["suiteKeys"].isUndefined()) {
            element["dataset"].set("suiteKeys", "kept");
            for (const char* event : {"keydown", "keyup", "keypress", "input", "click"}) {
                element.call<void>("addEventListener", val(event), val::module_property("screenReaderKeeps"));
            }
        }
    }

    // The element of an interface, made or brought up to date, with its children's under it, placed
    // over the control relative to its parent's origin (the window's client area, for a window).
    val SyncElement(QAccessibleInterface* iface, val parent, QPoint origin) {
        const QAccessible::Role role = iface->role();
        const QAccessible::Id id = QAccessible::uniqueId(iface);
        const Stand stand = StandFor(role);
        val element = Element(id, stand);
        m_seen.insert(id);
        if (!element["parentNode"].equals(parent)) {
            parent.call<void>("appendChild", element);
        }

        const QRect rect = iface->rect();
        val style = element["style"];
        style.set("position", "absolute");
        style.set("left", std::to_string(rect.x() - origin.x()) + "px");
        style.set("top", std::to_string(rect.y() - origin.y()) + "px");
        style.set("width", std::to_string(rect.width()) + "px");
        style.set("height", std::to_string(rect.height()) + "px");
        style.set("margin", "0");
        style.set("padding", "0");

        const QString name = iface->text(QAccessible::Name);
        const QAccessible::State state = iface->state();
        Describe(element, role, stand, name, iface->text(QAccessible::Value), state);
        if (role == QAccessible::ComboBox) {
            SyncOptions(element, iface);
            return element;
        }
        if (std::string(stand.tag) == "input") {
            return element; // an input holds no elements
        }
        const int children = iface->childCount();
        for (int i = 0; i < children; ++i) {
            QAccessibleInterface* child = iface->child(i);
            // A closed menu's items stay there to be chosen, as the desktop's reader finds them.
            if (child && (!child->state().invisible || role == QAccessible::MenuItem ||
                          child->role() == QAccessible::MenuItem)) {
                SyncElement(child, element, rect.topLeft());
            }
        }
        // A label reads the text it shows: the text itself is the element's.
        if (children == 0 && !Pressable(role) && role != QAccessible::Graphic) {
            SetIfChanged(element, "textContent", name);
        }
        return element;
    }

    static void Describe(val element, QAccessible::Role role, const Stand& stand, const QString& name,
                         const QString& value, QAccessible::State state) {
        if (std::string(stand.tag) == "input") {
            if (stand.role) {
                element.set("type", stand.role);
                element.set("checked", bool(state.checked));
            } else if (!InUse(element) && !element["value"].equals(val(Utf8(value)))) {
                element.set("value", Utf8(value));
            }
        } else if (stand.role) {
            element.call<void>("setAttribute", val("role"), val(stand.role));
        }
        if (role == QAccessible::PushButton) {
            SetIfChanged(element, "textContent", name);
        } else if (role != QAccessible::StaticText && !(role == QAccessible::Client && name.isEmpty())) {
            element.call<void>("setAttribute", val("aria-label"), val(Utf8(name)));
        }
        if (role == QAccessible::MenuItem || role == QAccessible::ListItem) {
            element.call<void>("setAttribute", val("tabindex"), val("-1"));
            if (role == QAccessible::ListItem) {
                element.call<void>("setAttribute", val("aria-selected"),
                                   val(state.selected ? "true" : "false"));
            }
        }
        if (role == QAccessible::Dialog || role == QAccessible::AlertMessage) {
            element.call<void>("setAttribute", val("aria-modal"), val(state.modal ? "true" : "false"));
        }
        element.set("disabled", bool(state.disabled));
    }

    void SyncOptions(val select, QAccessibleInterface* combo) {
        const int count = combo->childCount();
        val options = select["options"];
        while (options["length"].as<int>() > count) {
            select.call<void>("remove", options["length"].as<int>() - 1);
        }
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface* entry = combo->child(i);
            const QString name = entry ? entry->text(QAccessible::Name) : QString();
            if (i >= options["length"].as<int>()) {
                select.call<void>("add", val::global("document").call<val>("createElement", val("option")));
            }
            val option = options[i];
            SetIfChanged(option, "textContent", name);
            if (entry && entry->state().selected && !InUse(select)) {
                select.set("selectedIndex", i);
            }
        }
    }

    // Whether the reader is in the element, typing or choosing: what it holds there is the newest, and
    // the control catches up with it as its uses are done.
    static bool InUse(val element) {
        return element.strictlyEquals(element.call<val>("getRootNode")["activeElement"]);
    }

    static void SetIfChanged(val element, const char* property, const QString& text) {
        const std::string wanted = Utf8(text);
        if (!element[property].equals(val(wanted))) {
            element.set(property, wanted);
        }
    }

    // The element kept for an interface, made the first time; a reader's use of it comes back to
    // the interface by its id.
    val Element(QAccessible::Id id, const Stand& stand) {
        auto it = m_elements.find(id);
        if (it != m_elements.end() && it.value()["localName"].as<std::string>() == stand.tag) {
            return it.value();
        }
        if (it != m_elements.end()) {
            it.value().call<void>("remove");
        }
        val element = val::global("document").call<val>("createElement", val(stand.tag));
        element["dataset"].set("suiteId", std::to_string(id));
        const val used = val::module_property("screenReaderUsed");
        for (const char* event : {"click", "input", "change"}) {
            element.call<void>("addEventListener", val(event), used);
        }
        m_elements.insert(id, element);
        return element;
    }

    bool m_enabled = false;
    bool m_syncPending = false;
    QHash<QAccessible::Id, val> m_elements;
    QSet<QAccessible::Id> m_seen;
};

} // namespace

namespace desktop {

void EnableScreenReader() {
    Mirror::Instance()->Enable();
}

void ScreenReaderKeeps(val event) {
    event.call<void>("stopPropagation");
}

void ScreenReaderUsed(val event) {
    val element = event["currentTarget"];
    if (!element.strictlyEquals(event["target"])) {
        return; // an event of an element within it, which that element's own use handles
    }
    const QAccessible::Id id = std::stoul(element["dataset"]["suiteId"].as<std::string>());
    const std::string type = event["type"].as<std::string>();
    const std::string tag = element["localName"].as<std::string>();
    if (type == "click" &&
        (tag == "select" || (tag == "input" && element["type"].as<std::string>() == "text"))) {
        return; // a click into a box or a list only focuses it
    }
    if ((type == "change" && tag != "select") || (type == "input" && tag == "select")) {
        return; // the click that changed an option is its press, the change of a list its choice
    }
    QString value; // what a box holds, or the index of a list's chosen entry
    if (tag == "select") {
        value = QString::number(element["selectedIndex"].as<int>());
    } else if (tag == "input") {
        value = QString::fromStdString(element["value"].as<std::string>());
    }
    Mirror::Instance()->Use(id, type, value);
}

} // namespace desktop
