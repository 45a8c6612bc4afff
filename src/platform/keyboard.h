#pragma once

namespace platform {

/// Command is Ctrl, Option is Alt, and Control is the remaining modifier, Meta.
enum class Key { Shift, Command, Option, Control, Escape, Space, Tab };

/// The keys as they are now, whatever event is being handled.
class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual bool isDown(Key key) const = 0;
};

/// Starts following the keys that the system cannot be asked about. Needs the application object.
/// From then on a key only repeats in the window where it went down: one that is still held from the game
/// neither answers a dialog nor types over a name.
void watchKeyboard();
/// Null brings the real keyboard back.
void setKeyboard(const Keyboard* keyboard);

bool isDown(Key key);

} // namespace platform
