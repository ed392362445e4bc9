#pragma once

#include "core/Prelude.h"

namespace vantor2d {

class VTArray;
class VTData;
class VTDictionary;
class VTJsonObject;
class VTString;

/// Writes containers as compact JSON. An object that JSON cannot hold is left out with a warning; a NaN or an infinity
/// fails the whole write, which gives null, or false and leaves the given data as it was.
class VTJsonWriter {
public:
    static VTString* writeJson(const VTJsonObject* root);
    static VTString* writeJson(const VTDictionary* root);
    static VTString* writeJson(const VTArray* root);

    static VTData* writeData(const VTJsonObject* root);
    static VTData* writeData(const VTDictionary* root);
    static VTData* writeData(const VTArray* root);

    static bool writeData(const VTJsonObject* root, VTData& data) { return copy(writeData(root), data); }
    static bool writeData(const VTDictionary* root, VTData& data) { return copy(writeData(root), data); }
    static bool writeData(const VTArray* root, VTData& data) { return copy(writeData(root), data); }

private:
    static bool copy(const VTData* written, VTData& data);
};

}  // namespace vantor2d
