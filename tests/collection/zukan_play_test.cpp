// What the player does in the collection: touches on the bar, the gallery, the auto preview, the
// music player, the movie button and sharing a picture.
#include <fstream>

#include "collection/zukan_fixture.h"
#include "common/net_launcher.h"
#include "common/share_text.h"
#include "platform/java_class.h"
#include "platform/java_vm.h"
#include "platform/texture2d.h"

namespace {

// Plays the collection through simulated touches and checks what came of them in the scene's
// flags, sprites, captions, music calls and log. Press taps a button's shown place and runs one
// frame, so a check straight after it sees the start of a change, and RunFor carries the clock
// past its end. Many of the checks concern presses that must be refused: while the bar slides,
// during a change, while the disc appears or while a capture is under way. The derived fixture
// adds a recording Java class, so that sharing can be followed up to the dialog call.
class ZukanPlayTest : public ZukanFixture {
 protected:
  const char* SongFile(int n) const { return zukan_->pVeskoData->GET_File_NAME_CD_SONG_MP3(n); }
  std::string Caption() const {
    auto* label = dynamic_cast<pv::Label*>(zukan_->getChildByTag(RazovZukan::kTagSongCaption));
    return label ? label->getString() : "<none>";
  }
  // The tests compare texture pointers, which identifies a picture only because the cache hands
  // back the one texture it holds for a file.
  pv::Texture2D* Texture(const std::string& file) const {
    return pv::Director::getInstance()->getTextureCache()->addImage(file);
  }
  pv::Sprite* Picture() const { return dynamic_cast<pv::Sprite*>(zukan_->getChildByTag(RazovZukan::kTagAnimal)); }
  pv::Sprite* PictureCaption() const {
    return dynamic_cast<pv::Sprite*>(Picture()->getChildByTag(RazovZukan::kTagFace));
  }
};

TEST_F(ZukanPlayTest, ABarTouchPressesOnlyWhenItBeginsAndEndsOnTheButton) {
  struct Case {
    const char* what;
    bool leaveAndComeBack;
    bool endElsewhere;
    int animalAfter;
  };
  const Case cases[] = {
      {"tap", false, false, 1}, {"leaves and comes back", true, false, 0}, {"ends off the button", false, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    OpenReady();
    const float x = zukan_->BTN_DSP_X[RazovZukan::BTN_FF], y = zukan_->BTN_DSP_Y[RazovZukan::BTN_FF];
    Down(x, y);
    pv::Director::getInstance()->mainLoop();
    EXPECT_EQ(zukan_->BTN_FACE_Sp[RazovZukan::BTN_FF]->getOpacity(), 100) << "greyed while held";
    if (c.leaveAndComeBack) {
      // Both moves come before the release, which ends on the button again; the press must stay
      // cancelled all the same, so the animal stays 0.
      Move(x, y + 300);
      Move(x, y);
    }
    Up(c.endElsewhere ? x - 300 : x, y);
    pv::Director::getInstance()->mainLoop();
    EXPECT_EQ(zukan_->BTN_FACE_Sp[RazovZukan::BTN_FF]->getOpacity(), 255);
    EXPECT_EQ(zukan_->NOW_ANIMAL_NO, c.animalAfter);
    TearDown();
    below_ = nullptr;
  }
}

TEST_F(ZukanPlayTest, TheBarTakesPressesOnlyOnceItHasSlidIn) {
  NoMovie();
  Open();
  // At 0.5 s the bar is still on its way and a press must be lost, not kept for later; about 0.7 s
  // after the entry it counts.
  RunFor(0.5);
  EXPECT_EQ(zukan_->ALL_BTN_DISPLAY_FLG, 0);
  Press(RazovZukan::BTN_FF);
  EXPECT_EQ(zukan_->NOW_ANIMAL_NO, 0);
  RunFor(0.2);
  EXPECT_EQ(zukan_->ALL_BTN_DISPLAY_FLG, 1);
  Press(RazovZukan::BTN_FF);
  EXPECT_EQ(zukan_->NOW_ANIMAL_NO, 1);
}

TEST_F(ZukanPlayTest, GalleryWrapsAndRefusesAPressDuringAChange) {
  Own({0, 23});
  OpenReady();
  struct Step {
    int button;
    int animal;
  };
  // From 0 back to 23, on to 0 and 1; each change takes 0.4 s.
  for (const Step& s : {Step{RazovZukan::BTN_RR, 23}, Step{RazovZukan::BTN_FF, 0}, Step{RazovZukan::BTN_FF, 1}}) {
    Press(s.button);
    EXPECT_EQ(zukan_->NOW_ANIMAL_NO, s.animal);
    EXPECT_EQ(zukan_->CHG_LOCK_FLG, 1);
    // Forward in every step, even after a step back, because the log count at the end looks for
    // the forward refusal alone: three steps, three lines.
    Press(RazovZukan::BTN_FF);  // refused
    EXPECT_EQ(zukan_->NOW_ANIMAL_NO, s.animal);
    RunFor(0.45);
    EXPECT_EQ(zukan_->CHG_LOCK_FLG, 0);
  }
  EXPECT_EQ(log_.Count("RazovZukan::Push_FF_Animal() LOCK RETURN _/_/_/"), 3);
}

TEST_F(ZukanPlayTest, OwnedAnimalsShowTheirPicturesSealedOnesTheSealAndTheCircle) {
  Own({1});
  OpenReady();
  struct Step {
    int animal;
    const char* picture;
    const char* caption;
    bool circle;
  };
  // File numbers start at 1, so animal 1 has picture 02 and animal 2 has number 03. The rows must
  // stay in this order, as each is one press on from the row before.
  const Step steps[] = {{1, "C_ANIMAL_A_02.png", "C_ANIMAL_T_02.png", false},
                        {2, "MAHOUJIN_FUIN_TXT.png", "MAHOUJIN_ANI_NO_03.png", true}};
  for (const Step& s : steps) {
    Press(RazovZukan::BTN_FF);
    RunFor(0.5);
    ASSERT_EQ(zukan_->NOW_ANIMAL_NO, s.animal);
    EXPECT_EQ(Picture()->getTexture(), Texture(s.picture)) << s.animal;
    EXPECT_EQ(PictureCaption()->getTexture(), Texture(s.caption)) << s.animal;
    EXPECT_EQ(Picture()->getOpacity(), 255);
    EXPECT_EQ(PictureCaption()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(zukan_->MAGIC_frame->getPositionY(), s.circle ? zukan_->MAGIC_FUTOUMEI_Y : zukan_->MAGIC_TOUMEI_Y);
  }
}

TEST_F(ZukanPlayTest, AutoPreviewCyclesUntilATouchAfterTheBarHasHidden) {
  OpenReady();
  // Set directly so that two changes are enough to see the wrap: 22 to 23, then 23 to 0.
  zukan_->NOW_ANIMAL_NO = 22;
  Press(RazovZukan::BTN_AUTO);
  EXPECT_EQ(zukan_->AUTO_MODE_FLG, 1);
  // -1 stands for a bar on its way out, 0 for hidden and 1 for shown and ready.
  EXPECT_EQ(zukan_->ALL_BTN_DISPLAY_FLG, -1);
  // A touch while the bar still hides is lost; the preview goes on.
  RunFor(0.3);
  Tap(100, 600);
  EXPECT_EQ(zukan_->AUTO_MODE_FLG, 1);
  RunFor(0.4);
  EXPECT_EQ(zukan_->ALL_BTN_DISPLAY_FLG, 0);
  // First change 3.0 s after the press, then every 3.0 s, wrapping after 23.
  RunFor(2.2);
  EXPECT_EQ(zukan_->NOW_ANIMAL_NO, 22);
  // The clock goes from about 2.9 s to 3.1 s after the press, so the first change has to fall
  // between the two checks.
  RunFor(0.2);
  EXPECT_EQ(zukan_->NOW_ANIMAL_NO, 23);
  RunFor(3.0);
  EXPECT_EQ(zukan_->NOW_ANIMAL_NO, 0);
  // A touch on the hidden next button stops the preview and presses nothing.
  Press(RazovZukan::BTN_FF);
  EXPECT_EQ(zukan_->AUTO_MODE_FLG, 0);
  EXPECT_EQ(zukan_->NOW_ANIMAL_NO, 0);
  RunFor(0.7);
  EXPECT_EQ(zukan_->ALL_BTN_DISPLAY_FLG, 1);
  // Longer than the 3.0 s between two changes, so a timer left running would be caught.
  RunFor(4.0);
  EXPECT_EQ(zukan_->NOW_ANIMAL_NO, 0) << "no more changes";
}

TEST_F(ZukanPlayTest, MusicPlayerStepsThroughLockedAndUnlockedSongs) {
  Unlock({0, 2, 16});
  OpenReady();
  EXPECT_EQ(audio_->currentMusic(), SongFile(0)) << "song 0 plays from the entry";
  Press(RazovZukan::BTN_MUSIC);
  RunFor(0.3);
  ASSERT_NE(zukan_->cd_circle_sp, nullptr);
  EXPECT_EQ(zukan_->MUSIC_MODE_FLG, 1);
  struct Step {
    int button;
    int song;
    bool plays;
  };
  // Starting at song 0, the walk meets locked and open songs in both directions and wraps both
  // ways, 0 to 16 and 16 to 0. Each row relies on the one before.
  const Step steps[] = {{RazovZukan::BTN_FF, 1, false}, {RazovZukan::BTN_FF, 2, true},  {RazovZukan::BTN_RR, 1, false},
                        {RazovZukan::BTN_RR, 0, true},  {RazovZukan::BTN_RR, 16, true}, {RazovZukan::BTN_FF, 0, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE("song " + std::to_string(s.song));
    Press(s.button);
    ASSERT_EQ(zukan_->NOW_SONG_NO, s.song);
    // The music follows the press at once, before the change has run: a locked song stops it,
    // which leaves an empty name.
    EXPECT_EQ(audio_->currentMusic(), s.plays ? SongFile(s.song) : "");
    EXPECT_EQ(zukan_->getChildByTag(RazovZukan::kTagSongCaption)->getOpacity(), 0) << "hidden at the press";
    RunFor(0.45);
    ASSERT_NE(zukan_->cd_circle_sp, nullptr);
    EXPECT_EQ(zukan_->cd_circle_sp->getColor(), s.plays ? pv::Color3B(255, 255, 255) : pv::Color3B(128, 128, 128));
    EXPECT_EQ(zukan_->cd_circle_sp->getNumberOfRunningActions() > 0, s.plays) << "turning only when unlocked";
    EXPECT_EQ(Caption(), s.plays ? zukan_->pVeskoData->GET_File_NAME_CD_SONG_EXP(s.song)
                                 : zukan_->pVeskoData->GET_File_NAME_CD_SONG_CLOSE(s.song));
    EXPECT_EQ(zukan_->getChildByTag(RazovZukan::kTagSongCaption)->getOpacity(), 255);
    EXPECT_FLOAT_EQ(zukan_->CD_frame->getPositionX(), 320);
  }
  // Goes through every start since the entry, song 0 included, as each song has to loop.
  for (const pv::AudioCall& c : audio_->calls())
    if (c.kind == pv::AudioCall::Kind::PlayMusic) {
      EXPECT_TRUE(c.loop) << c.file;
    }
  // Closing keeps the song; the gallery comes back.
  Press(RazovZukan::BTN_MUSIC);
  RunFor(0.3);
  EXPECT_EQ(zukan_->MUSIC_MODE_FLG, 0);
  EXPECT_EQ(zukan_->cd_circle_sp, nullptr);
  EXPECT_EQ(audio_->currentMusic(), SongFile(0));
  EXPECT_EQ(Picture()->getOpacity(), 255);
}

TEST_F(ZukanPlayTest, WithMusicOffNothingPlaysButTheDiscsStillChange) {
  Set("bgm_on_flg", 0);
  Unlock({0, 1});
  OpenReady();
  Press(RazovZukan::BTN_MUSIC);
  RunFor(0.3);
  Press(RazovZukan::BTN_FF);
  RunFor(0.45);
  EXPECT_EQ(zukan_->NOW_SONG_NO, 1);
  // Song 1 is unlocked, so its disc keeps full colour though nothing plays: the dimming follows
  // the lock, not the sound.
  EXPECT_EQ(zukan_->cd_circle_sp->getColor(), pv::Color3B(255, 255, 255));
  EXPECT_TRUE(MusicStarted().empty());
}

TEST_F(ZukanPlayTest, MusicButtonWaitsForTheDiscAndForAChange) {
  Unlock({0});
  OpenReady();
  Press(RazovZukan::BTN_FF);  // a gallery change runs
  Press(RazovZukan::BTN_MUSIC);
  EXPECT_EQ(zukan_->MUSIC_MODE_FLG, 0) << "refused during the picture change";
  RunFor(0.45);
  Press(RazovZukan::BTN_MUSIC);
  EXPECT_EQ(zukan_->CD_START_FLG, 1);
  Press(RazovZukan::BTN_MUSIC);  // refused while the disc appears
  EXPECT_EQ(zukan_->MUSIC_MODE_FLG, 1);
  // A song change while the disc still appears must not lock the button for good.
  Press(RazovZukan::BTN_FF);
  // 0.45 s is enough for both the song change and the disc's appearance; CD_START_FLG has to fall
  // back to 0, or the music button would go on being refused.
  RunFor(0.45);
  EXPECT_EQ(zukan_->CD_START_FLG, 0);
  Press(RazovZukan::BTN_MUSIC);
  RunFor(0.3);
  EXPECT_EQ(zukan_->MUSIC_MODE_FLG, 0);
  EXPECT_EQ(zukan_->cd_circle_sp, nullptr);
}

TEST_F(ZukanPlayTest, MovieButtonFromThePlayerReturnsToTheGalleryWithSongZero) {
  Unlock({0, 1});
  Own({0});
  OpenReady();
  Press(RazovZukan::BTN_MUSIC);
  RunFor(0.3);
  Press(RazovZukan::BTN_FF);
  RunFor(0.45);
  ASSERT_EQ(audio_->currentMusic(), SongFile(1));
  // Pressed on song 1 in the player, so the return to the gallery and the return to song 0 are
  // both real changes.
  Press(RazovZukan::BTN_MOVIE);
  EXPECT_EQ(zukan_->MUSIC_MODE_FLG, 0);
  EXPECT_EQ(zukan_->cd_circle_sp, nullptr);
  EXPECT_EQ(zukan_->ALL_TOUCH_DISABLE_FLG, 1);
  EXPECT_EQ(zukan_->ALL_BTN_DISPLAY_FLG, 0);
  EXPECT_EQ(audio_->currentMusic(), SongFile(0)) << "song 0 from the start of the restart";
  EXPECT_EQ(Get("BRENDALOW_OPENING_MODE"), 0) << "the stored flag is left alone";
  // The movie runs although the stored flag says it has been seen, so the button does not depend
  // on that flag.
  EXPECT_NE(zukan_->getChildByTag(500), nullptr);
  RunFor(14.5 + 0.7);
  EXPECT_EQ(zukan_->ALL_BTN_DISPLAY_FLG, 1);
  EXPECT_EQ(zukan_->NOW_ANIMAL_NO, 0);
  RunFor(0.6);  // the picture fades in 1.0 s after the movie
  EXPECT_EQ(Picture()->getOpacity(), 255);
  EXPECT_FLOAT_EQ(zukan_->BTN_BASE_Sp[RazovZukan::BTN_AUTO]->getPositionY(), zukan_->BTN_DSP_Y[RazovZukan::BTN_AUTO]);
  // The player opens on song 0 with its own caption.
  Press(RazovZukan::BTN_MUSIC);
  RunFor(0.3);
  EXPECT_EQ(zukan_->NOW_SONG_NO, 0);
  EXPECT_EQ(Caption(), zukan_->pVeskoData->GET_File_NAME_CD_SONG_EXP(0));
}

// The share dialog of the Java side, recorded.
class ZukanShareTest : public ZukanPlayTest {
 protected:
  void SetUp() override {
    ZukanPlayTest::SetUp();
    vm_ = std::make_shared<pv::JavaVM>();
    // The signature means two strings in and nothing back; a call has to name the same class,
    // method and signature to be recorded here.
    vm_->defineClass(kAppActivityClassPath)
        .addStaticMethod("openTweetDialog", "(Ljava/lang/String;Ljava/lang/String;)V",
                         [this](const std::vector<pv::JavaValue>& args) {
                           shares_.push_back({std::get<std::string>(args[0]), std::get<std::string>(args[1])});
                           return 0;
                         });
    pv::JavaVM::setInstance(vm_);
  }
  struct Share {
    std::string text, path;
  };
  std::shared_ptr<pv::JavaVM> vm_;
  std::vector<Share> shares_;
};

TEST_F(ZukanShareTest, ShareCapturesTheScreenThenOpensTheDialogWithTextAndPath) {
  Set("setting_lang_type", 3);
  OpenReady();
  const std::string path = writable_ + "/screenshot.png";
  // An old picture and its cached texture go first.
  { std::ofstream(path) << "old"; }
  // One RGBA pixel cached under the path of the coming screenshot, so that the check after the
  // press can see the old entry go.
  uint8_t px[4] = {1, 2, 3, 4};
  pv::Director::getInstance()->getTextureCache()->addTexture(path, pv::Texture2D::createWithPixels(px, 1, 1));
  Press(RazovZukan::BTN_SHARE);
  EXPECT_EQ(pv::Director::getInstance()->getTextureCache()->getTextureForKey(path), nullptr);
  EXPECT_TRUE(shares_.empty()) << "the capture answers after the next frame";
  pv::Director::getInstance()->mainLoop();
  ASSERT_EQ(shares_.size(), 1u);
  EXPECT_EQ(shares_[0].text, ShareText::Compose(3));
  EXPECT_NE(shares_[0].text.find("凱爾瓦林"), std::string::npos);
  EXPECT_EQ(shares_[0].path, path);
  pv::Texture2D* shot = pv::Texture2D::createWithFile(path);
  ASSERT_NE(shot, nullptr) << "a real picture replaced the old file";
  // The window is 640 wide, while the planted texture had a single pixel and the old file was no
  // image.
  EXPECT_EQ(shot->getPixelsWide(), 640);
  // A second press shares again, from the music player as well.
  Press(RazovZukan::BTN_MUSIC);
  RunFor(0.3);
  Press(RazovZukan::BTN_SHARE);
  pv::Director::getInstance()->mainLoop();
  EXPECT_EQ(shares_.size(), 2u);
}

TEST_F(ZukanShareTest, APressTakesEffectOnceUntilItsCaptureHasAnswered) {
  OpenReady();
  const float x = zukan_->BTN_DSP_X[RazovZukan::BTN_SHARE], y = zukan_->BTN_DSP_Y[RazovZukan::BTN_SHARE];
  // Three presses within one frame, before the capture has run.
  for (int i = 0; i < 3; ++i) {
    // No frame runs between the presses, unlike with Tap, so the second and third meet a capture
    // that is still waiting: one file, one share, two refusals.
    Down(x, y);
    Up(x, y);
  }
  pv::Director::getInstance()->mainLoop();
  RunFor(0.1);
  EXPECT_EQ(shares_.size(), 1u);
  EXPECT_EQ(log_.Count("utils::captureScreen: wrote"), 1);
  EXPECT_EQ(log_.Count("a share is already under way"), 2);
  // Once handed over, the button shares again; so it does after a failed capture.
  pv::FileUtils::getInstance().setWritablePath(writable_ + "/no/such/folder");
  // This capture fails because the folder does not exist, yet the button has to be free
  // afterwards; the next press then brings the total to 1 + 0 + 1 = 2.
  Press(RazovZukan::BTN_SHARE);
  RunFor(0.1);
  pv::FileUtils::getInstance().setWritablePath(writable_);
  Press(RazovZukan::BTN_SHARE);
  RunFor(0.1);
  EXPECT_EQ(shares_.size(), 2u);
}

TEST_F(ZukanShareTest, AFailedCaptureSharesNothing) {
  OpenReady();
  // Changed only after OpenReady, so the missing folder affects nothing but the capture.
  pv::FileUtils::getInstance().setWritablePath(writable_ + "/no/such/folder");
  Press(RazovZukan::BTN_SHARE);
  RunFor(0.1);
  EXPECT_TRUE(shares_.empty());
  EXPECT_EQ(log_.Count("capture failed, nothing shared"), 1);
  EXPECT_EQ(zukan_->ALL_BTN_DISPLAY_FLG, 1) << "the bar still works";
}

}  // namespace
