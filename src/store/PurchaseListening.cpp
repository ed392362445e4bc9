/*
 * Carries a purchase from the store's event to the screen that sells it. An event waits briefly as
 * an action of the owner, is checked, credited, and told to the owner once the save is written.
 * Pending purchases found in the records join the same path at the credit. One flag spans the wait
 * for the write, so a second purchase cannot enter meanwhile. The buttons handed over are greyed
 * or freed anew whenever the guard's answer may have changed.
 */
#include "store/PurchaseListening.h"

#include "app/DataManager.h"
#include "app/records/AppPurchase.h"
#include "app/save/SaveWriter.h"
#include "core/events/EventNames.h"
#include "core/events/VTEvent.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"
#include "platform/purchases/IAPCallback.h"
#include "platform/purchases/IAPManager.h"
#include "platform/purchases/IAPProductCfg.h"
#include "platform/purchases/IAPTransaction.h"
#include "platform/purchases/PurchaseGuard.h"
#include "ui/screen/LayerBoard.h"
#include "ui/shaders/VTShaders.h"

namespace plumvale {
namespace {

/// Shorter than the hub's, so that a screen that can show a purchase gets it first.
constexpr float kAnswerDelay = 0.1f;
/// What the words of a purchase button that takes no tap are dimmed to. Its pictures lose their colours.
constexpr Color kPaidForTint{170, 170, 170};

/// Leaves alone a picture that wears a shader of its own.
void greyPictures(Node* node, bool grey) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        Shader* greyShader = VTShaders::getShader(ShaderType::Grey);
        const Material* worn = sprite->getMaterial();
        // Just a sprite without a material is greyed, and just the grey shader is taken off again
        // below, so repeated calls change nothing more.
        if (grey && !worn) sprite->setMaterial(Material::create(greyShader));
        if (!grey && worn && worn->shader() == greyShader) sprite->setMaterial(nullptr);
    }
    for (Node* child : node->getChildren()) greyPictures(child, grey);
}

void showGreyed(MenuItem* button, bool grey) {
    greyPictures(button, grey);
    button->setColor(grey ? kPaidForTint : color::kWhite);
}

}  // namespace

PurchaseListening::PurchaseListening(Node& owner, Answers answers) : owner_(owner), answers_(std::move(answers)) {
    events_.add(kIAPCallbackEventPurchaseFailed, [this, &owner](VTEvent* event) {
        // The retained product travels with the delayed action and so outlives the event.
        if (const Retained<IAPProduct> product = event->getUserData<IAPProduct>()) {
            owner.run(act::after(kAnswerDelay, [this, product] { answers_.failed(product); }));
        }
    });
    events_.add(kIAPCallbackEventPurchaseCompleted, [this, &owner](VTEvent* event) {
        if (const Retained<IAPTransaction> transaction = event->getUserData<IAPTransaction>()) {
            owner.run(act::after(kAnswerDelay, [this, transaction] { completed(transaction); }));
        }
    });
    for (const std::string_view change : {kPurchaseGuardChanged, kIAPCallbackEventPendingPurchaseCompleted})
        events_.add(change, [this] { showWhatSells(); });
    events_.add(kIAPCallbackEventUpdateAllPricesCompleted, [this, &owner] {
        // `pricesUpdated` is the one answer that may be left empty; the others are called without
        // a check.
        if (answers_.pricesUpdated) owner.run(act::call([this] { answers_.pricesUpdated(); }));
    });
}

void PurchaseListening::setActive(bool active) {
    events_.setActive(active);
    if (!active) return;
    // Catches up with changes that came while the events were off.
    showWhatSells();
    IAPManager* store = IAPManager::sharedInstance();
    if (!store->isPricesUpdated()) store->updateAllPrices();
}

void PurchaseListening::sells(MenuItem* button, IAPProduct* product) {
    if (!button || !product) return;
    // A page made anew leaves the buttons of the last behind.
    std::erase_if(sellers_, [button](const Seller& seller) { return !seller.button || seller.button == button; });
    // The old entry of the button is gone by now; with two entries, the later product and the
    // earlier one would both set its state.
    sellers_.push_back({button, product});
    showWhatSells();
}

void PurchaseListening::showWhatSells() const {
    for (const Seller& seller : sellers_) {
        if (!seller.button) continue;
        const bool sellable = PurchaseGuard::mayPurchase(seller.product);
        seller.button->setEnabled(sellable);
        showGreyed(seller.button, !sellable);
    }
}

void PurchaseListening::completed(IAPTransaction* transaction) {
    IAPProductCfg* cfg = transaction->getProductCfg();
    // Whether it is still pending is asked after the delay, as another listener may have credited
    // it in the meantime. `takes` comes last, so it never sees a null configuration.
    if (!cfg || !transaction->isPending() || isTelling_ || !answers_.takes(cfg)) return;
    creditAndTell(transaction, answers_.credited);
}

void PurchaseListening::creditPending(const std::function<bool(IAPProductCfg*)>& takes,
                                      std::function<void(IAPTransaction*)> tell) {
    if (isTelling_) return;
    // Without a match nothing happens and `tell` is not called.
    if (IAPTransaction* transaction = DataManager::sharedAppPurchase()->findPending(takes))
        creditAndTell(transaction, std::move(tell));
}

void PurchaseListening::creditAndTell(IAPTransaction* transaction, std::function<void(IAPTransaction*)> tell) {
    // Set before the credit, so that both ways in stay shut from then until the write is done.
    isTelling_ = true;
    // This lives as long as its owner, which the credit's own guard watches.
    credit(owner_, transaction, [this, transaction = Retained<IAPTransaction>(transaction), tell = std::move(tell)] {
        // Cleared before `tell`, which may itself look for the next pending purchase and would
        // otherwise be turned away.
        isTelling_ = false;
        tell(transaction);
    });
}

void PurchaseListening::credit(Node& owner, IAPTransaction* transaction, std::function<void()> tell) {
    // The credit changes the save first; the wait that follows is then for a write that includes
    // it.
    IAPCallback::handlePendingTransaction(transaction);
    // The screen is looked up now, since an owner that has gone could not lead to it later. Both
    // are held weakly, so the wait keeps neither alive, while the transaction is retained for
    // whoever gives thanks.
    SaveWriter::whenWritten([owner = Weak<Node>(&owner), screen = Weak<LayerBoard>(LayerBoard::screenOf(&owner)),
                             transaction = Retained<IAPTransaction>(transaction), tell = std::move(tell)] {
        if (owner) {
            tell();
        } else if (screen) {
            screen->thankForPurchase(transaction);
        }
    });
}

}  // namespace plumvale
