// Sharing a picture of the collection screen with the promotional text.
#include "collection/razov_zukan.h"
#include "common/net_launcher.h"
#include "common/share_text.h"
#include "platform/engine.h"

void RazovZukan::Push_TWITTER_RAZOV() {
  // A second press before the capture has answered would hand the dialog two pictures.
  if (SHARE_NOW_FLG == 1) {
    pv::Log("RazovZukan::Push_TWITTER_RAZOV() a share is already under way");
    return;
  }
  SHARE_NOW_FLG = 1;
  pv::Log("RazovZukan::Push_TWITTER_RAZOV() スタート!!!!!!!!");
  Push_TWITTER_RAZOV_CHIEN(0);
}

void RazovZukan::Push_TWITTER_RAZOV_CHIEN(float) {
  pv::FileUtils& files = pv::FileUtils::getInstance();
  const std::string path = files.getWritablePath() + kSharePicture;
  // The old picture may be missing; only the outcome is logged.
  const bool removed = files.removeFile(path);
  pv::Log("RazovZukan::Push_TWITTER_RAZOV_CHIEN() old %s %s", path.c_str(), removed ? "removed" : "not there");
  pv::Director::getInstance()->getTextureCache()->removeTextureForKey(path);
  // The layer outlives the next frame also when it is being popped; held anyway until the answer.
  retain();
  pv::utils::captureScreen(
      [this](bool ok, const std::string& written) {
        if (ok) {
          NetLauncher::tweetUrlPic(GetTwitterTxt(), written);
        } else {
          pv::Log("RazovZukan::Push_TWITTER_RAZOV_CHIEN() capture failed, nothing shared");
        }
        // Handed over (or failed): the share button answers again.
        SHARE_NOW_FLG = 0;
        release();
      },
      kSharePicture);
}

std::string RazovZukan::GetTwitterTxt() const { return ShareText::Compose(setting_lang_type); }
