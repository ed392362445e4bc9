#include "host/java/Store.h"

#include <filesystem>

#include "app/TextTables.h"
#include "engine/base/Log.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/OwnFile.h"
#include "engine/system/Preferences.h"
#include "platform/purchases/IAPCallback.h"
#include "platform/purchases/IAPManager.h"
#include "platform/purchases/IAPManager_Android.h"
#include "platform/purchases/IAPProductCfg.h"

using namespace plumvale;

namespace host {
namespace {

const std::string kJavaClass = "IAP/IAPManager";
const std::string kOrderCountKey = "HostOrderCount";

/// One file for each undelivered order, named by its transaction and holding its product.
std::string ordersFolder() {
    return Files::writableFolder() + "Orders/";
}

constexpr char kOrderExtension[] = ".order";

std::string orderFile(const std::string& transaction) {
    return ordersFolder() + transaction + kOrderExtension;
}

/// What a kill in the middle of an order's write leaves: the order was never taken.
bool isOrderDraft(const std::filesystem::path& file) {
    return file.extension() == Files::kDraftSuffix && file.stem().extension() == kOrderExtension;
}

/// More than any product's identifier takes: a larger file holds no order.
constexpr std::size_t kLongestOrder = 256;

/// The product that the order's file names, where it is one that the store sells. Reading the file moves aside what
/// stands in its place and is not a file of the store's own.
std::optional<std::string> productOf(const std::string& file) {
    std::optional<std::string> product = Files::readText(file, kLongestOrder);
    if (product && IAPManager::sharedInstance()->getProductCfg(*product)) return product;
    return std::nullopt;
}

}  // namespace

Store::Store(Context& context) : context_(context) {
    context.offer(kJavaClass, "staticInit", [this] { context_.later(deliverOutstanding); });
    context.offer(kJavaClass, "staticUpdateAllPrices", [this](const std::vector<std::string>& products) {
        context_.later([this, products] { sendPrices(products); });
    });
    context.offer(kJavaClass, "staticPurchaseProduct", [this](const std::string& product, bool) { purchase(product); });
    context.offer(kJavaClass, "staticFinishOrder", [this](const std::string& transaction) { finish(transaction); });
    context.offerNoted<int>(kJavaClass, "staticSetSystemAlert");
    context.offerNoted<std::string>(kJavaClass, "staticShowAlertPurchaseSuccess");
}

void Store::sendPrices(const std::vector<std::string>& products) const {
    if (!context_.settings["store"].tryToGetBoolValue("answersPrices")) return IAPCallback::updateAllPricesFailed();
    std::vector<std::string> prices;
    for (const std::string& product : products) prices.push_back(priceOf(product));
    IAPManager_Android::pricesReceived(products, prices);
}

std::string Store::priceOf(const std::string& product) const {
    const IAPProductCfg* cfg = IAPManager::sharedInstance()->getProductCfg(product);
    return context_.settings["store"].get<VTDictionary>("prices")->tryToGetText(product,
                                                                                cfg ? cfg->getProductPrice() : "");
}

void Store::purchase(const std::string& product) {
    context_.note("staticPurchaseProduct", {product});
    if (const std::string outcome = context_.settings.takeOutcome("store", "purchases"); !outcome.empty()) {
        // As a store whose sheet the system ended, or whose connection dropped: the game hears nothing more of it.
        if (outcome == "silent") return;
        return context_.later([this, product, outcome] { settle(product, outcome); });
    }
    context_.cards.show(
        {.title = gameText("PretendStore.buy", priceOf(product)),
         .message = gameText("PretendStore.info"),
         .buttons = {gameText("Common.Buy"), gameText("Common.Cancel")},
         .onAnswer = [this, product](int button) { settle(product, button == 0 ? "completed" : "cancelled"); }});
}

void Store::settle(const std::string& product, const std::string& outcome) {
    if (outcome == "cancelled") return IAPManager_Android::purchaseFailed(product, IAPErrorCode::UserCancel);
    if (outcome == "failed") return IAPManager_Android::purchaseFailed(product, IAPErrorCode::ConnectionFailed);

    // The order's number is on disk before the order is made: after a kill the next launch could otherwise number a
    // new order as this one, and under a clock set back name it as this one, and the game refuses an id that it knows.
    const int number = Preferences::getInt(kOrderCountKey, 0) + 1;
    Preferences::setInt(kOrderCountKey, number);
    Preferences::afterWriting(context_.whileAlive([this, product, outcome, number](bool written) {
        const std::optional<Order> order = written ? takePayment(product, number) : std::nullopt;
        if (!order) return refuse(product);
        fulfil(*order, outcome);
    }));
}

void Store::fulfil(const Order& order, const std::string& outcome) {
    if (outcome == "pending") {
        IAPCallback::purchaseDeferred(nullptr);
        const float seconds = context_.settings["store"].tryToGetFloatValue("pendingSeconds");
        return pendingPayments_.emplace_back().after(seconds, [order] { deliver(order); });
    }
    deliver(order);
    if (outcome == "redelivered") context_.later([order] { deliver(order); });
}

std::optional<Store::Order> Store::takePayment(const std::string& product, int number) {
    // The count alone would repeat if it could not be saved, and the time alone if the clock were set back.
    const Order order{formatText("desktop.%.0f.%d", Clock::wall() * 1000, number), product};
    if (!Files::createFolder(ordersFolder())) return {};
    if (Files::write(orderFile(order.transaction), product)) return order;
    // The file may be in place though it was not made to last: the next launch would deliver an order refused now.
    if (!Files::remove(orderFile(order.transaction)))
        Log::error("The store cannot take back order " + order.transaction);
    return {};
}

/// An order delivered but not kept would be lost to a kill before the game has saved it, while a phone's store would
/// deliver it again: so the payment is not taken, as a store that cannot be reached takes none. A phone's store says
/// so on its own sheet before the game hears of it, and so does this one.
void Store::refuse(const std::string& product) {
    Log::error("The store cannot keep the order for a restart, and refuses it");
    context_.cards.show(
        {.title = gameText("PretendStore.refused"),
         .message = gameText("PretendStore.refusedInfo"),
         .onAnswer = [product](int) { IAPManager_Android::purchaseFailed(product, IAPErrorCode::SystemDisable); }});
}

void Store::deliver(const Order& order) {
    IAPManager_Android::purchaseCompleted(order.product, order.transaction, 1, false);
}

void Store::finish(const std::string& transaction) {
    context_.note("staticFinishOrder", {transaction});
    // The game refuses the order as paid when it comes again.
    if (!Files::remove(orderFile(transaction))) Log::error("The store cannot forget order " + transaction);
}

void Store::deliverOutstanding() {
    for (std::string entry : Files::list(ordersFolder())) {
        // A folder's name ends with a slash.
        if (entry.ends_with('/')) entry.pop_back();
        const std::filesystem::path file = entry;
        if (isOrderDraft(file)) Files::remove(entry);
        if (file.extension() != kOrderExtension) continue;
        if (const std::optional<std::string> product = productOf(entry)) {
            deliver({file.stem(), *product});
        } else if (Files::entryAt(entry) != Files::Entry::None) {
            // Delivered as it is, it would be dropped at every launch without a word.
            OwnFile::moveAside(entry, "it holds no order that the store can deliver");
        }
    }
}

}  // namespace host
