package Vantor2D.Date;

import static phone.Phone.heard;

class VTDateBoot {
    static double getSystemRealUpTime() { heard(); return 1; }
}
