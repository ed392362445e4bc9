#pragma once

#include <optional>
#include <string>

#include "core/values/VTDictionary.h"

namespace host {

/// The host's defaults, and what a settings file or a test has laid over them. Sections and keys are fixed.
class Settings {
public:
    Settings();

    /// What is wrong with the JSON, if anything; then nothing has changed.
    std::optional<std::string> apply(std::string_view json);

    const vantor2d::VTDictionary& operator[](std::string_view section) const;
    std::vector<std::string> texts(std::string_view section, std::string_view key) const;
    /// Takes the first outcome off a scripted list; the empty text once the script has run out.
    std::string takeOutcome(std::string_view section, std::string_view key);

private:
    std::optional<std::string> check(const std::string& section, const vantor2d::VTDictionary& values) const;

    engine::Retained<vantor2d::VTDictionary> sections_;
};

}  // namespace host
