#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "ui/layout/PictureFaces.h"
#include "ui/text/PerLanguage.h"

namespace plumvale {

struct TimerOptions {
    /// In units, as is the outline, which is drawn only when positive.
    float fontSize = 75;
    Color textColor{185, 80, 49};
    Color outlineColor = color::kWhite;
    float outlineSize = -1;
    /// In points, as are the offsets; applied only when positive.
    float perfectWidth = -1;
    /// These raise the days, the days and hours, and everything else.
    float offsetY1 = 0;
    float offsetY2 = 0;
    float offsetY3 = 0;
    /// The units' and words' size, in units, in the languages where it is positive, as their own; elsewhere the
    /// numbers' size, which the language's font evens out.
    PerLanguage unitSize = 0;
};

/// The time that a feature has left: "9 Days", "2d 5h", a clock within the last day, then "Finished". It has no clock
/// of its own; see `makeCountdown`.
class TimerLabel : public Node {
public:
    static TimerLabel* create(const TimerOptions& options = {}) { return make<TimerLabel>(options); }
    explicit TimerLabel(const TimerOptions& options = {});

    void updateTimerLabel(int seconds);
    /// "--:--", until the next update.
    void showNoNetwork();
    void hiddenNoNetwork() { hide(Format::NoNetwork); }
    void showFinished();
    void hiddenFinished() { hide(Format::Finished); }
    bool showsFinished() const { return format_ == Format::Finished; }
    void hiddenFromatNode_1() { hide(Format::Days); }
    void hiddenFromatNode_2() { hide(Format::DaysAndHours); }
    void hiddenFromatNode_3() { hide(Format::Clock); }
    /// In points. A clock in pictures keeps its size.
    void setPerfectWidth(float width);
    /// Keeps it, after every change, to the face of the plate that it is set on, a rectangle of its parent in points,
    /// as `FaceHold` says.
    void keepWithin(Rect plate);
    /// To that x, with the plate that it keeps to, as `FaceHold::moveAcross` says.
    void moveAcross(float x);
    /// The face that it keeps within, in its parent's points; none where it keeps to none.
    std::optional<Rect> heldFace() const { return plate_ ? std::optional(plate_->face) : std::nullopt; }
    /// On stage, its parents' scale is known, which keeps its texts at a size that reads on its plate.
    void onEnter() override;

protected:
    // Each makes a `LabelExt` or a `VTLabelSpriteFrame`, which the timer then places.
    /// The number of days or hours, its unit, and the clock.
    virtual Node* createTimeLabel_1(const std::string& text);
    virtual Node* createTimeLabel_2(const std::string& text);
    virtual Node* createTimeLabel_3(const std::string& text);
    virtual Node* createFinishedLabel();
    virtual Node* createNoNetworkLabel();

    TimerOptions options_;

private:
    enum class Format { None, Days, DaysAndHours, Clock, Finished, NoNetwork };

    // Days, days and hours, and the clock.
    void showFromatNode_1(int days);
    void showFromatNode_2(int days, int hours);
    void showFromatNode_3(int seconds);
    void showRow(Format format, const std::vector<std::string>& texts, float offsetY);
    void replaceFace(Format format, Node* face, float offsetY);
    void hide(Format format);
    void keepToPlate();

    Format format_ = Format::None;
    Node* face_ = nullptr;
    std::optional<FaceHold> plate_;
    /// Its own scale, before it shrinks onto its plate.
    float scale_ = 1;
    /// The numbers and units of a day format.
    std::vector<std::string> texts_;
};

}  // namespace plumvale
