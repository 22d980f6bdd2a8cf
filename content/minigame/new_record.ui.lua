-- The arcade result's lettering of a new record, in every language the game speaks: one picture per
-- language code, drawn like the carousel's game titles.
local ui = require "kit.ui"
local art = require "frontend.select_art"
local names = require "littlegame.names"

local words = {
  ar = "رقم قياسي جديد", zh = "新纪录！", zht = "新紀錄！", ja = "しんきろく！", en = "New record!",
  fr = "Nouveau record !", ru = "Новый рекорд!", ko = "신기록!", pt = "Novo recorde!", es = "¡Nuevo récord!",
  vi = "Kỷ lục mới!", ["in"] = "Rekor baru!", th = "สถิติใหม่!",
}

local list = {}
for i, lang in ipairs(names.languages) do list[i] = art.title { name = lang, word = words[lang] } end
return ui.atlas { density = 1.5, list }
