#include "platform/keyboard.h"

#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>

namespace platform {
namespace {

class QtKeyboard : public QObject, public Keyboard {
public:
    QtKeyboard() : QObject(qApp) { qApp->installEventFilter(this); }

    bool isDown(Key key) const override
    {
        switch (key) {
        case Key::Shift:
            return isHeld(Qt::ShiftModifier);
        case Key::Command:
            return isHeld(Qt::ControlModifier);
        case Key::Option:
            return isHeld(Qt::AltModifier);
        case Key::Control:
            return isHeld(Qt::MetaModifier);
        case Key::Escape:
            return down_.contains(Qt::Key_Escape);
        case Key::Space:
            return down_.contains(Qt::Key_Space);
        case Key::Tab:
            return down_.contains(Qt::Key_Tab);
        }
        return false;
    }

private:
    static bool isHeld(Qt::KeyboardModifier modifier)
    {
        return QGuiApplication::queryKeyboardModifiers().testFlag(modifier);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            follow(receiver, static_cast<const QKeyEvent&>(*event));
        else if (event->type() == QEvent::ApplicationDeactivate)
            down_.clear(); // The releases will go to another program.
        else if (event->type() == QEvent::Hide || event->type() == QEvent::WindowBlocked)
            letGo(receiver);
        return event->type() == QEvent::KeyPress && receiver->isWindowType() &&
               wasHeldBefore(receiver, static_cast<const QKeyEvent&>(*event));
    }

    bool wasHeldBefore(QObject* window, const QKeyEvent& press)
    {
        // X repeats a key as a release and a press at the same instant, which a busy Qt takes for a new
        // press.
        if (!press.isAutoRepeat() && lastRelease_ != std::pair(press.key(), press.timestamp()))
            pressedIn_ = window;
        return pressedIn_ != window;
    }

    void follow(const QObject* receiver, const QKeyEvent& event)
    {
        const int key = event.key() == Qt::Key_Backtab ? Qt::Key_Tab : event.key();
        // A press reaches its window before the widget in it.
        if (event.type() == QEvent::KeyPress && (receiver->isWindowType() || !down_.contains(key)))
            down_.insert(key, receiver);
        else if (event.type() == QEvent::KeyRelease && !event.isAutoRepeat())
            down_.remove(key);
        if (event.type() == QEvent::KeyRelease)
            lastRelease_ = {event.key(), event.timestamp()};
    }

    /// The system drops a release meant for a window that has gone or that a modal one blocks, so a key
    /// pressed there may be up already. If it is still held, its next repeat says so.
    void letGo(const QObject* window)
    {
        down_.removeIf([window](const auto& held) { return held.value() == window; });
    }

    /// Each key that is down, with the window or widget that took its press.
    QHash<int, const QObject*> down_;
    QPointer<QObject> pressedIn_;
    std::pair<int, quint64> lastRelease_;
};

const Keyboard* replacement = nullptr;

const Keyboard& realKeyboard()
{
    static const auto* const keyboard = new QtKeyboard;
    return *keyboard;
}

} // namespace

void watchKeyboard()
{
    realKeyboard();
}

void setKeyboard(const Keyboard* keyboard)
{
    replacement = keyboard;
}

bool isDown(Key key)
{
    return (replacement ? *replacement : realKeyboard()).isDown(key);
}

} // namespace platform
