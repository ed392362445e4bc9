#pragma once

#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

enum class EditKey { Backspace, Enter, Escape };

/// Takes the keyboard while it has the focus.
class TextReceiver {
public:
    virtual void onText(std::string_view utf8) = 0;
    virtual void onEditKey(EditKey key) = 0;
    /// Another receiver has taken the focus, or it was cleared.
    virtual void onFocusLost() = 0;

protected:
    ~TextReceiver() = default;
};

/// Where the host hands input to the running scene. Points are in world space. A transition takes no input.
class Input {
public:
    static void touchDown(int id, Vec2 point);
    static void touchMove(int id, Vec2 point);
    static void touchUp(int id, Vec2 point);
    static void cancelTouches();

    /// Reaches every enabled listener, front to back; a text receiver gets it as Escape instead.
    static void backKey();

    static void typeText(std::string_view utf8);
    static void editKey(EditKey key);
    /// A receiver clears the focus before it dies.
    static void setTextFocus(TextReceiver* receiver);
    static TextReceiver* textFocus();
};

}  // namespace engine
