-- The textures the inn's room dressing lays for each floor and wallpaper choice, one to five, as the
-- dressing's fields name them: the floor and the carpet on it, and each wallpaper's plaster (A), wainscot
-- (B), frieze (C) and window paper. An interior scene's dressing takes these fields as they are.
local folder = "餐厅装饰/日式/"
local function five(path)
  local t = {}
  for i = 1, 5 do t[i] = folder .. path(i) end
  return t
end
return {
  FloorTexture2D = five(function(i) return "地板/地板" .. i end),
  FloorCarpetTexture2D = five(function(i) return "地板/地毯" .. i end),
  WallATexture2D = five(function(i) return "墙纸/墙纸" .. i .. "_A" end),
  WallBTexture2D = five(function(i) return "墙纸/墙纸" .. i .. "_B" end),
  WallCTexture2D = five(function(i) return "墙纸/墙纸" .. i .. "_C" end),
  WallWindowTexture2D = five(function(i) return "墙纸/墙纸" .. i .. "_窗" end),
}
