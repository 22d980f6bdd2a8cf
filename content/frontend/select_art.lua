-- Flat art of the mini-games' ways in: each game's card picture (a clay tile with the game's food drawn
-- on it), the three modes' pictures, the card's frames and its "not in this game yet" sign, and the
-- games' titles written in each language. Drawings are in a unit box centred on 0 (about -1 to 1).
local ui = require "kit.ui"
local svg = ui.svg
local names = require "littlegame.names"

local art = {}
local m = ui.margin
local function hex(c) return c == "none" and "none" or svg.hex(c) end

local function shadowed(id, defs, body)
  return defs .. svg.shadow_filter(id .. "-shadow", 3, 5, 0.42), string.format('<g filter="url(#%s-shadow)">%s</g>', id, body)
end
local function sprite(name, w, h, defs, body)
  return { name = name, size = { w, h }, svg = svg.document(w, h, defs, body) }
end
local function fmt(...) return string.format(...) end
local function circle(x, y, r, fill, extra) return fmt('<circle cx="%g" cy="%g" r="%g" fill="%s"%s/>', x, y, r, hex(fill), extra or "") end
local function ellipse(x, y, rx, ry, fill, extra)
  return fmt('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"%s/>', x, y, rx, ry, hex(fill), extra or "")
end
local function rect(x, y, w, h, r, fill, extra)
  return fmt('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s/>', x, y, w, h, r, hex(fill), extra or "")
end
local function path(d, fill, extra) return fmt('<path d="%s" fill="%s"%s/>', d, hex(fill), extra or "") end
local function line(d, colour, width)
  return fmt('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>', d,
    hex(colour), width)
end
-- Every drawing gets an ink outline by drawing it fattened first.
local function outlined(draw)
  return fmt('<g stroke="%s" stroke-width=".09" stroke-linejoin="round">%s</g>', hex("white"), draw) .. draw
end

local radish = function(x, y, s)
  return fmt('<g transform="translate(%g %g) scale(%g)">', x, y, s)
    .. path("M -.18 -.55 C -.35 -.95 -.1 -1.05 0 -.7 C .1 -1.05 .35 -.95 .18 -.55 Z", "green")
    .. path("M -.42 -.3 C -.42 -.62 .42 -.62 .42 -.3 C .42 .1 .1 .55 0 .75 C -.1 .55 -.42 .1 -.42 -.3 Z", "white")
    .. path("M -.42 -.3 C -.42 -.62 .42 -.62 .42 -.3 C .3 -.2 -.3 -.2 -.42 -.3 Z", 0xcfe8a0)
    .. "</g>"
end

