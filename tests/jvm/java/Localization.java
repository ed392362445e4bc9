package Vantor2D.Localization;

class VTLocalizedString {
    static native String jniGetLocalizedString(String a1, String a2);
}
