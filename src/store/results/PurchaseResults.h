#pragma once

namespace plumvale {

class AlertBoard;
class IAPTransaction;

/// The dialog that follows a credited purchase, by the kind of its product.
AlertBoard* createPurchaseResult(IAPTransaction* transaction);

/// Lets every `AlertBoard` show that dialog. Once, before anything is sold.
void connectPurchaseResultAlerts();

}  // namespace plumvale
