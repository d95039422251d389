// The maker's window: two links to the maker's page, four promoted apps (shared with the app-exit
// dialog) and eight credit lines, which open their pages in Japanese.
#include <cstdio>
#include <string>

#include "common/net_launcher.h"
#include "common/popup_window.h"
#include "common/push_button.h"
#include "common/store_links.h"
#include "content/texts.h"
#include "platform/control_button.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "title/vesko_top.h"

namespace {

// Only the Google Play table is shown.
constexpr int kStoreIndex = 1;

// Rows count from 0 and the picture names from 01, so row 0 gives QVAN_APP_ICON_01.png.
std::string IconName(int row) {
  char name[48];
  std::snprintf(name, sizeof name, "QVAN_APP_ICON_%02d.png", row + 1);
  return name;
}

// fx and fy are fractions of the 640 by 768 panel: 0.5 and 0.5 give 320, 384. A picture that can't
// be created is left out, and the tag doubles as the z order.
void AddPicture(pv::Node* panel, const char* file, float fx, float fy, int tag) {
  if (pv::Sprite* s = pv::Sprite::create(file)) {
    s->setPosition(fx * 640, fy * 768);
    panel->addChild(s, tag, tag);
  }
}

}  // namespace

void Vesko_Top::DSP_QVAN_WINDOW() {
  if (!OpenTitleWindow("DSP_QVAN_WINDOW")) return;
  pv::Sprite* panel = BeginTitleWindow("DSP_QVAN_WINDOW");
  AddPicture(panel, "QVAN_PANEL_BG.png", 0.5f, 0.5f, 1);
  AddPicture(panel, "QVAN_PANEL_PRESEN_BTN.png", 0.35f, 0.78f, 2);
  // The visible picture is the plain sprite added above; this button lies over it with opacity 0
  // and only takes the touch. It has a touch-down handler alone, so the page opens on the press
  // and not on the release.
  if (pv::ControlButton* b =
          AddButton(panel, "QVAN_PANEL_PRESEN_BTN.png", 1.0f, pv::Size(350, 120), pv::Vec2(0.35f * 640, 0.78f * 768),
                    12, nullptr, &Vesko_Top::QVAN_PRESEN_BTN_TOUCH_DOWN, nullptr, nullptr))
    b->setOpacity(0);
  AddPicture(panel, "QVAN_PANEL_REVIEW_BTN2.png", 0.8f, 0.78f, 3);
  if (pv::ControlButton* b =
          AddButton(panel, "QVAN_PANEL_REVIEW_BTN2.png", 1.0f, pv::Size(350, 120), pv::Vec2(0.8f * 640, 0.78f * 768),
                    13, nullptr, &Vesko_Top::QVAN_REVIEW_BTN_TOUCH_DOWN, nullptr, nullptr))
    b->setOpacity(0);
  AddCloseTriangle(panel, {30, &Vesko_Top::QVAN_CLOSE_BTN_TOUCH_UP, &Vesko_Top::QVAN_CLOSE_BTN_TOUCH_DOWN,
                           &Vesko_Top::QVAN_CLOSE_BTN_DRAG_OUT, &Vesko_Top::QVAN_CLOSE_BTN_DRAG_IN});
  // The choice must be made before the icons are built, because MAKE_QVAN_ICONS reads
  // QVAN_PICK_ICON.
  SET_QVAN_ICON_NAME();
  MAKE_QVAN_ICONS(panel, 0.2f * 768);

  // This count must not exceed the eight roles below, the credit tables or the limit of 8 in
  // PUSH_THANKS_LINK_RAZOV.
  THANKS_LINK_NUM = 8;
  const float area = 0.32f * 768, top = 0.47f * 768 + area / 2;
  const float lineH = area / THANKS_LINK_NUM * 0.64f;
  const float gap = (area - THANKS_LINK_NUM * lineH) / (THANKS_LINK_NUM + 1);
  static const TextId kRoles[8] = {TextId::credit_role_1, TextId::credit_role_2, TextId::credit_role_3,
                                   TextId::credit_role_4, TextId::credit_role_5, TextId::credit_role_6,
                                   TextId::credit_role_7, TextId::credit_role_8};
  for (int k = 0; k < THANKS_LINK_NUM && panel; ++k) {
    float y = top - gap - lineH / 2 - k * (gap + lineH);
    // An invisible strip behind the text takes the touch. The 100-unit button is scaled to 320
    // wide and one line high.
    if (pv::ControlButton* link = PushButton::create("TOUMEI_100.png", 320.0f / 100, lineH / 100, pv::Size(100, 100))) {
      link->setPosition(320, y);
      link->setOpacity(0);
      // The line number is carried in the tag, and PUSH_THANKS_LINK_RAZOV subtracts kThanksLinkTag
      // to get it back.
      panel->addChild(link, kThanksLinkTag + k, kThanksLinkTag + k);
      PushButton::connect(link, this,
                          {nullptr, PushButton::bind(this, &Vesko_Top::PUSH_THANKS_LINK_RAZOV), nullptr, nullptr});
    }
    char text[256];
    // The format itself comes from the text table, so each language's credit_line must take two
    // strings, the role and the party. A text longer than 255 bytes is cut.
    std::snprintf(text, sizeof text, Text(TextId::credit_line, setting_lang_type), Text(kRoles[k], setting_lang_type),
                  StoreLinks::kCreditParties[k]);
    if (pv::Label* label = pv::Label::createWithSystemFont(text, "Helvetica", lineH)) {
      label->setColor(pv::Color3B(255, 255, 0));
      label->setAnchorPoint(pv::Vec2(0, 0.5f));
      label->setPosition(160, y);
      panel->addChild(label, kThanksLabelTag + k, kThanksLabelTag + k);
    }
  }
  ShowTitleWindow(panel);
}

