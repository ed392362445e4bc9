#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host/java/JavaSide.h"

namespace host {

class Context;

/// A question or an advert of the host's own, shown over the game.
struct Card {
    std::string title;
    std::string message;
    /// The back key chooses the last one.
    std::vector<std::string> buttons{"OK"};
    /// Gets the index of a button, or `kTimeIsUp`.
    std::function<void(int)> onAnswer;
    /// When positive, the card counts down and closes by itself.
    double seconds = 0;

    static constexpr int kTimeIsUp = -1;
};

/// Shows cards one after another. With nobody there to answer, each runs out or takes its first button at once.
class Cards {
public:
    Cards(Context& context, Attendance attendance) : context_(context), attendance_(attendance) {}
    ~Cards();

    void show(Card card);

private:
    void openNext();
    void countDown(double end);
    void close(int answer);

    Context& context_;
    Attendance attendance_;
    /// The first one is open.
    std::deque<Card> queue_;
    int closedCount_ = 0;
};

}  // namespace host