-- The food of each game, by LittleGameType.
art.games = {
  function() -- popcorn: a striped box brimming over
    return path("M -.55 -.05 L .55 -.05 L .42 .78 L -.42 .78 Z", "white")
      .. path("M -.3 -.05 L -.2 .78 L -.07 .78 L -.12 -.05 Z M .12 -.05 L .07 .78 L .2 .78 L .3 -.05 Z", "red")
      .. circle(-.38, -.12, .2, 0xfff6d8) .. circle(-.1, -.28, .24, 0xfff6d8) .. circle(.22, -.2, .22, 0xfff6d8)
      .. circle(.42, -.06, .17, 0xfff6d8) .. circle(.05, -.52, .18, 0xfff6d8) .. circle(-.25, -.46, .15, "yellow")
  end,
  function() -- Japanese chopping: a roll of sushi and two pieces
    return rect(-.85, .25, 1.7, .38, .14, "wood") .. circle(-.35, .02, .36, 0x2f5a3a) .. circle(-.35, .02, .27, "white")
      .. circle(-.35, .02, .13, 0xf08c6a) .. ellipse(.38, .06, .36, .2, "white") .. path("M .02 .0 Q .38 -.42 .74 .0 Q .38 .1 .02 .0 Z", 0xff8a65)
  end,
  function() -- plating: a dish set out prettily
    return ellipse(0, .25, .88, .42, "white") .. ellipse(0, .25, .68, .3, 0xe6f4f8) .. ellipse(-.22, .12, .3, .17, 0xb86f3c)
      .. circle(.3, .08, .14, "red") .. circle(.48, .22, .12, "green") .. circle(.12, .32, .1, "yellow")
  end,
  function() -- catch fruit: a basket and fruit falling in
    return path("M -.7 .1 L .7 .1 L .52 .75 L -.52 .75 Z", "wood") .. line("M -.6 .35 L .6 .35 M -.55 .55 L .55 .55", "darkWood", .07)
      .. circle(-.25, -.35, .24, "red") .. path("M -.25 -.6 L -.2 -.75", "none", fmt(' stroke="%s" stroke-width=".07"', hex("darkWood")))
      .. path("M .1 -.75 Q .6 -.65 .55 -.15 Q .35 -.45 .1 -.55 Z", "yellow") .. circle(.45, -.75, .1, "green")
  end,
  function() -- swipe cut: a cucumber cut by a swipe
    return path("M -.8 .5 C -.95 .2 .55 -.6 .75 -.35 C .95 -.05 -.6 .8 -.8 .5 Z", "green")
      .. ellipse(.2, .45, .22, .14, 0xcfe8a0) .. ellipse(.6, .28, .18, .11, 0xcfe8a0)
      .. line("M -.7 -.55 L .75 .1", "white", .12)
  end,
  function() -- conveyor cut: a belt carrying a carrot to a knife
    return rect(-.9, .35, 1.8, .3, .15, 0x6b7c8c) .. circle(-.72, .5, .1, "white") .. circle(.72, .5, .1, "white")
      .. path("M -.7 .2 C -.6 .0 .1 -.05 .35 .12 C .1 .32 -.6 .35 -.7 .2 Z", 0xff8a3d) .. path("M -.78 .2 L -.95 .05 L -.9 .32 Z", "green")
      .. path("M .45 -.8 L .7 -.8 L .65 .05 L .45 .05 Z", 0xdfe6ee) .. rect(.42, -.95, .3, .2, .06, "darkWood")
  end,
  function() -- sandwich: bread, lettuce, tomato, cheese
    return path("M -.8 .45 L .8 .45 L .0 -.55 Z", 0xf2c27b) .. path("M -.72 .32 L .72 .32 L .65 .42 L -.65 .42 Z", "green")
      .. path("M -.55 .18 L .55 .18 L .48 .28 L -.48 .28 Z", "red") .. path("M -.42 .02 L .42 .02 L .38 .12 L -.38 .12 Z", "yellow")
      .. path("M -.8 .45 L .8 .45 L .72 .62 L -.72 .62 Z", 0xd9a15e)
  end,
  function() -- hotpot: a pot of red broth with bacon and a bone bobbing
    return ellipse(0, .2, .85, .5, 0x5b4a52) .. ellipse(0, .08, .72, .34, 0xe8553c) .. ellipse(0, .08, .72, .34, "white", ' fill-opacity=".12"')
      .. path("M -.42 .02 C -.3 -.18 -.05 -.12 0 .04 C -.12 .2 -.35 .2 -.42 .02 Z", 0xffb0a0)
      .. path("M -.38 .03 C -.28 -.1 -.1 -.06 -.05 .04", "none", fmt(' stroke="%s" stroke-width=".05"', hex("white")))
      .. rect(.1, -.02, .42, .1, .05, "white") .. circle(.1, .03, .08, "white") .. circle(.52, .03, .08, "white")
      .. circle(-.55, -.32, .07, "white", ' fill-opacity=".8"') .. circle(.55, -.42, .05, "white", ' fill-opacity=".8"')
      .. rect(-1.0, .05, .2, .1, .05, 0x5b4a52) .. rect(.8, .05, .2, .1, .05, 0x5b4a52)
  end,
  function() -- knife row: a radish cut into rounds
    return radish(-.25, 0, .9) .. ellipse(.45, .45, .2, .12, "white") .. ellipse(.62, .2, .2, .12, "white")
      .. path("M .3 -.85 L .55 -.85 L .5 -.1 L .3 -.1 Z", 0xdfe6ee)
  end,
  function() -- pull radishes: a radish coming out of the soil
    return ellipse(0, .62, .85, .25, 0x8a5a3c) .. radish(0, -.05, 1) .. line("M -.7 -.3 L -.55 -.15 M .7 -.3 L .55 -.15", "white", .08)
  end,
}

art.game_colours = { "red", "teal", "blue", "yellow", "green", "pink", "coral", "red", "blue", "green" }

--- A game's card picture: a clay tile of the game's colour with its food on it.
function art.game_icon(t)
  local size = t.size or 200
  local full = size + 2 * m
  local colour = art.game_colours[t.game + 1]
  local defs, body = svg.clay_box(t.name, m, m, size, size, size * .2, colour, { rim = 8, lip = 8 })
  body = body .. fmt('<g transform="translate(%g %g) scale(%g)">%s</g>', full / 2, full / 2, size * .36, outlined(art.games[t.game + 1]()))
  defs, body = shadowed(t.name, defs, body)
  return sprite(t.name, full, full, defs, body)
end

