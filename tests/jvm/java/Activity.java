package com.plumvale.game;

import static phone.Phone.heard;

class InAppEvent {
    static int getUserGroup() { heard(); return 1; }
}
