#pragma once

#include <map>
#include <mutex>
#include <string>

#include "pack/draw/Cairo.h"
#include "pack/draw/Drawing.h"
#include "pack/frame/Plan.h"

namespace pack {

/// Draws a document into a box at the origin. A broken one is reported as a fault of `source`.
void drawSvg(cairo_t* context, const std::string& document, Extent box, const Json& source);

/// The icon set. It is large, so it is read only when a picture has to be rendered.
class Icons {
public:
    explicit Icons(const Sources& sources) : sources_(sources) {}

    /// An unknown name is reported, with similar ones, as a fault of `source`.
    std::string document(const std::string& name, const Json& source) const;
    std::vector<std::string> names() const;

private:
    const std::map<std::string, std::string>& bodies() const;

    const Sources& sources_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, std::string> bodies_;
};

}  // namespace pack
