-- The mini-games' words in the game's thirteen languages: the ten games' titles (in LittleGameType
-- order) and the chef's ten rank titles. The title show, the versus show and the rank strip draw them.
local names = {}

names.languages = { "ar", "zh", "zht", "ja", "en", "fr", "ru", "ko", "pt", "es", "vi", "in", "th" }

-- The members of LittleGameType 0 to 9, which name each game's title template.
names.members = { "爆米花", "日式料理", "食物摆盘", "接水果", "切蔬菜", "传送带切东西", "做三明治", "火锅", "切萝卜", "拔萝卜大赛" }

names.games = {
  en = { "Popcorn Pop", "Sushi Star", "Snack Hunt", "Fruit Rain", "Veggie Slice", "Fruit Factory", "Sandwich Stack",
         "Hotpot Hunt", "Quick Knife", "Radish Pull" },
  zh = { "爆爆玉米粒", "日料小达人", "点心在哪里", "果从天降", "疯狂切蔬菜", "果蔬工厂", "三明治大比拼", "牛肉在哪里",
         "快刀小厨神", "拔萝卜大作战" },
  zht = { "爆爆玉米粒", "日料小達人", "點心在哪裡", "果從天降", "瘋狂切蔬菜", "果蔬工廠", "三明治大比拼", "牛肉在哪裡",
          "快刀小廚神", "拔蘿蔔大作戰" },
  ja = { "ポップコーン", "おすし名人", "おやつさがし", "フルーツキャッチ", "やさいカット", "フルーツ工場", "サンドイッチ",
         "なべさがし", "はやぎりシェフ", "だいこんぬき" },
  fr = { "Pop-corn", "Chef sushi", "Chasse au goûter", "Pluie de fruits", "Coupe-légumes", "Usine à fruits",
         "Super sandwich", "Fondue chinoise", "Couteau rapide", "Arrache-radis" },
  ru = { "Попкорн", "Суши-шеф", "Где закуска?", "Фруктовый дождь", "Режем овощи", "Фруктовый завод", "Сэндвич",
         "Где говядина?", "Быстрый нож", "Тянем редиску" },
  ko = { "팝콘 팡팡", "초밥 요리사", "간식 찾기", "과일 받기", "채소 썰기", "과일 공장", "샌드위치 대결", "훠궈 찾기",
         "빠른 칼솜씨", "무 뽑기" },
  pt = { "Pipoca", "Chef de sushi", "Caça ao lanche", "Chuva de frutas", "Corta legumes", "Fábrica de frutas",
         "Sanduíche", "Caça ao cozido", "Faca rápida", "Puxa rabanete" },
  es = { "Palomitas", "Chef de sushi", "Busca la merienda", "Lluvia de frutas", "Corta verduras", "Fábrica de frutas",
         "Sándwich", "Busca la carne", "Cuchillo veloz", "Arranca rábanos" },
  vi = { "Bắp rang", "Đầu bếp sushi", "Tìm món ăn vặt", "Hứng trái cây", "Thái rau củ", "Xưởng trái cây", "Bánh mì kẹp",
         "Tìm lẩu", "Dao nhanh", "Nhổ củ cải" },
  ["in"] = { "Berondong", "Koki sushi", "Cari camilan", "Hujan buah", "Potong sayur", "Pabrik buah", "Roti lapis",
             "Cari daging", "Pisau cepat", "Cabut lobak" },
  th = { "ป๊อปคอร์น", "เชฟซูชิ", "หาขนม", "รับผลไม้", "หั่นผัก", "โรงงานผลไม้", "แซนด์วิช", "หาเนื้อ", "มีดไว", "ถอนหัวไชเท้า" },
  ar = { "فشار", "طاهي السوشي", "ابحث عن الوجبة", "مطر الفواكه", "قطع الخضار", "مصنع الفواكه", "الساندويتش", "ابحث عن اللحم",
         "السكين السريع", "اقتلع الفجل" },
}

names.ranks = {
  zh = { "小白厨师", "见习厨师", "初级厨师", "中级厨师", "高级厨师", "特级厨师", "名厨", "御厨", "厨王", "厨神" },
  zht = { "小白廚師", "見習廚師", "初級廚師", "中級廚師", "高級廚師", "特級廚師", "名廚", "御廚", "廚王", "廚神" },
  en = { "Novice chef", "Apprentice chef", "Junior chef", "Intermediate chef", "Senior chef", "Top chef", "Famous chef",
         "Royal chef", "Chef king", "Master chef" },
  ja = { "みならいシェフ", "見習いシェフ", "初級シェフ", "中級シェフ", "上級シェフ", "特級シェフ", "名シェフ", "宮廷シェフ",
         "シェフ王", "シェフの神" },
  fr = { "Chef débutant", "Chef apprenti", "Chef junior", "Chef confirmé", "Chef senior", "Grand chef", "Chef célèbre",
         "Chef royal", "Roi des chefs", "Maître chef" },
  ru = { "Новичок", "Ученик", "Младший повар", "Повар", "Старший повар", "Шеф-повар", "Знаменитый повар", "Королевский повар",
         "Король поваров", "Мастер-повар" },
  ko = { "초보 요리사", "견습 요리사", "초급 요리사", "중급 요리사", "고급 요리사", "특급 요리사", "명 요리사", "궁중 요리사",
         "요리왕", "요리의 신" },
  pt = { "Chef novato", "Chef aprendiz", "Chef júnior", "Chef pleno", "Chef sênior", "Chef top", "Chef famoso",
         "Chef real", "Rei dos chefs", "Mestre chef" },
  es = { "Chef novato", "Chef aprendiz", "Chef junior", "Chef intermedio", "Chef experto", "Gran chef", "Chef famoso",
         "Chef real", "Rey de los chefs", "Maestro chef" },
  vi = { "Đầu bếp mới", "Đầu bếp tập sự", "Đầu bếp sơ cấp", "Đầu bếp trung cấp", "Đầu bếp cao cấp", "Đầu bếp đặc biệt",
         "Đầu bếp nổi tiếng", "Ngự trù", "Vua đầu bếp", "Thần đầu bếp" },
  ["in"] = { "Koki pemula", "Koki magang", "Koki muda", "Koki madya", "Koki senior", "Koki utama", "Koki terkenal",
             "Koki istana", "Raja koki", "Koki master" },
  th = { "เชฟมือใหม่", "เชฟฝึกหัด", "เชฟขั้นต้น", "เชฟขั้นกลาง", "เชฟอาวุโส", "เชฟชั้นยอด", "เชฟชื่อดัง", "เชฟหลวง",
         "ราชาเชฟ", "เทพเชฟ" },
  ar = { "طاهٍ مبتدئ", "طاهٍ متدرب", "طاهٍ ناشئ", "طاهٍ متوسط", "طاهٍ متقدم", "طاهٍ ممتاز", "طاهٍ مشهور", "طاهي القصر",
         "ملك الطهاة", "سيد الطهاة" },
}

return names
