-- The ten mini-games' names in every language code the game speaks, in LittleGameType order, and their
-- member names. The carousel's title pictures are drawn from these words.
local names = {}

names.members = { "爆米花", "日式料理", "食物摆盘", "接水果", "切蔬菜", "传送带切东西", "做三明治", "火锅", "切萝卜",
                  "拔萝卜大赛" }

names.languages = { "ar", "zh", "zht", "ja", "en", "fr", "ru", "ko", "pt", "es", "vi", "in", "th" }

names.words = {
  zh = { "爆米花", "日式料理", "食物摆盘", "接水果", "切蔬菜", "传送带切菜", "做三明治", "火锅", "切萝卜", "拔萝卜大赛" },
  zht = { "爆米花", "日式料理", "食物擺盤", "接水果", "切蔬菜", "輸送帶切菜", "做三明治", "火鍋", "切蘿蔔", "拔蘿蔔大賽" },
  ja = { "ポップコーン", "おすしづくり", "もりつけ", "フルーツキャッチ", "やさいカット", "ベルトコンベア", "サンドイッチ",
         "おなべ", "だいこんカット", "だいこんぬき" },
  en = { "Popcorn", "Sushi Chop", "Pretty Plate", "Fruit Catch", "Veggie Slice", "Conveyor Chop", "Sandwich Stack",
         "Hot Pot", "Radish Chop", "Radish Pull" },
  fr = { "Pop-corn", "Sushis", "Belle assiette", "Attrape-fruits", "Légumes tranchés", "Tapis à couper", "Sandwich",
         "Fondue chinoise", "Radis coupés", "Tire-radis" },
  ru = { "Попкорн", "Суши", "Красивая тарелка", "Лови фрукты", "Режь овощи", "Конвейер", "Сэндвич", "Хого",
         "Режь редис", "Тяни редиску" },
  ko = { "팝콘", "초밥 만들기", "접시 꾸미기", "과일 받기", "채소 썰기", "컨베이어 썰기", "샌드위치", "훠궈", "무 썰기",
         "무 뽑기" },
  pt = { "Pipoca", "Sushi", "Prato bonito", "Pega-frutas", "Corta legumes", "Esteira", "Sanduíche", "Panela quente",
         "Corta rabanete", "Puxa rabanete" },
  es = { "Palomitas", "Sushi", "Plato bonito", "Atrapa frutas", "Corta verduras", "Cinta cortadora", "Sándwich",
         "Olla caliente", "Corta rábanos", "Saca rábanos" },
  vi = { "Bỏng ngô", "Sushi", "Bày đĩa", "Hứng trái cây", "Thái rau", "Băng chuyền", "Bánh mì kẹp", "Lẩu",
         "Thái củ cải", "Nhổ củ cải" },
  ["in"] = { "Popcorn", "Sushi", "Tata Piring", "Tangkap Buah", "Iris Sayur", "Ban Berjalan", "Roti Lapis", "Hot Pot",
             "Iris Lobak", "Cabut Lobak" },
  th = { "ป๊อปคอร์น", "ซูชิ", "จัดจาน", "รับผลไม้", "หั่นผัก", "สายพาน", "แซนด์วิช", "หม้อไฟ", "หั่นหัวไชเท้า",
         "ถอนหัวไชเท้า" },
  ar = { "فشار", "سوشي", "طبق جميل", "التقط الفاكهة", "قطّع الخضار", "السير المتحرك", "ساندويتش", "القدر الساخن",
         "قطّع الفجل", "اسحب الفجل" },
}

return names
