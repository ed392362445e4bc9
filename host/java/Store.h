#pragma once

#include <list>
#include <optional>

#include "engine/scene/Scheduler.h"
#include "host/java/Context.h"

namespace host {

/// A shop in which no money moves. Like a real one, it remembers a paid order until the game finishes it, and delivers
/// it again after a restart. It takes no order that it could not deliver again: one that the disk will not keep is
/// refused.
class Store {
public:
    explicit Store(Context& context);

private:
    struct Order {
        std::string transaction;
        std::string product;
    };

    void sendPrices(const std::vector<std::string>& products) const;
    std::string priceOf(const std::string& product) const;
    void purchase(const std::string& product);
    void settle(const std::string& product, const std::string& outcome);
    void fulfil(const Order& order, const std::string& outcome);
    static std::optional<Order> takePayment(const std::string& product, int number);
    void refuse(const std::string& product);
    static void deliver(const Order& order);
    void finish(const std::string& transaction);
    static void deliverOutstanding();

    Context& context_;
    std::list<engine::Timer> pendingPayments_;
};

}  // namespace host