void Vesko_Top::MAKE_QVAN_ICONS(pv::Node* panel, float y) {
  if (!panel) return;
  const int n = 4;
  // Four icons of 107.52 share the middle 512 units of the panel with five gaps of 16.384. The
  // first centre is at x 134.144 and the last at 505.856, equally far from both edges.
  const float size = 0.7f * (0.2f * 768);
  const float left = (640 - 0.8f * 640) / 2;
  const float gap = (0.8f * 640 - n * size) / (n + 1);
  for (int i = 0; i < n; ++i) {
    pv::ControlButton* icon = PushButton::create(QVAN_PICK_ICON[i], size / 200, size / 200, pv::Size(200, 200), true);
    // A missing icon leaves its place empty; the others keep their positions and tags, so each
    // still leads to its own address.
    if (!icon) continue;
    icon->setPosition(left + gap + size / 2 + i * (gap + size), y);
    panel->addChild(icon, kQvanIconTag + i, kQvanIconTag + i);
    PushButton::connect(icon, this, {nullptr, PushButton::bind(this, &Vesko_Top::Callback_QVAN_BTN), nullptr, nullptr});
  }
}

void Vesko_Top::DEL_QVAN_WINDOW() { CloseTitleWindow(PopupWindow::below(WinSize())); }

void Vesko_Top::QVAN_CLOSE_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  if (WIN_OPEN_FLG == 0) return;
  // As in the other windows, the flag goes down first, so a second touch can't close the window
  // twice.
  WIN_OPEN_FLG = 0;
  PushButton::releaseLook(sender);
  PlayBTNPushSound();
  DEL_QVAN_WINDOW();
}

void Vesko_Top::QVAN_CLOSE_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) {
  if (POP_JIKKI_WIN_OPEN_FLG != 1) PushButton::pressLook(sender);
}
void Vesko_Top::QVAN_CLOSE_BTN_DRAG_OUT(pv::Ref* sender, Ev e) {
  if (POP_JIKKI_WIN_OPEN_FLG != 1) PushButton::releaseLook(sender);
}
void Vesko_Top::QVAN_CLOSE_BTN_DRAG_IN(pv::Ref* sender, Ev e) {
  if (POP_JIKKI_WIN_OPEN_FLG != 1) PushButton::releaseLook(sender);
}

void Vesko_Top::QVAN_PRESEN_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) {
  PlayBTNPushSound();
  GO_LOGOMARK_QVAN();
}

