#include "platform/keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>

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
            follow(static_cast<const QKeyEvent&>(*event));
        else if (event->type() == QEvent::ApplicationDeactivate)
            down_.clear(); // The releases will go to another program.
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

    void follow(const QKeyEvent& event)
    {
        const int key = event.key() == Qt::Key_Backtab ? Qt::Key_Tab : event.key();
        if (event.type() == QEvent::KeyPress)
            down_.insert(key);
        else if (!event.isAutoRepeat())
            down_.remove(key);
        if (event.type() == QEvent::KeyRelease)
            lastRelease_ = {event.key(), event.timestamp()};
    }

    QSet<int> down_;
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
