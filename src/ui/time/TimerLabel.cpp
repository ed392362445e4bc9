#include "ui/time/TimerLabel.h"

#include "app/DeviceTime.h"
#include "ui-lib/time/VTTimerUtil.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/layout/Fitting.h"
#include "ui/layout/GridNode.h"
#include "ui/time/UnitGap.h"

namespace plumvale {
namespace {

constexpr int kDaysWithHours = 7;

LabelStyle styleOf(const TimerOptions& options, Typeface typeface) {
    return {.size = options.fontSize,
            .typeface = typeface,
            .color = options.textColor,
            .outline = {options.outlineColor, std::max(0.f, options.outlineSize)}};
}

void setText(Node* label, const std::string& text) {
    if (auto* letters = dynamic_cast<LabelExt*>(label)) letters->setString(text);
    if (auto* pictures = dynamic_cast<VTLabelSpriteFrame*>(label)) pictures->setString(text);
}

/// A clock in pictures is not fitted: its pictures are drawn at the size of the timer's numbers, and nothing tells how
/// small they would read. A plate that holds it grows to it.
void fitToWidth(Node* face, float width) {
    if (auto* letters = dynamic_cast<LabelExt*>(face)) letters->setPerfectWidth(width);
    if (auto* row = dynamic_cast<GridNode*>(face)) row->setPerfectWidth(width);
}

}  // namespace

TimerLabel::TimerLabel(const TimerOptions& options) : options_(options) {
    setCascadeOpacity(true);
}

void TimerLabel::updateTimerLabel(int seconds) {
    const int days = seconds / kSecondsPerDay;
    const int hours = seconds % kSecondsPerDay / kSecondsPerHour;
    if (seconds <= 0) {
        showFinished();
    } else if (seconds <= kSecondsPerDay) {
        showFromatNode_3(seconds);
    } else if (days < kDaysWithHours && hours != 0) {
        showFromatNode_2(days, hours);
    } else {
        showFromatNode_1(days);
    }
}

void TimerLabel::setPerfectWidth(float width) {
    options_.perfectWidth = width;
    fitToWidth(face_, width);
    keepToPlate();
}

void TimerLabel::keepWithin(Rect plate) {
    if (!plate_) scale_ = getScale();
    plate_ = FaceHold{plate, plate_ ? plate_->lift : 0};
    keepToPlate();
}

void TimerLabel::moveAcross(float x) {
    if (plate_) return plate_->moveAcross(*this, x);
    setPositionX(x);
}

void TimerLabel::onEnter() {
    Node::onEnter();
    keepToPlate();
}

void TimerLabel::keepToPlate() {
    if (!plate_) return;
    // A clock in a font, or a row of days and hours, keeps the smallest size that reads on its plate; a clock in
    // pictures, drawn at the size of the timer's numbers, keeps that size.
    const float smallest = face_ ? smallestTextIn(*face_) : 0;
    const bool isPictures = dynamic_cast<VTLabelSpriteFrame*>(face_) != nullptr;
    plate_->fit(*this, scale_, isPictures ? scale_ : leastLegibleScale(smallest, shownScaleOfParents(*this), scale_));
}

// Formats

void TimerLabel::showFromatNode_1(int days) {
    showRow(Format::Days, {std::to_string(days), vantor2d::VTTimerUtil::countedUnit(days, "Day", "Days")},
            options_.offsetY1);
}

void TimerLabel::showFromatNode_2(int days, int hours) {
    showRow(Format::DaysAndHours,
            {std::to_string(days), dateText("Days.Short"), std::to_string(hours), dateText("Hours.Short")},
            options_.offsetY2);
}

void TimerLabel::showFromatNode_3(int seconds) {
    // Made with its widest text, so that the label keeps its size while it counts.
    if (format_ != Format::Clock) replaceFace(Format::Clock, createTimeLabel_3("00:00:00"), options_.offsetY3);
    setText(face_, CommonUtil::secondsFormatting(seconds, true));
    keepToPlate();
}

void TimerLabel::showFinished() {
    // The word stays on one line, as the countdown did on its plate: fitted to the timer's width as a row is, it
    // shrinks and never wraps, where a label would take a second line under the plate.
    if (format_ != Format::Finished) {
        Node* word = createFinishedLabel();
        replaceFace(Format::Finished, word ? GridNode::create(0, word) : nullptr, options_.offsetY3);
    }
}

void TimerLabel::showNoNetwork() {
    if (format_ != Format::NoNetwork) replaceFace(Format::NoNetwork, createNoNetworkLabel(), options_.offsetY3);
}

void TimerLabel::showRow(Format format, const std::vector<std::string>& texts, float offsetY) {
    // It changes once an hour at most, so it is simply made anew.
    if (format == format_ && texts == texts_) return;
    texts_ = texts;

    const float unitLift = perLanguage(0, {{lang::Cjk, -0.5f}, {lang::Hi, -2}});
    NodeList pieces;
    std::vector<float> lifts;
    for (const std::string& text : texts) {
        const bool isUnit = pieces.size() % 2 == 1;
        pieces.push_back(isUnit ? createTimeLabel_2(text) : createTimeLabel_1(text));
        lifts.push_back(isUnit ? unitLift : 0);
    }
    replaceFace(format, GridNode::createWithNodes(unitGap(10), std::move(pieces), std::move(lifts)), offsetY);
}

void TimerLabel::replaceFace(Format format, Node* face, float offsetY) {
    hide(format_);
    if (!face) return;
    format_ = format;
    setContentSize(face->getContentSize());
    face_ = place(face, this, center() + Vec2(0, offsetY));
    if (options_.perfectWidth > 0) fitToWidth(face_, options_.perfectWidth);
    keepToPlate();
}

void TimerLabel::hide(Format format) {
    if (format != format_) return;
    removeChild(std::exchange(face_, nullptr));
    format_ = Format::None;
}

// Labels

Node* TimerLabel::createTimeLabel_1(const std::string& text) {
    return makeText(text, styleOf(options_, Typeface::Latin));
}

Node* TimerLabel::createTimeLabel_2(const std::string& text) {
    const float ownSize = options_.unitSize.current();
    if (ownSize <= 0) return makeText(text, styleOf(options_, Typeface::Balanced));
    return makeText(text, styleOf(options_, Typeface::Language).sized(ownSize));
}

Node* TimerLabel::createTimeLabel_3(const std::string& text) {
    return TimerLabel::createTimeLabel_1(text);
}

Node* TimerLabel::createFinishedLabel() {
    return TimerLabel::createTimeLabel_2(gameText("Common.Finished"));
}

Node* TimerLabel::createNoNetworkLabel() {
    return TimerLabel::createTimeLabel_1("--:--");
}

}  // namespace plumvale
