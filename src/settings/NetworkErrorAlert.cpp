/*
 * Lays out a notice with a title, an icon, a message on its own panel and an OK button that does
 * nothing but close it.
 */
#include "settings/NetworkErrorAlert.h"

#include "ui/Widgets.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr LabelStyle kMessageStyle = kInfoStyle.sized({80, {{Cjk | Ru | Es, 75}, {Vi, 72}, {Th, 90}}})
                                         .lineSpaced({-8, {{Vi | Th, -15}, {Ru | Es, -10}}})
                                         .boxed(1100, 270);

}  // namespace

bool NetworkErrorAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    updateAlertTitleLabel(gameText("NetworkError.title"));
    place("NetworkErrorAlert/icon.png", this, {kMid, 910});
    // The inner call returns the panel, which becomes the parent of the message.
    place(makeLabel("NetworkError.info_2", kMessageStyle), place("NetworkErrorAlert/cellBg.png", this, {kMid, 520}));
    place(makePositiveButton("Common.OK", [this] { dismissAlert(); }), menu_, {kMid, 220});
    return true;
}

}  // namespace plumvale
