#pragma once

#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// Says that there is no network. It retries nothing; the player does.
class NetworkErrorAlert : public AlertBoard {
public:
    static NetworkErrorAlert* create() { return buildAlert<NetworkErrorAlert>(); }
    NetworkErrorAlert() : AlertBoard({.backgroundFile = "AlertBg/AlertBg_3.webp", .closeFile = ""}) {}

    bool createView() override;

private:
    ScopedSheet sheet_{"Alert/NetworkErrorAlert"};
};

}  // namespace plumvale
