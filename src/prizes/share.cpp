// Sharing the result: the screen goes to "screenshot.png" in the writable folder and, with a short
// text in the player's language, to the device's share dialog.
#include "play/vesko_play.h"

#include "common/net_launcher.h"
#include "common/share_text.h"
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

// The same text as the collection's share.
std::string VeskoPlay::GetTwitterTxt() { return ShareText::Compose(setting_lang_type); }
