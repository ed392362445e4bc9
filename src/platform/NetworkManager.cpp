/*
 * Passes the question to the Java side each time and stores no answer.
 */
#include "platform/NetworkManager.h"

#include "engine/system/JavaBridge.h"

namespace plumvale {

bool NetworkManager::isNetworkAvailable() {
    return engine::JavaBridge::call<bool>("Network/NetworkManager", "isNetworkAvailable");
}

}  // namespace plumvale
