package Network;

import static phone.Phone.heard;

class NetworkManager {
    static boolean isNetworkAvailable() { heard(); return true; }
}
