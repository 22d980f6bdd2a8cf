/*
 * Looks up the words of the phone's pages by language code in a fixed table. Both public functions
 * go through Find, which first turns an alias into the table's own code; PhonePageTextsFor falls
 * back to the first row when nothing matches, and HasPhonePageTexts reports that case as false.
 */
#include "host/phone/phone_pages.h"

#include <string_view>
#include <utility>

namespace Pantrovia::Host {
namespace {

// The texts point at string literals, so references into the table stay valid for the whole run.
struct Row {
  std::string_view code;
  // Filled by position: privacy title and line, parent title and line, gate title and line. A
  // string left out would make the last pointer null. The gate line must keep naming seven,
  // because the gate's button "7" is the one that counts as right.
  PhonePageTexts texts;
};

// One row a language the game has, English first.
constexpr Row kRows[] = {
    {"en",
     {"Privacy", "Everything you make stays on this device.", "Parent centre",
      "Nothing to set up on this device.", "For grown-ups", "Tap the number seven"}},
    {"zh",
     {"隐私", "你做的一切都只留在这台设备上。", "家长中心", "这台设备上没有需要设置的内容。", "家长专用",
      "请点数字七"}},
    {"zht",
     {"隱私", "你做的一切都只留在這台裝置上。", "家長中心", "這台裝置上沒有需要設定的內容。", "家長專用",
      "請點數字七"}},
    {"ja",
     {"プライバシー", "作ったものはすべてこの端末の中にだけ残ります。", "保護者センター",
      "この端末で設定することはありません。", "保護者の方へ", "数字の7をタップしてください"}},
    {"ko",
     {"개인정보 보호", "만든 것은 모두 이 기기에만 남아요.", "부모 센터", "이 기기에서 설정할 것이 없어요.",
      "보호자용", "숫자 7을 누르세요"}},
    {"fr",
     {"Confidentialité", "Tout ce que tu crées reste sur cet appareil.", "Espace parents",
      "Rien à configurer sur cet appareil.", "Pour les adultes", "Touche le chiffre sept"}},
    {"es",
     {"Privacidad", "Todo lo que creas se queda en este dispositivo.", "Centro para padres",
      "No hay nada que configurar en este dispositivo.", "Para adultos", "Toca el número siete"}},
    {"pt",
     {"Privacidade", "Tudo o que você cria fica neste aparelho.", "Central dos pais",
      "Não há nada para configurar neste aparelho.", "Para adultos", "Toque no número sete"}},
    {"ru",
     {"Конфиденциальность", "Всё, что ты создаёшь, остаётся на этом устройстве.", "Родительский центр",
      "На этом устройстве ничего не нужно настраивать.", "Для взрослых", "Нажми на цифру семь"}},
    {"ar",
     {"الخصوصية", "كل ما تصنعه يبقى على هذا الجهاز.", "مركز الوالدين",
      "لا شيء يحتاج إلى إعداد على هذا الجهاز.", "للكبار", "اضغط على الرقم سبعة"}},
    {"th",
     {"ความเป็นส่วนตัว", "ทุกอย่างที่หนูสร้างจะอยู่ในเครื่องนี้เท่านั้น", "ศูนย์ผู้ปกครอง", "ไม่มีอะไรต้องตั้งค่าในเครื่องนี้", "สำหรับผู้ใหญ่",
      "แตะที่เลขเจ็ด"}},
    {"vi",
     {"Quyền riêng tư", "Mọi thứ con làm đều chỉ ở trên thiết bị này.", "Góc phụ huynh",
      "Không có gì cần cài đặt trên thiết bị này.", "Dành cho người lớn", "Chạm vào số bảy"}},
    {"in",
     {"Privasi", "Semua yang kamu buat tetap ada di perangkat ini.", "Pusat orang tua",
      "Tidak ada yang perlu diatur di perangkat ini.", "Untuk orang dewasa", "Ketuk angka tujuh"}},
    {"de",
     {"Datenschutz", "Alles, was du machst, bleibt auf diesem Gerät.", "Elternbereich",
      "Auf diesem Gerät gibt es nichts einzustellen.", "Für Erwachsene", "Tippe auf die Zahl Sieben"}},
    {"it",
     {"Privacy", "Tutto ciò che crei resta su questo dispositivo.", "Area genitori",
      "Non c'è nulla da impostare su questo dispositivo.", "Per gli adulti", "Tocca il numero sette"}},
    {"tr",
     {"Gizlilik", "Yaptığın her şey bu cihazda kalır.", "Ebeveyn merkezi",
      "Bu cihazda ayarlanacak bir şey yok.", "Yetişkinler için", "Yedi rakamına dokun"}},
};

// Codes a phone may give for a language the table names otherwise.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"ge", "de"}, {"tu", "tr"}, {"id", "in"}};

// The match is exact, case included: "EN" or "zh-CN" finds nothing.
const Row* Find(std::string_view code) {
  // The loop does not stop at a hit, so an alias whose target is itself a later alias would be
  // replaced twice. None is so now: "ge" becomes "de" and stays "de".
  for (auto [alias, to] : kAliases)
    if (code == alias) code = to;
  for (const Row& row : kRows)
    if (row.code == code) return &row;
  return nullptr;
}

}  // namespace

const PhonePageTexts& PhonePageTextsFor(const std::string& language) {
  const Row* row = Find(language);
  // The fallback is by position, so the English row has to stay first.
  return (row ? *row : kRows[0]).texts;
}

// An alias counts as present: "id" gives true through the row "in", while an unknown code gives
// false although PhonePageTextsFor still returns words for it.
bool HasPhonePageTexts(const std::string& language) { return Find(language) != nullptr; }

}  // namespace Pantrovia::Host
