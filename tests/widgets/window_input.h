#pragma once
// Input for the window tests as the X server delivers it without a window
// manager: keys to the window that has the focus, clicks to the widget under
// the pointer. Events are sent without running the event loop unless a test
// says otherwise.

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>

#include <functional>

namespace cw {

// Runs the event loop until done, for 20 s at most (a guard against a hang,
// not a bound: a loaded machine is slow); whether it is done.
inline bool waitFor(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(20000);
    while (!done() && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return done();
}

// Shows the window and makes it the active one; whether it is.
inline bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return waitFor([&window] { return window.isActiveWindow(); });
}

// A key event with the modifiers held before it, the X server's event time
// (0: none, as for events the program makes itself), the text it types and
// whether the toolkit flags it as a repeat.
inline void sendKey(QObject* to, QEvent::Type type, int key, ulong time = 0, Qt::KeyboardModifiers held = {},
                    const QString& text = {}, bool autoRepeat = false) {
    QKeyEvent e(type, key, held, text, autoRepeat);
    e.setTimestamp(time);
    QApplication::sendEvent(to, &e);
}

// Opens menu i of the bar by a click on its title; whether it opened.
inline bool openMenu(QMenuBar& bar, int i) {
    const QPoint at = bar.actionGeometry(bar.actions()[i]).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, bar.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &e);
    }
    return QApplication::activePopupWidget() != nullptr;
}

}  // namespace cw
