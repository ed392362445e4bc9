#pragma once

#include <string>
#include <string_view>

#include "level/LevelTypes.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

class Level;

/// The width in units of a dialog that runs from edge to edge, even on the low screens where it shrinks.
constexpr float kBandWidth = 2160;

/// The look that a level's difficulty gives its dialogs.
struct LevelTheme {
    LevelDifficulty difficulty;
    /// The text that announces the difficulty; the normal one has none.
    std::string_view nameKey;
    Color infoColor;
    Color titleColor;
    Color titleOutlineColor;

    /// An unknown difficulty looks normal, and so does a level without a file.
    static const LevelTheme& of(LevelDifficulty difficulty);
    static const LevelTheme& of(Level* level);

    bool isNormal() const { return difficulty == LevelDifficulty::Normal; }
    /// This theme's one of three numbered pictures: `file("AlertBg/QuitLevelAlertBg")`,
    /// `frame("PlayOnAlert/cellBg_1")`.
    std::string file(std::string_view stem) const;
    std::string frame(std::string_view stem) const;
    std::string closeFrame() const { return frame("Common/button_close"); }

    /// The picture of `file(stem)`. Whatever is put on it fades with it.
    Node* createPicture(std::string_view stem) const;
    /// A dialog's body text, wrapped at so many units unless that is zero.
    LabelExt* createInfoLabel(const std::string& text, float maxLineWidth = 0) const;
    void colorTitle(LabelExt* title) const;
};

/// The body of a factory that picks one of a dialog's three classes.
template <class Normal, class Hard, class SuperHard, class... Args>
Normal* buildThemedAlert(const LevelTheme& theme, Args... args) {
    if (theme.difficulty == LevelDifficulty::SuperHard) return buildAlert<SuperHard>(args...);
    if (theme.difficulty == LevelDifficulty::Hard) return buildAlert<Hard>(args...);
    return buildAlert<Normal>(args...);
}

/// Dresses a kind of dialog in a theme: its title plate, its title and its close button.
template <class Base>
class Themed : public Base {
public:
    void updateAlertTitleLabel(const std::string& text, bool recreate = false) override {
        Base::updateAlertTitleLabel(text, recreate);
        theme_.colorTitle(this->titleLabel_);
    }

protected:
    Themed(const LevelTheme& theme, AlertOptions options) : theme_(theme) {
        this->options_ = std::move(options);
        this->options_.closeFile = theme.closeFrame();
    }

    Node* createTileBgNode() override { return theme_.createPicture("Common/AlertTitleBg_1"); }
    bool isTouchOutsideToClose() const override { return false; }

    const LevelTheme& theme_;
};

}  // namespace plumvale
