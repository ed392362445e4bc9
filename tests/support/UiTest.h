#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/GameTest.h"
#include "ui-lib/text/VTLanguageManager.h"
#include "ui/screen/AlertBoard.h"

namespace engine {
class EditBox;
}

namespace plumvale {

/// A fresh game with a bare, enabled screen on stage, in a window of 720 x 1280. Drive it with `player::`.
/// Whatever the package lacks fails the test.
class UiTest : public GameTest {
protected:
    UiTest();
    ~UiTest() override;

    /// Shows the dialog on the screen and waits until it takes input.
    template <class Alert>
    Alert* open(Alert* alert) {
        openAlert(alert);
        return alert;
    }
    /// Adds the node to the middle of the screen; a button goes into its menu.
    template <class T>
    T* show(T* node) {
        showNode(node);
        return node;
    }
    /// Taps a visible node by its class, text or frame name, and lets the second pass in which dialogs come and go.
    static void tap(std::string_view what);
    /// Replaces what the box holds with the text, as the player's keyboard would, and confirms it.
    static void retype(EditBox* box, const std::string& text);

    /// As it is from the start.
    static void failOnMissingContent();
    /// Puts a new bare screen on stage, in place of whatever is there.
    void showBareScreen();
    /// As the language dialog does: it also posts the event.
    static void setLanguage(VTLanguageType language);
    /// In pixels. The game is fitted anew, with a new bare screen.
    void setWindow(Size size);

    /// Writes NAME.png into the folder that PLUMVALE_SHOTS names; without one it draws nothing. PLUMVALE_SHOTS_LANGUAGE
    /// (a device's code, such as de or zh-Hant) sets the game's language first.
    static void shoot(const std::string& name);
    /// In each of the game's languages at each of the phones' windows (720 x 1280, 720 x 1560 and 960 x 1280): sets
    /// both and runs `look`, with both named in its failures.
    void inEveryLanguageAndWindow(const std::function<void()>& look);
    /// The same at the window in force.
    void inEveryLanguage(const std::function<void()>& look);
    /// The words of the buttons on screen that take more than one line, each as the text with a bar where it breaks.
    static std::vector<std::string> buttonWordsOnTwoLines();
    /// At 9:16, 9:21 and 3:4 in turn: runs `arrange` on a bare screen and shoots NAME-9x16 and so on.
    void shootAtEveryShape(const std::string& name, const std::function<void()>& arrange);

    Retained<LayerBoard> screen_;

private:
    void openAlert(AlertBoard* alert);
    void showNode(Node* node);

    /// The game's language as the test found it, which it leaves as it found, for the test after it in this process.
    VTLanguageType foundLanguage_;
};

}  // namespace plumvale
