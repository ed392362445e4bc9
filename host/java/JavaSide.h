#pragma once

#include <memory>
#include <string>
#include <vector>

namespace host {

/// Who answers the host's confirmations and sits through its adverts.
enum class Attendance { Player, Nobody };

/// Plays the Android half of the app: store, adverts, remote configuration, time server, analytics and device. It
/// answers the game's static calls, and reports back on a later step. Nothing leaves the machine.
/// docs/host.md lists the settings.
class JavaSide {
public:
    /// The data folder must be set. Null, after one line on standard error, when the settings file is unusable.
    static std::unique_ptr<JavaSide> start(Attendance attendance, const std::string& settingsFile = {},
                                           const std::string& locale = "en");
    ~JavaSide();

    /// Applies JSON of the settings file's form while the game runs: `{"adverts": {"videos": ["skipped"]}}`.
    bool configure(std::string_view json);

    /// What the game has sent since this launch, a call to a line: `event Shop_Open [scene] [3]`.
    std::vector<std::string> journal() const;

private:
    struct Services;
    explicit JavaSide(Attendance attendance);

    std::unique_ptr<Services> services_;
};

}  // namespace host
