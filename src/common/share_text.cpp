#include "common/share_text.h"

#include "common/store_links.h"

std::string ShareText::Compose(int languageType) {
  const std::string android = StoreLinks::kAppPage;
  const std::string iphone = StoreLinks::kIphonePage;
  const std::string bracketed = "【Android版 " + android + "】\n【iPhone版 " + iphone + "】";
  const std::string plain = "Android " + android + "\niPhone " + iphone;
  std::string p1, p2, p3, p4;
  switch (languageType) {
    case 1:
      p1 = " ";
      p2 = "『パチンコ ケルヴァリン』";
      p3 = "\n＃パチンコ ＃ケルヴァリン";
      p4 = bracketed + "\n";
      break;
    case 2:
      p2 = "Kelvarine";
      p3 = "\n#SLOT #Pachinko";
      p4 = plain;
      break;
    case 3:
      p2 = "凱爾瓦林 〜免費 簡單的柏青哥老虎機賭博遊戲〜";
      p3 = "\n#柏青哥 #老虎機";
      p4 = bracketed;
      break;
    case 4:
      p2 = "凯尔瓦林 〜免费 简单的柏青哥老虎机赌博游戏〜";
      p3 = "#柏青哥 #老虎机";
      p4 = bracketed;
      break;
    default:
      p2 = "Kelvarine - FREE PACHINKO SLOT GAMBLING GAME -";
      p3 = "#slot #fish";
      p4 = plain;
      break;
  }
  return p1 + "\n" + p2 + " " + p3 + "\n" + p4;
}
