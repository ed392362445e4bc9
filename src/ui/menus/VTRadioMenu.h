#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/input/Menu.h"

namespace plumvale {

/// A menu of choices. Only the current item looks selected; a tap on another makes that one current and runs its
/// callback, and a tap on the current one does nothing.
class VTRadioMenu : public Menu {
public:
    /// No item is current at first.
    template <class... Items>
    static VTRadioMenu* create(Items*... items) {
        return createWithArray({static_cast<MenuItem*>(items)...});
    }
    static VTRadioMenu* createWithArray(const std::vector<MenuItem*>& items);

    MenuItem* getCurrentMenuItem() const { return current_; }
    /// Runs no callback. The item may be null.
    void setCurrentMenuItem(MenuItem* item);

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override { pending_ = itemAt(touch.location()); }
    void onTouchEnded(Touch& touch) override;

protected:
    Weak<MenuItem> pending_;

private:
    Weak<MenuItem> current_;
};

/// The same inside scrolling content: it shares its touches with the layer behind, and a drag chooses nothing.
class VTRadioScrollMenu : public VTRadioMenu {
public:
    static VTRadioScrollMenu* create() { return make<VTRadioScrollMenu>(); }
    VTRadioScrollMenu();

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
};

}  // namespace plumvale
