-- The mini-games' words in the game's thirteen languages: the ten games' titles (in LittleGameType
-- order, the select screen's) and the chef's ten rank titles, which the versus show draws.
local names = {}

-- The games' own words (members, languages and titles) are the select screen's.
local shared = require "littlegame.names"
names.languages = shared.languages
names.members = shared.members
names.games = shared.words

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
