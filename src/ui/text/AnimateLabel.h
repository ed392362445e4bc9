#pragma once

#include "engine/scene/Node.h"
#include "ui/screen/SenderCallback.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class LabelExt;

/// A whole number, in a font or in digit pictures, that counts up to a new value. A lower value shows at once.
class AnimateLabel : public Node {
public:
    enum class AnimateType {
        Linear = 1,
        EaseIn,
        EaseOut,
        EaseInOut,
        ExponentialIn,
        ExponentialOut,
        ExponentialInOut,
        SineIn,
        SineOut,
        SineInOut,
    };

    /// Runs when a count has reached its value.
    SenderCallback<AnimateLabel> numberUpdatedCallback;

    static AnimateLabel* createWithSpriteFrame(const std::string& text, const std::string& framePrefix);
    static AnimateLabel* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    bool initWithSpriteFrame(const std::string& text, const std::string& framePrefix);
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize);

    void updateLabelNumber(int value, bool animated);
    int getShownNumber() const { return shown_; }
    void setString(const std::string& text);

    /// When positive, the label scales itself down to this many points, but a number in a font no smaller than reads.
    void setPerfectWidth(float width);
    void setCharacterOffset(Vec2 offset);
    /// Whether thousands are set apart; on at first.
    void setNumberFormatting(bool formatted) { numberFormatting_ = formatted; }
    /// One of the two is null.
    VTLabelSpriteFrame* getLabelSpriteFrame() const { return digits_; }
    LabelExt* getLabelTTF() const { return label_; }

    void setAnimateType(AnimateType type) { animateType_ = type; }
    float getEaseRate() const { return easeRate_; }
    void setEaseRate(float rate) { easeRate_ = rate; }
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float getElapsed() const { return elapsed_; }
    void setElapsed(float seconds) { elapsed_ = seconds; }
    /// Zero counts on every step.
    float getUpdateInterval() const { return updateInterval_; }
    void setUpdateInterval(float seconds) { updateInterval_ = seconds; }
    float getMaxNumber() const { return maxNumber_; }
    void setMaxNumber(float number) { maxNumber_ = number; }

private:
    bool adopt(Node* inner, const std::string& text);
    void updateNumber(float seconds);
    void updateLabel();
    float ease(float t) const;

    VTLabelSpriteFrame* digits_ = nullptr;
    LabelExt* label_ = nullptr;
    std::string text_;
    bool numberFormatting_ = true;
    float perfectWidth_ = -1;

    AnimateType animateType_ = AnimateType::SineIn;
    float easeRate_ = 3;
    float duration_ = 1.5f;
    float updateInterval_ = 0;
    float maxNumber_ = 0;

    float elapsed_ = 0;
    float lastEased_ = 0;
    int from_ = 0;
    int to_ = 0;
    int shown_ = 0;
};

/// Writes the numbers from one value to another, each followed by a suffix, into the label that runs it.
class LabelAction : public Action {
public:
    static LabelAction* create(float seconds, int from, int to, std::string suffix = {}) {
        return make<LabelAction>(seconds, from, to, std::move(suffix));
    }
    LabelAction(double seconds, int from, int to, std::string suffix)
        : Action(seconds), from_(from), to_(to), suffix_(std::move(suffix)) {}

    LabelAction* clone() const { return make<LabelAction>(duration(), from_, to_, suffix_); }
    LabelAction* reverse() const { return make<LabelAction>(duration(), to_, from_, suffix_); }

private:
    void onUpdate(float progress) override;

    int from_;
    int to_;
    std::string suffix_;
};

}  // namespace plumvale
