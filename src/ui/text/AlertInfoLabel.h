#pragma once

#include "ui/text/LabelExt.h"

namespace plumvale {

/// The body text of a dialog: brick, centred, and wrapped at `maxLineWidth` points unless that is zero.
class AlertInfoLabel : public LabelExt {
public:
    static AlertInfoLabel* create(const std::string& text, float maxLineWidth = 0) {
        return build<AlertInfoLabel>(text, maxLineWidth);
    }
    bool init(const std::string& text, float maxLineWidth);
};

}  // namespace plumvale
