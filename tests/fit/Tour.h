#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Image.h"
#include "host/player/FitCheck.h"
#include "support/TemporaryFolder.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace host {
class Driver;
}

namespace plumvale {

/// A player at level 151, where every mode is open, in the real game at one shape of screen, who opens every hub and
/// feature screen and every dialog of the alert gallery in each language asked for, and looks at each with
/// `player::findMisfits`.
class Tour {
public:
    struct Misfit {
        std::string language;
        /// The screen, or the gallery's entry and its dialog.
        std::string place;
        player::Misplacement misfit;
    };

    explicit Tour(engine::PixelSize shape);
    ~Tour();

    /// Every screen and dialog in that language.
    void visitAll(VTLanguageType language);
    /// Only that screen, or the gallery's entry, in the language in force. An entry without a dialog opens nothing.
    void visitScreen(const std::string& name);
    void visitEntry(int tag);

    const std::vector<Misfit>& misfits() const { return misfits_; }
    /// The screens, dialogs and languages seen, and the misfits of each kind.
    std::string tally() const;

private:
    void enter(const std::string& name);
    /// Looks at each dialog in front and closes it, then at the screen.
    void lookAtScreen(const std::string& name);
    void look(const std::string& place);

    engine::TemporaryFolder data_;
    std::unique_ptr<host::Driver> driver_;
    std::string language_;
    std::vector<Misfit> misfits_;
    std::map<std::string, int> screens_;
    int dialogs_ = 0;
    int languages_ = 0;
};

/// The screens that `Tour::visitScreen` knows, in the order in which it opens them.
std::vector<std::string> tourScreens();

}  // namespace plumvale
