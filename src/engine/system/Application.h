#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The game, as its host sees it. Everything is called on the engine thread.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    /// Sets up and runs the first scene. False ends the app.
    virtual bool onLaunch() = 0;
    /// The last call that the game can count on: the process may be killed without another.
    virtual void onBackground() {}
    virtual void onForeground() {}
    /// The app ends, on the screen or from the background, by the player or the system: whatever a player's leaving
    /// does is done here, before the last save.
    virtual void onEnd() {}
};

/// The life cycle of the app, and what the device does for it.
class Application {
public:
    /// What a host provides.
    struct Device {
        /// An ISO 639-1 code, possibly followed by a script or region: "en", "pt-BR", "zh-Hant".
        std::string locale = "en";
        std::function<bool(const std::string& url)> openUrl;
    };

    static void setDevice(Device device);

    /// The host drives the life cycle. Going where the app already is does nothing.
    static bool launch(std::unique_ptr<ApplicationDelegate> delegate);
    static void enterBackground();
    static void enterForeground();
    static bool isInBackground();
    /// The way out, however it came: the delegate leaves (`onEnd`), then goes to the background, which saves.
    static void end();
    /// Destroys the delegate.
    static void shutDown();

    static std::string locale();
    /// The locale's language alone, in lower case: "zh" for "zh-Hant".
    static std::string languageCode();
    /// Hands the address to the device's browser or store. False when nothing took it.
    static bool openUrl(const std::string& url);
};

}  // namespace engine
