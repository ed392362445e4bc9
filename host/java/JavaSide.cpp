/*
 * Starts and ends the simulated Java side. Starting reads the settings, applies them, registers
 * the services and only then connects the bridge, so that no call meets a half-filled table. The
 * handlers refer to the context inside the services object, and the destructor therefore unhooks
 * the bridge, the HTTP responder and the device before that object is destroyed.
 */
#include "host/java/JavaSide.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Http.h"
#include "host/java/Adverts.h"
#include "host/java/Device.h"
#include "host/java/OnlineServices.h"
#include "host/java/Store.h"

using namespace engine;

namespace host {

// The context comes first because the store and the adverts take it when they are built, and
// members are destroyed in reverse, so it also outlives them.
struct JavaSide::Services {
    explicit Services(Attendance attendance) : context(attendance) {}

    Context context;
    Store store{context};
    Adverts adverts{context};
};

std::unique_ptr<JavaSide> JavaSide::start(Attendance attendance, const std::string& settingsFile,
                                          const std::string& locale) {
    // No file means an empty object, which then takes the same way through configure() as a real
    // file.
    const auto json = settingsFile.empty() ? "{}" : Files::readText(std::filesystem::absolute(settingsFile).string());
    if (!json) {
        Log::error("Cannot read the host's settings from " + settingsFile);
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique.
    std::unique_ptr<JavaSide> javaSide(new JavaSide(attendance));
    if (!javaSide->configure(*json)) return nullptr;

    Context& context = javaSide->services_->context;
    offerDevice(context, locale);
    offerRemoteConfiguration(context);
    offerAnalytics(context);
    JavaBridge::setBackend([&context](const JavaCall& call) { return context.answer(call); });
    return javaSide;
}

JavaSide::JavaSide(Attendance attendance) : services_(std::make_unique<Services>(attendance)) {}

JavaSide::~JavaSide() {
    JavaBridge::setBackend(nullptr);
    Http::setResponder(nullptr);
    // Keeps the language but drops the page handler, which refers to the context.
    Application::setDevice({Application::locale()});
}

bool JavaSide::configure(std::string_view json) {
    if (const auto problem = services_->context.settings.apply(json)) {
        Log::error("Cannot use the host's settings: " + *problem);
        return false;
    }
    // Done after each change of settings, since the list of time servers may have appeared,
    // changed or gone.
    serveTime(services_->context);
    return true;
}

std::vector<std::string> JavaSide::journal() const {
    // Reads the file back, so calls that could not be written are absent, and an unreadable file
    // counts as an empty text.
    return vantor2d::VTString::componentsSeparatedByStringV(Files::readText(Context::journalPath()).value_or(""), "\n",
                                                            true);
}

}  // namespace host
