/*
 * Keeps a queue whose front card is the current one, and moves each card through opening, an
 * optional countdown and closing. Opening and answering are posted through the context rather than
 * done inside the caller's call. Closing is the single way forward: it posts the answer, drops the
 * front card and posts the opening of the next.
 */
#include "host/java/Cards.h"

#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"
#include "host/java/CardView.h"
#include "host/java/Context.h"

using namespace engine;

namespace host {

Cards::~Cards() {
    if (!queue_.empty()) Stage::setOverlay(nullptr);
}

void Cards::show(Card card) {
    queue_.push_back(std::move(card));
    // In a longer queue the front card is open or about to open, and close() will get to this one.
    if (queue_.size() == 1) context_.later([this] { openNext(); });
}

void Cards::openNext() {
    const Card& card = queue_.front();
    if (attendance_ == Attendance::Nobody) return close(card.seconds > 0 ? Card::kTimeIsUp : 0);

    Stage::setOverlay(make<CardView>(card, [this](int button) { close(button); }));
    if (card.seconds > 0) countDown(Clock::steady() + card.seconds);
}

void Cards::countDown(double end) {
    const double left = end - Clock::steady();
    if (left <= 0) return close(Card::kTimeIsUp);
    static_cast<CardView*>(Stage::overlay())->showTimeLeft(static_cast<float>(left / queue_.front().seconds));
    // Timers stand still under a card, but posted work goes on.
    context_.later([this, end, closed = closedCount_] {
        // A button may have closed the card since this was posted. The changed count then ends the
        // old countdown, which would otherwise run on against the next card.
        if (closed == closedCount_) countDown(end);
    });
}

void Cards::close(int answer) {
    if (attendance_ == Attendance::Player) Stage::setOverlay(nullptr);
    ++closedCount_;
    // Moved out before the card is popped, and posted so that the queue is up to date when the
    // answer shows another card.
    if (auto onAnswer = std::move(queue_.front().onAnswer)) context_.later([onAnswer, answer] { onAnswer(answer); });
    queue_.pop_front();
    if (!queue_.empty()) context_.later([this] { openNext(); });
}

}  // namespace host