void Vesko_Top::QVAN_REVIEW_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) {
  PlayBTNPushSound();
  GO_LOGOMARK_QVAN();
}

void Vesko_Top::GO_LOGOMARK_QVAN() { NetLauncher::launchUrl(StoreLinks::kMakerPage); }

void Vesko_Top::INIT_ALL_QVAN_APP_PLAT_HOME() {
  // SET_QVAN_ICON_NAME runs this at each opening, so the lists are emptied first; otherwise they
  // would grow with every window. Icon and address are pushed together, so one row number fits
  // both lists of a store.
  QVAN_APP_ICON_IOS.clear();
  QVAN_APP_URL_IOS.clear();
  QVAN_APP_ICON_GP.clear();
  QVAN_APP_URL_GP.clear();
  QVAN_APP_ICON_AMZ.clear();
  QVAN_APP_URL_AMZ.clear();
  for (int row = 0; row < StoreLinks::kAppleRows; ++row) {
    QVAN_APP_ICON_IOS.push_back(IconName(row));
    QVAN_APP_URL_IOS.push_back(StoreLinks::kAppleUrls[row]);
  }
  for (int row = 0; row < StoreLinks::kGoogleRows; ++row) {
    QVAN_APP_ICON_GP.push_back(IconName(row));
    QVAN_APP_URL_GP.push_back(StoreLinks::kGoogleUrls[row]);
  }
  for (int row = 0; row < StoreLinks::kAmazonRows; ++row) {
    QVAN_APP_ICON_AMZ.push_back(IconName(row));
    QVAN_APP_URL_AMZ.push_back(StoreLinks::kAmazonUrls[row]);
  }
}

void Vesko_Top::SET_QVAN_ICON_NAME() {
  QVAN_PICK_NO.clear();
  // The low two bits give 0 to 3, so r lies between 2 and 5 and can't repeat the fixed rows 0, 1
  // and 6. A random value of 7 gives 3 and so row 5.
  int r = 2 + static_cast<int>(pv::Random32() & 3u);
  QVAN_PICK_NO = {0, 1, r, 6};
  INIT_ALL_QVAN_APP_PLAT_HOME();
  const std::vector<std::string>& icons = kStoreIndex == 0   ? QVAN_APP_ICON_IOS
                                          : kStoreIndex == 1 ? QVAN_APP_ICON_GP
                                                             : QVAN_APP_ICON_AMZ;
  const std::vector<const char*>& urls = kStoreIndex == 0   ? QVAN_APP_URL_IOS
                                         : kStoreIndex == 1 ? QVAN_APP_URL_GP
                                                            : QVAN_APP_URL_AMZ;
  // The rows are used as indexes without a range test, so the chosen store's table needs at least
  // seven rows. Icon and address are taken by the same row, which keeps a picture and its link
  // together.
  for (int i = 0; i < 4; ++i) {
    QVAN_PICK_ICON[i] = icons[QVAN_PICK_NO[i]];
    QVAN_PICK_URL[i] = urls[QVAN_PICK_NO[i]];
  }
}

void Vesko_Top::Callback_QVAN_BTN(pv::Ref* sender, Ev e) {
  auto* node = dynamic_cast<pv::Node*>(sender);
  if (!node) return;
  // The tag leads back to the place in the row of icons. A tag outside the four or a null address
  // does nothing.
  int i = node->getTag() - kQvanIconTag;
  if (i < 0 || i >= 4 || !QVAN_PICK_URL[i]) return;
  NetLauncher::launchUrl(QVAN_PICK_URL[i]);
}

void Vesko_Top::PUSH_THANKS_LINK_RAZOV(pv::Ref* sender, Ev e) {
  auto* node = dynamic_cast<pv::Node*>(sender);
  if (!node) return;
  int k = node->getTag() - kThanksLinkTag;
  pv::Log("Vesko_Top::PUSH_THANKS_LINK_RAZOV JUMP_IDX=[%d] へジャンプ", k);
  if (k < 0 || k >= 8) return;
  // In other languages the touch is logged but opens no page.
  if (setting_lang_type == 1) NetLauncher::launchUrl(StoreLinks::kCreditUrls[k]);
}
