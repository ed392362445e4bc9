#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace vantor2d {

/// One row of a `VTTableLayer`. Cells with the same reuse identifier can stand in for each other.
class VTTableLayerCell : public Node {
public:
    static VTTableLayerCell* create(std::string identifier) { return build<VTTableLayerCell>(std::move(identifier)); }
    bool init(std::string identifier);

    const std::string& getReuseIdentifier() const { return reuseIdentifier_; }

    virtual void setSelected(bool selected, bool animated);
    bool getIsSelected() const { return selected_; }
    /// Fills the cell behind its children while it is selected, at the opacity that it has now.
    void setSelectedBGNode(Node* node);
    Node* getSelectedBGNode() const { return selectedBackground_; }

    void setContentSize(Size size) override;

private:
    std::string reuseIdentifier_;
    Retained<Node> selectedBackground_;
    int backgroundOpacity_ = kOpaque;
    bool selected_ = false;
};

}  // namespace vantor2d
