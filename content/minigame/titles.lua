-- The title shown when a game opens: the game's picture over a ribbon with its name in the player's words.
local T = require "kit.template"
local W = require "frontend.widgets"
local D = require "minigame.displays"
local names = require "minigame.names"
local C = T.C


return function(index)
  local words = {}
  for i, lang in ipairs(names.languages) do
    words[i] = W.text(lang, names.games[lang][index], { .5, .5 }, { 0, -70 }, { 760, 110 },
                      { fontSize = 72, outline = 5, active = false })
  end
  return T.template(D.on_layer(T.object { names.members[index], W.rect({ .5, .5 }, { 0, 0 }, { 800, 400 }),
    W.image("Ribbon", D.ui .. "banner", { .5, .5 }, { 0, -70 }, { 820, 170 }, { type = "Sliced" }),
    -- The game's own picture, as its card on the select screen shows it.
    W.image("Badge", "frontend/select/game_" .. names.members[index], { .5, .5 }, { 0, 120 }, { 250, 250 },
            { components = { C.IdleMotion { bob = { 0, 12, 0 }, sway = { 0, 0, 6 }, period = 1.4 } } }),
    W.group("Words", words, { components = { C.LanguageChildren {} } }),
  }, D.OVERLAY_LAYER))
end
