#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

/// The badge on a button's corner: a dot, or a bobbing disc with an exclamation mark or a number.
class ReminderNode : public Node {
public:
    enum class Style { Default = 1, Dot = 2, Number = 3 };

    static ReminderNode* create(Style style, int number) { return build<ReminderNode>(style, number); }
    static ReminderNode* create(int number) { return create(Style::Number, number); }
    static ReminderNode* createDot() { return create(Style::Dot, 0); }
    static ReminderNode* createDefault() { return create(Style::Default, 0); }
    bool init(Style style, int number);

    /// Also switches to the number style.
    void setNum(int number, bool animated);
    int getNum() const { return number_; }
    void setStyle(Style style);
    Style getStyle() const { return style_; }
    void updateDisplay(bool animated);

    /// Whether the disc bobs; on at first.
    void setHintAnimation(bool on);
    void startHintAnimation();
    void stopHintAnimation();

private:
    void displayDotSprite();
    void displayNumSprite(bool animated);
    void displayToString(const std::string& text, bool animated);
    void showOnly(Node* face);

    Style style_ = Style::Default;
    int number_ = 0;
    bool wantsHint_ = true;
    bool isHinting_ = false;
    Node* dot_ = nullptr;
    Node* disc_ = nullptr;
    /// Carries the text, so that its pop and the text's own wiggle do not fight over one scale.
    Node* holder_ = nullptr;
    VTLabelSpriteFrame* text_ = nullptr;
};

}  // namespace plumvale
