/*
 * Fills a purchase record with what is known when the sale starts: product, price, coins, scene
 * and the level being played. The transaction fields keep their defaults here.
 */
#include "platform/analytics/TAEventPay.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "level/Level.h"
#include "liveops/Reward.h"
#include "liveops/modes/ChallengeLevel.h"
#include "liveops/modes/DreamlandLevel.h"
#include "liveops/modes/UnlimitedLevel.h"
#include "platform/purchases/IAPProduct.h"

namespace plumvale {

// The user level is read now, so the record keeps the level at the start of the purchase even if
// the player advances before the crediting.
TAEventPay::TAEventPay(IAPProduct* product, TAPayScene scene)
    : payScene(scene), userLevel(DataManager::currentUser()->getCurrentLevelID()) {
    const IAPProductCfg* cfg = product ? product->getProductCfg() : nullptr;
    // Without a product or its settings the record still has its scene and user level; price and
    // coins stay 0.
    if (!cfg) return;
    productIdentifier = cfg->getProductIdentifier();
    productName = cfg->getProductName();
    priceUSD = cfg->getPriceInUSD();
    coins = cfg->getRewardCount(RewardType::Coins);
}

bool TAEventPay::isSameProduct(const IAPProduct* product) const {
    return product && product->getProductIdentifier() == productIdentifier;
}

void TAEventPay::setLevel(TALevelType type, int sceneID, int id) {
    levelType = type;
    levelSceneID = sceneID;
    levelID = id;
}

void TAEventPay::setLevel(Level* level) {
    if (!level) return;
    // Main level 57 becomes Main, 1, 57; level 12 of challenge 3 becomes Challenge, 3, 12. A level
    // that matches no branch leaves the earlier values, at first Other, 1, 0.
    if (level->getLevelType() == LevelType::Main) {
        setLevel(TALevelType::Main, 1, level->getLevelID());
    } else if (const auto* challenge = dynamic_cast<ChallengeLevel*>(level)) {
        setLevel(TALevelType::Challenge, challenge->getChallengeID(), level->getLevelID());
    } else if (const auto* unlimited = dynamic_cast<UnlimitedLevel*>(level)) {
        setLevel(TALevelType::Unlimited, unlimited->getUnlimitedID(), level->getLevelID());
    } else if (const auto* dreamland = dynamic_cast<DreamlandLevel*>(level)) {
        setLevel(TALevelType::Dreamland, dreamland->getDreamlandID(), level->getLevelID());
    }
}

}  // namespace plumvale
