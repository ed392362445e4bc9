#pragma once

#include <map>

#include "settings/rating/RateSource.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// Asks a player who gave fewer than five stars what bothers them. The ticks go to analytics; nothing is stored.
class GoogleFeedbackAlert : public AlertBoard {
public:
    /// It is the same questionnaire whoever opened the prompt.
    static GoogleFeedbackAlert* create(GoogleFeedbackSource) { return buildAlert<GoogleFeedbackAlert>(); }
    GoogleFeedbackAlert();

    bool createView() override;
    void dismissAlert() override { dismiss(Animation::Scale); }

private:
    void createQuestion(int number, const std::string& parameter);
    void submitMenuItemAction();

    ScopedSheet sheet_{"Alert/GoogleFeedbackAlert"};
    /// The analytics parameters of the ticked questions.
    std::map<std::string, std::string> answers_;
};

}  // namespace plumvale
