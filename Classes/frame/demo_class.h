#pragma once

#include <string>

// The game's side of the calls into the host application. A host method that cannot be found is skipped
// silently. The promotion and language hooks do nothing; their calls stay where the screens make them.
class demoClass {
 public:
  // "showInterstitialAd" on the host activity.
  static void ShowFullScreenAd();
  // "SaveImageAndroidJNI" on the host bridge class with the picture's file name in the writable folder.
  static void Open_Share_Sheet();
  // "getInstance" on the store build's activity; the answer is not used.
  static void Get_Activity_Instance();
  // Opens the store link (the title's store button).
  static void Open_Store_Link();

  static void VYXPromotion_ShowMoreButton() {}
  static void VYXPromotion_HideMoreButton() {}
  static void VYXPromotion_ShowHomeScreenPopup(bool) {}
  static void My_LanguageCodeIs(int) {}

  static constexpr const char* kShareImage = "Image_Save.png";

  static std::string storeLink();
};
