#pragma once

#include <functional>
#include <vector>

#include "editor/developer/TestLayerBase.h"

namespace vantor2d {
class VTScrollMenu;
}

namespace plumvale {

/// A drop-down list of options in the developer screens' style: a grey box with the chosen option's text, which a tap
/// opens into a scrolling list below it and closes again. Choosing an option reports its tag.
class TestComboBoxNode : public MenuItem {
public:
    using SelectCallback = std::function<void(int tag)>;

    /// The first option, the one with the smallest tag, is chosen. Null without options.
    static TestComboBoxNode* create(const TestOptions& options, SelectCallback callback);
    bool initNode(const TestOptions& options, SelectCallback callback);

    /// The tap on the box: opens the list, or closes it.
    void showListAction(MenuItem* sender);
    /// The tap on an option: chooses it, reports it and closes the list.
    void selectMenuItemAction(MenuItem* sender);
    void hideListNode();
    bool isListShown() const;

    int getSelectTag() const { return selectTag_; }
    /// Shows that option as chosen, without reporting it; a tag that is no option's is ignored.
    void setSelectTag(int tag);

private:
    void createScrollLayer();
    void markSelectedOption();

    TestOptions options_;
    SelectCallback selectCallback_;
    LabelExt* titleLabel_ = nullptr;
    /// Made on the first opening, and kept.
    Node* listNode_ = nullptr;
    VTScrollMenu* listMenu_ = nullptr;
    std::vector<Retained<MenuItem>> optionItems_;
    int selectTag_ = 0;
    int fontSize_ = 70;
    float width_ = 0;
    int optionCount_ = 0;
};

}  // namespace plumvale
