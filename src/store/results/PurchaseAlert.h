#pragma once

#include "platform/purchases/IAPIds.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// Says that a purchase was cancelled, or that it went through when its goods are collected elsewhere.
class PurchaseAlert : public AlertBoard {
public:
    static PurchaseAlert* createWithProductID(IAPProductID productID, bool successful) {
        return buildAlert<PurchaseAlert>(productID, successful);
    }
    PurchaseAlert(IAPProductID productID, bool successful);

    bool createView() override;
    std::string getPurchaseIconFileName() const;

private:
    ScopedSheet sheet_{"Alert/PurchaseAlert/PurchaseAlert"};
    ScopedPictures pictures_;
    IAPProductID productID_;
    bool successful_;
};

}  // namespace plumvale
