#pragma once

#include "core/Prelude.h"

namespace vantor2d {

class VTCoder;

/// A record that can be saved. It is decoded after it has been made, so a field whose key is missing can keep its
/// value.
class VTCoding : public Object {
public:
    virtual void encodeWithCoder(VTCoder* coder) = 0;
    virtual void initWithCoder(VTCoder* coder) = 0;
};

}  // namespace vantor2d
