/*
 * Builds one dialog for three statuses: the status picks the info text, the button's text and
 * whether the clock counts. The button and the opener meet in didClickPlay_, which is set before
 * the dialog goes and read afterwards.
 */
#include "merge-ui/pinata/PinataPartyStateAlert.h"

#include "merge-ui/pinata/PinataPartyLooks.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

constexpr char kBackground[] = "MergeLayer/Alert/PinataPartyStateAlertBg.webp";
constexpr Color kInfoInk{18, 87, 119};
constexpr LabelStyle kStateInfoStyle{.size = 70,
                                     .color = {134, 254, 255},
                                     .outline = {kInfoInk, 4},
                                     .shadow = {kInfoInk, 0, -4},
                                     .fitBox = {1150, 250},
                                     .lineSpacing = -10};

struct StatusTexts {
    const char* info;
    const char* button;
};

StatusTexts textsOf(PinataPartyStateAlert::Status status) {
    using enum PinataPartyStateAlert::Status;
    switch (status) {
        case Start: return {"PinataParty.startInfo", "Common.Play"};
        case Finish: return {"PinataParty.finishInfo", "Common.Finished"};
        case Timeout: return {"PinataParty.timeoutInfo", "Common.Finished"};
    }
    // Each named status has returned by now; any other value gets two null pointers, which
    // createView tests for.
    return {};
}

}  // namespace

PinataPartyStateAlert::PinataPartyStateAlert(Status status)
    : AlertBoard({.backgroundFile = kBackground,
                  .perfectHeight = 3200,
                  .closeFile = "PinataParty/button_close.png",
                  .closePosition = {1520, 2050}}),
      status_(status) {
    pictures_.add(kBackground);
}

bool PinataPartyStateAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    placePinataPartyTitle(this);
    // Only the start dialog counts down. The other two pass false, so their clock shows the party
    // as over from the outset.
    clock_ = place(PinataPartyClock::create(status_ == Status::Start), this, kPartyClockSpot);

    const StatusTexts texts = textsOf(status_);
    // Without texts the dialog keeps its title and clock but gets no info label and no button.
    if (!texts.info) return true;
    place(makeLabel(texts.info, kStateInfoStyle), this, {kMid, 1765});
    place(makeGreenButton(texts.button, [this] { menuItemAction(); }), menu_, {kMid, 155})->setOriginalScale(0.9f);
    return true;
}

void PinataPartyStateAlert::menuItemAction() {
    // Set before dismissAlert, so the opener finds it ready when the dialog closes. Finish and
    // Timeout use the same button but leave it false.
    if (status_ == Status::Start) didClickPlay_ = true;
    dismissAlert();
}

}  // namespace plumvale
