/*
 * Shows five tickable questions and sends the ticked ones as one analytics event. createView
 * builds a row for each entry of kQuestionParameters, and each row's callback keeps answers_ in
 * step with its tick. Submitting sends that map and closes the alert, while cancelling closes it
 * without an event.
 */
#include "settings/rating/GoogleFeedbackAlert.h"

#include "platform/analytics/TAManager.h"
#include "platform/analytics/TANames.h"
#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"

namespace plumvale {
namespace {

using namespace lang;

// The order matters: an entry's place, counted from 1, picks its question text, so "graphic" goes
// with GoogleFeedback.question_1 and "others" with question_5. Moving an entry without its text
// would file answers under the wrong name.
constexpr const char* kQuestionParameters[] = {"graphic", "ads", "translation", "hard", "others"};

constexpr LabelStyle kHeadlineStyle{.size = {110, {{Chinese | Ko | Vi | Es, 100}, {Ja | Id, 90}, {Th, 120}}},
                                    .outline = {{160, 48, 254}, 8},
                                    .shadow = {{104, 57, 224}, 0, -6},
                                    .fitBox = {1140, 280},
                                    .lineSpacing = {-20, {{Ru | De | Es, -30}, {Vi, -25}, {Ja, -40}, {Id, -15}}}};
constexpr LabelStyle kQuestionStyle{
    .size = {85, {{Ja | Ru, 80}, {Pt, 90}, {Th, 100}}}, .color = kInfoLabelColor4B, .fitWidth = 1020};

}  // namespace

GoogleFeedbackAlert::GoogleFeedbackAlert()
    : AlertBoard({.backgroundFile = "AlertBg/AlertBg_13.webp",
                  .closeFile = "GoogleFeedbackAlert/button_close.png",
                  .closePosition = {1440, 1840}}) {}

bool GoogleFeedbackAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    place(makeLabel("GoogleFeedback.info", kHeadlineStyle), this, {kMid, 1750});
    for (int number = 1; const char* parameter : kQuestionParameters) createQuestion(number++, parameter);
    place(makeNegativeButton("GoogleFeedback.cancel", [this] { dismissAlert(); }), menu_, {kMid - 340, 250});
    place(makePositiveButton("GoogleFeedback.submit", [this] { submitMenuItemAction(); }), menu_, {kMid + 340, 250});
    return true;
}

void GoogleFeedbackAlert::createQuestion(int number, const std::string& parameter) {
    Node* row = GridNode::create(units(20), SpriteExt::create("GoogleFeedbackAlert/buttonBg.png"),
                                 makeLabel(formatText("GoogleFeedback.question_%d", number), kQuestionStyle));
    // Rows run downwards 200 apart, from 1400 for question 1 to 600 for question 5.
    auto* item =
        place(MenuItemSprite::create(row, nullptr, nullptr, nullptr), menu_, {200, 1600 - 200 * number}, anchor::kLeft);
    Node* tick = place("GoogleFeedbackAlert/check.png", item, {70, 75});
    tick->setVisible(false);
    // The lambda holds its own copy of parameter, since the argument is a temporary string that
    // ends with the call from createView.
    item->setCallback(withClick([this, tick, parameter] {
        // erase returns 0 when the question was not ticked, and only then is it added, so each tap
        // flips the answer. An unticked question is absent from the map, not sent as "0".
        if (answers_.erase(parameter) == 0) answers_[parameter] = "1";
        tick->setVisible(answers_.contains(parameter));
    }));
}

void GoogleFeedbackAlert::submitMenuItemAction() {
    TAManager::event(ta_event::kGoogleFeedback, answers_);
    dismissAlert();
}

}  // namespace plumvale
