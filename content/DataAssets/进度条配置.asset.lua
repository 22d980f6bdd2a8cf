-- The progress-bar settings of every step id the kitchen can ask for.
--
-- Preparation steps (cut type) size their own blocks from their action count, so their rows only give the
-- colour order: red, then yellow, then green at the end. Heat steps run by time: yellow while raw, green
-- when cooked, red when burnt. Their ids carry the cooker's grade (A quickest) and S or F, a slow or a
-- fast batch; pot ids a variant digit, drink ids a cup size.
local T = require "kit.template"
local rows = {}
local function row(id, colorType, time, weights, barType)
  rows[#rows + 1] = { ID = id, ColorType = colorType, BarType = barType or "普通",
                      ColorWeights = weights, Time = time, OptimumDuration = time }
end

local prep = { 0, .5, .25, .25 }
for _, id in ipairs { "C01", "C02", "C03", "C04", "C05", "C06", "C07", "C08", "C09", "C11", "C12", "C14", "C15", "C16", "C17" } do
  row(id, "红黄绿", 10, prep)
end
-- Melting chocolate runs on the dial by itself: yellow while it melts, green once smooth, red as it burns.
row("C10", "黄绿红", 12, { 0, .55, .3, .15 })
-- The grater's bar stays hidden until the first stroke; its three variants differ in length only.
for v = 1, 3 do row("C13" .. v, "红黄绿", 8 + v, prep) end

local grades = { A = 8, B = 10, C = 12, D = 14 }
local batch = { S = 2, F = -1 }
local heat = { 0, .55, .3, .15 }
for letter, time in pairs(grades) do
  for suffix, extra in pairs(batch) do
    row("YZ" .. letter .. suffix, "黄绿红", time + extra, heat)
    row("KX" .. letter .. suffix, "黄绿红", time + extra + 2, heat)
    -- Iron-plate food is turned over: the second pointer cooks the other side.
    row("TB" .. letter .. suffix, "黄绿红", time + extra, heat, "上下游标")
    -- Food that is tossed in the pan rather than turned has one needle.
    row("JB" .. letter .. suffix, "黄绿红", time + extra, heat)
  end
  for variant = 1, 2 do
    row("GZ" .. letter .. variant, "黄绿红", time + variant, heat)
    row("JX" .. letter .. variant, "黄绿红", time + variant - 1, heat)
  end
end
for cup = 1, 4 do row("YL" .. cup, "黄绿红", 4 + cup, { 0, .6, .25, .15 }) end

-- Written in a fixed order, so the same content bakes the same bytes.
table.sort(rows, function(a, b) return a.ID < b.ID end)
return T.data("Pantrovia.Cook.CookProgressBarData", { ProgressBarDataList = rows })
