-- The mini-games' own flat art, in the front end's recipe: more symbols for its round buttons, the crown
-- of the two-player result, the ten rank medals and the number pictures of the rank strip.
local ui = require "kit.ui"
local art = require "frontend.art"
local svg = ui.svg

local mg = {}

local function path(d, fill) return string.format('<path d="%s" fill="%s"/>', d, fill) end
local function stroke(d, fill, width)
  return string.format('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>',
    d, fill, width)
end

-- The finish flag: a pole with a chequered flag.
function art.symbols.flag(fill)
  local checks = ""
  for r = 0, 2 do
    for c = 0, 3 do
      if (r + c) % 2 == 0 then
        checks = checks .. string.format('<rect x="%g" y="%g" width=".28" height=".26" fill="%s" fill-opacity=".45"/>',
          -.38 + c * .28, -.62 + r * .26, svg.hex("ink"))
      end
    end
  end
  return stroke("M -.55 -.7 L -.55 .75", fill, .16) .. path("M -.42 -.66 L .78 -.66 L .78 .14 L -.42 .14 Z", fill) .. checks
end
-- Two arrows round in a ring: play again.
function art.symbols.again(fill)
  return stroke("M .55 -.1 A .55 .55 0 1 1 .2 -.5", fill, .24) .. path("M .05 -.85 L .5 -.5 L .02 -.2 Z", fill)
end
-- An arrow on to the next game.
function art.symbols.next(fill) return stroke("M -.55 0 L .45 0 M .05 -.45 L .5 0 L .05 .45", fill, .28) end
-- A question mark, for the opponent not found yet.
function art.symbols.ask(fill)
  return stroke("M -.3 -.35 C -.3 -.75 .35 -.75 .35 -.35 C .35 -.05 0 -.05 0 .25", fill, .22)
    .. string.format('<circle cx="0" cy=".58" r=".13" fill="%s"/>', fill)
end
-- A radish, the pull-radishes badge.
function art.symbols.radish(fill)
  return path("M 0 .8 C -.5 .3 -.55 -.15 -.3 -.3 C -.1 -.42 .1 -.42 .3 -.3 C .55 -.15 .5 .3 0 .8 Z", fill)
    .. path("M -.05 -.35 C -.4 -.6 -.35 -.85 -.2 -.85 C -.05 -.7 0 -.55 -.05 -.35 Z M .05 -.35 C .4 -.6 .35 -.85 .2 -.85 C .05 -.7 0 -.55 .05 -.35 Z",
      svg.hex("green"))
end

--- The parts the loading screen's opponent search and match look share with the games: the race bar's
-- block, the rank ribbon, the head's ring and the question mark, drawn alike on both pages.
function mg.match_parts()
  return {
    ui.pill { name = "block", color = 0xe9d9bd, height = 40, gloss = false, light = 0.1, dark = 0.08 },
    ui.pill { name = "banner", color = "yellow", height = 150 },
    ui.ring { name = "head_ring", color = "white", size = 120, width = 10 },
    art.symbol_button { name = "ask", color = "blue", symbol = "ask", size = 120 },
  }
end

--- A crown with three points and jewels: mg.crown { name =, size = }.
function mg.crown(t)
  local s = t.size or 120
  local m = ui.margin
  local w, h = s + 2 * m, s * .8 + 2 * m
  local d = string.format("M %g %g L %g %g L %g %g L %g %g L %g %g L %g %g L %g %g Z",
    m, m + s * .7, m + s * .06, m + s * .12, m + s * .3, m + s * .42, m + s * .5, m, m + s * .7, m + s * .42,
    m + s * .94, m + s * .12, m + s, m + s * .7)
  local body = string.format('<path d="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>', d,
    svg.hex("yellow"), svg.hex("white"))
  for i, x in ipairs { .25, .5, .75 } do
    body = body .. string.format('<circle cx="%g" cy="%g" r="%g" fill="%s"/>', m + s * x, m + s * .55, s * .06,
      svg.hex(({ "red", "teal", "pink" })[i]))
  end
  return { name = t.name, size = { w, h }, svg = svg.document(w, h, "", body) }
end

-- The ten ranks' colours, from the first (green) to the top (gold and red).
mg.rankColors = { "green", "teal", "blue", 0x7d6bdc, "pink", "coral", "red", 0xe08a2a, "yellow", 0xffd86a }

--- The ten rank medals: a clay disc a rank, each in its colour with a star.
function mg.rank_medals(prefix)
  local out = {}
  for i, c in ipairs(mg.rankColors) do out[i] = ui.round_button { name = prefix .. i, color = c, icon = "star", size = 96 } end
  return out
end

--- Pictures of numbers in the rounded face (1 to n), for counters drawn over art.
function mg.numbers(prefix, n, h)
  local out = {}
  for d = 1, n do
    local w = h * (d >= 10 and 1.1 or .64)
    local body = string.format(
      '<text x="%g" y="%g" font-family="Quicksand" font-weight="bold" font-size="%g" text-anchor="middle" fill="%s" stroke="%s" stroke-width="%g" paint-order="stroke">%d</text>',
      w / 2, h * .8, h * .9, svg.hex("white"), svg.hex("ink"), h * .08, d)
    out[#out + 1] = { name = prefix .. d, size = { w, h }, svg = svg.document(w, h, "", body) }
  end
  return out
end

return mg