--- A mode's picture: against the cook (two chefs' hats and a cup), against the clock (an alarm clock),
--- two players (two chefs side by side).
art.modes = {
  challenge = function()
    return path("M -.35 -.6 L .35 -.6 L .3 -.05 Q 0 .2 -.3 -.05 Z", "yellow") .. rect(-.08, .05, .16, .3, .04, "yellow")
      .. rect(-.3, .35, .6, .16, .06, "darkWood") .. line("M -.35 -.5 Q -.62 -.45 -.5 -.2 Q -.42 -.12 -.3 -.15 M .35 -.5 Q .62 -.45 .5 -.2 Q .42 -.12 .3 -.15", "yellow", .09)
      .. path("M 0 -.48 L .05 -.36 L .17 -.35 L .08 -.27 L .11 -.15 L 0 -.22 L -.11 -.15 L -.08 -.27 L -.17 -.35 L -.05 -.36 Z", "white")
  end,
  arcade = function()
    return circle(0, .08, .58, "white") .. circle(0, .08, .46, 0xfff0d2) .. line("M 0 .08 L 0 -.22 M 0 .08 L .22 .18", "ink", .1)
      .. circle(-.42, -.45, .18, "red") .. circle(.42, -.45, .18, "red") .. line("M -.35 .6 L -.45 .75 M .35 .6 L .45 .75", "white", .1)
  end,
  two = function()
    local function chef(x, colour)
      return circle(x, -.1, .28, 0xffd7b5) .. path(fmt("M %g -.3 C %g -.7 %g -.7 %g -.3 Z", x - .3, x - .35, x + .35, x + .3), "white")
        .. circle(x - .09, -.1, .04, "ink") .. circle(x + .09, -.1, .04, "ink") .. path(fmt("M %g .0 Q %g .1 %g .0", x - .1, x, x + .1), "none", fmt(' stroke="%s" stroke-width=".04"', hex("ink")))
        .. path(fmt("M %g .55 C %g .15 %g .15 %g .55 Z", x - .32, x - .3, x + .3, x + .32), colour)
    end
    return chef(-.38, "red") .. chef(.38, "blue")
  end,
}

--- A mode's panel picture: a clay board of the mode's colour with its drawing.
function art.mode_picture(t)
  local size = t.size or 220
  local full = size + 2 * m
  local defs, body = svg.clay_box(t.name, m, m, size, size, size * .18, t.color, { rim = 8, lip = 8 })
  body = body .. fmt('<g transform="translate(%g %g) scale(%g)">%s</g>', full / 2, full / 2, size * .4, outlined(art.modes[t.mode]()))
  defs, body = shadowed(t.name, defs, body)
  return sprite(t.name, full, full, defs, body)
end

--- The card's sign that its game is not in this game yet: a builder's cone on a grey badge.
function art.soon(t)
  local size = t.size or 96
  local full = size + 2 * m
  local defs, body = svg.clay_disc(t.name, full / 2, full / 2, size / 2, 0x9aa3ad, { rim = 5, lip = 4 })
  local cone = path("M -.12 -.62 L .12 -.62 L .5 .45 L -.5 .45 Z", 0xff8a3d) .. path("M -.22 -.3 L .22 -.3 L .3 -.08 L -.3 -.08 Z", "white")
    .. path("M -.36 .06 L .36 .06 L .44 .28 L -.44 .28 Z", "white") .. rect(-.68, .45, 1.36, .16, .06, 0xff8a3d)
  body = body .. fmt('<g transform="translate(%g %g) scale(%g)">%s</g>', full / 2, full / 2 + 2, size * .4, outlined(cone))
  defs, body = shadowed(t.name, defs, body)
  return sprite(t.name, full, full, defs, body)
end

--- A card's plain shape (tinted where it is used: the side cards' dimming).
function art.card_shape(t)
  local size = t.size or 200
  local full = size + 2 * m
  return sprite(t.name, full, full, "", rect(m, m, size, size, size * .2, "white"))
end

--- A ring of light round the card in the middle.
function art.select_frame(t)
  local size = t.size or 232
  local full = size + 2 * m
  local body = rect(m + 4, m + 4, size - 8, size - 8, size * .22, "none", fmt(' stroke="%s" stroke-width="10"', hex("yellow")))
    .. rect(m + 11, m + 11, size - 22, size - 22, size * .2, "none", fmt(' stroke="%s" stroke-width="4" stroke-opacity=".9"', hex("white")))
  return sprite(t.name, full, full, "", body)
end

--- A game's title in one language, white with a rim, on nothing (the title ribbon sits behind it).
function art.title(t)
  local h = 100
  local em = 52
  -- Each character's width by its script, in ems: wide for Chinese, Japanese and Korean, wider for
  -- joined Arabic, narrow for Thai (whose marks stack), middling for the rest.
  local width = 0
  for _, code in utf8.codes(t.word) do
    if code >= 0x2e80 then width = width + 1.0
    elseif code >= 0x0e00 and code < 0x0e80 then width = width + .45
    elseif code >= 0x0600 and code < 0x0700 then width = width + .8
    else width = width + .58 end
  end
  local w = math.max(180, width * em + 80)
  local family = "Quicksand, WenQuanYi Micro Hei, Comfortaa, Lemonada, Loma"
  local common = fmt('x="%g" y="%g" font-family="%s" font-weight="bold" font-size="%g" text-anchor="middle"', w / 2, h * .62, family, em)
  local body = fmt('<text %s fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round">%s</text>', common, hex("white"),
    hex(svg.darken("coral", .45)), h * .14, t.word)
    .. fmt('<text %s fill="%s">%s</text>', common, hex("white"), t.word)
  return sprite(t.name, w, h, "", body)
end

--- The ten titles of one language, named by each game's member name.
function art.titles(language)
  local list = {}
  for i, word in ipairs(names.words[language]) do list[i] = art.title { name = names.members[i], word = word } end
  return ui.atlas { density = 1.5, list }
end

return art
