#pragma once

#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace engine {

class Label;

/// One line of text that the player can type, anchored at its centre. A tap starts editing; Enter, Escape, a touch
/// elsewhere, being hidden and leaving the stage all end it, and keep what was typed.
class EditBox : public Node, private TextReceiver {
public:
    /// What can be typed. `Number` is digits after an optional minus.
    enum class Accepts { Anything, Number };

    /// White text in the fallback font, over a nine-slice of the background picture if one is named.
    static EditBox* create(Size size, float fontSize, const std::string& backgroundFile = {});

    ~EditBox() override;
    bool init(Size size, float fontSize, const std::string& backgroundFile = {});

    std::function<void(EditBox*)> onEditingBegan;
    std::function<void(EditBox*)> onEditingEnded;

    /// Not held to what can be typed.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    /// Shown faintly while the text is empty.
    void setPlaceholder(const std::string& placeholder);
    void setTextColor(Color color);

    void setAccepts(Accepts accepts) { accepts_ = accepts; }
    /// In code points; zero is no limit.
    void setMaxLength(int length) { maxLength_ = length; }

    /// A disabled box shows its text dimmed and is not edited by a tap, which passes through it.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void beginEditing();
    void endEditing();
    bool isEditing() const { return editing_; }

    void onExit() override;
    std::string caption() const override { return text_; }

private:
    void onText(std::string_view utf8) override;
    void onEditKey(EditKey key) override;
    void onFocusLost() override;

    void listenForTouches();
    bool isHitBy(Vec2 worldPoint) const { return isShown() && containsWorldPoint(worldPoint); }
    bool canAppend(char32_t letter, std::size_t length) const;
    void refresh();
    void blink();
    void report(std::function<void(EditBox*)> callback);

    std::string text_;
    std::string placeholder_;
    Accepts accepts_ = Accepts::Anything;
    int maxLength_ = 0;
    bool editing_ = false;
    bool enabled_ = true;
    Retained<Node> field_;
    Retained<Label> label_;
    Retained<Node> caret_;
};

}  // namespace engine
