#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace vantor2d {

/// A boxed block of bytes, on its way to or from a file.
class VTData : public Object {
public:
    VTData() = default;
    explicit VTData(std::string_view text) : bytes_(text) {}
    VTData(const unsigned char* bytes, std::size_t size) { setBytes(bytes, size); }

    static VTData* create() { return make<VTData>(); }
    static VTData* create(std::string_view text) { return make<VTData>(text); }
    static VTData* create(const unsigned char* bytes, std::size_t size) { return make<VTData>(bytes, size); }
    /// Null when the file cannot be read whole. The name resolves through the search paths and the package.
    static VTData* createWithFile(std::string_view path);

    bool readFromFile(std::string_view path);
    /// Replaces the file at a full path in one step, so an interrupted write leaves the old one. Data without bytes
    /// leaves an empty file and counts as a failure.
    bool writeToFile(std::string_view path) const;

    void setBytes(const unsigned char* bytes, std::size_t size) {
        bytes_.assign(reinterpret_cast<const char*>(bytes), size);
    }
    void setString(std::string_view text) { bytes_ = text; }
    void resize(std::size_t size) { bytes_.resize(size); }
    void clear() { bytes_.clear(); }

    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    /// Null when there are no bytes.
    unsigned char* buffer() { return empty() ? nullptr : reinterpret_cast<unsigned char*>(bytes_.data()); }
    const unsigned char* bytes() const {
        return empty() ? nullptr : reinterpret_cast<const unsigned char*>(bytes_.data());
    }
    const unsigned char* getBytes() const { return bytes(); }
    const std::string& asString() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace vantor2d
