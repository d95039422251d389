// Sharing the result: the screen goes to "screenshot.png" in the writable folder and, with a short
// text in the player's language, to the device's share dialog.
#include "play/vesko_play.h"


#include "app/net_launcher.h"
#include "platform/capture_screen.h"
#include "platform/director.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/texture_cache.h"

void VeskoPlay::Push_TWITTER_RAZOV() { Push_TWITTER_RAZOV_CHIEN(0); }

void VeskoPlay::Push_TWITTER_RAZOV_CHIEN(float) {
  pv::FileUtils& files = pv::FileUtils::getInstance();
  const std::string path = files.getWritablePath() + kShareFileName;
  // The old picture and its cached texture go first, so the dialog gets this screen.
  const bool removed = files.removeFile(path);
  pv::Log("VeskoPlay::Push_TWITTER_RAZOV_CHIEN() old picture removed=%d", removed ? 1 : 0);
  pv::Director::getInstance()->getTextureCache()->removeTextureForKey(path);
  pv::utils::captureScreen(
      [this](bool ok, const std::string& written) {
        if (!ok) {
          // No dialog opens, so no share result will come to release the buttons.
          pv::Log("VeskoPlay::Push_TWITTER_RAZOV_CHIEN() capture failed");
          WINDOW_OPEN_FLG = 0;
          return;
        }
        NetLauncher::tweetUrlPic(GetTwitterTxt(), written);
      },
      kShareFileName);
}

std::string VeskoPlay::GetTwitterTxt() {
  const std::string android = kShareLinkAndroid;
  const std::string iphone = kShareLinkIphone;
  const std::string storeLinesCn = "【Android版 " + android + "】\n【iPhone版 " + iphone + "】";
  const std::string storeLinesEn = "Android " + android + "\niPhone " + iphone;
  std::string p1, p2, p3, p4;
  switch (setting_lang_type) {
    case 1:
      p1 = " ";
      p2 = "『パチンコ ケルヴァリン』";
      p3 = "\n＃パチンコ ＃ケルヴァリン";
      p4 = "【Android版 " + android + "】\n【iPhone版 " + iphone + "】\n";
      break;
    case 2:
      p2 = "Kelvarine";
      p3 = "\n#SLOT #Pachinko";
      p4 = storeLinesEn;
      break;
    case 3:
      p2 = "凱爾瓦林 〜免費 簡單的柏青哥老虎機賭博遊戲〜";
      p3 = "\n#柏青哥 #老虎機";
      p4 = storeLinesCn;
      break;
    case 4:
      p2 = "凯尔瓦林 〜免费 简单的柏青哥老虎机赌博游戏〜";
      p3 = "#柏青哥 #老虎机";
      p4 = storeLinesCn;
      break;
    default:
      p2 = "Kelvarine - FREE PACHINKO SLOT GAMBLING GAME -";
      p3 = "#slot #fish";
      p4 = storeLinesEn;
      break;
  }
  return p1 + "\n" + p2 + " " + p3 + "\n" + p4;
}
