#pragma once

#include "level/LevelTypes.h"

namespace plumvale {

/// Ice, carpet, water, grass or cloud on a tile. One without a type or without a layer is no cover.
class TileCover : public Object {
public:
    TileCover(CoverType type, CoverValue value) : coverType_(type), coverValue_(value) {}
    static TileCover* create(CoverType type, CoverValue value) { return make<TileCover>(type, value); }

    CoverType getCoverType() const { return coverType_; }
    void setCoverType(CoverType type) { coverType_ = type; }
    CoverValue getCoverValue() const { return coverValue_; }
    void setCoverValue(CoverValue value) { coverValue_ = value; }
    bool isPresent() const { return coverType_ != CoverType::None && coverValue_ != 0; }
    void reduceCoverValue() { coverValue_ = wornDown(coverValue_); }

    /// It is still spreading onto its tile.
    bool isCreating() const { return creating_; }
    void setCreating(bool creating) { creating_ = creating; }
    void markCreating() { creating_ = true; }
    void clearCreating() { creating_ = false; }

private:
    CoverType coverType_;
    CoverValue coverValue_;
    bool creating_ = false;
};

}  // namespace plumvale
