-- The developers' level panel, laid over the restaurant's pause panel in debug builds: the pill that
-- opens and closes it under the pause board, and the board of rows it opens above, each row a value and
-- its down and up buttons with one more action at its end (the last opens the older food menu screen). `root` is the panel's path from the scene's
-- root; the panel takes itself out of any other build.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local function art(name) return "devtools/ui/" .. name end
local INK = { .35, .2, .12, 1 }

return function(root)
  local base = root .. "/"
  local board = base .. "Container/Board/"
  local refs = { ControlButton = base .. "Control", ControlText = base .. "Control/Text", Container = base .. "Container" }

  local function button(name, sprite, at, size)
    refs[name] = board .. name
    return W.button(name, sprite, { .5, .5 }, at, size, { components = { C.CommonUIButtonBase {} } })
  end
  local function pill(name, label, at, sprite)
    refs[name] = board .. name
    return W.image(name, art(sprite or "pill"), { .5, .5 }, at, { 220, 76 }, { type = "Sliced", touch = true,
      components = { C.CommonUIButtonBase {} },
      children = { W.text("Text", label, { .5, .5 }, { 0, 2 }, { 200, 60 }, { fontSize = 30, font = "wqy-microhei",
        alignment = "MiddleCenter" }) } })
  end
  -- A row: its value in a white pill, the down and up buttons, and the row's own action.
  local rows = {}
  local function row(y, text, down, up, action)
    refs[text] = board .. text .. "/Text"
    rows[#rows + 1] = W.image(text, art("label"), { .5, .5 }, { -270, y }, { 300, 70 }, { type = "Sliced", children = {
      W.text("Text", "", { .5, .5 }, { 0, 2 }, { 270, 56 }, { fontSize = 30, font = "wqy-microhei", color = INK, outline = 0,
        alignment = "MiddleCenter" }) } })
    rows[#rows + 1] = button(down, art("down"), { -50, y }, { 80, 80 })
    rows[#rows + 1] = button(up, art("up"), { 50, y }, { 80, 80 })
    if action then rows[#rows + 1] = pill(action[1], action[2], { 250, y }, action[3]) end
  end
  row(168, "WesText", "WesButtonDown", "WesButtonUp", { "WesAllUnlock", "西式全解锁" })
  row(84, "JapText", "JapButtonDown", "JapButtonUp", { "JapAllUnlock", "日式全解锁" })
  row(0, "MatCount", "DesMat", "AddMat", { "TestDownload", "西式一星" })
  row(-84, "CoinCount", "DesCoin", "AddCoin", { "LittlegameTest", "小游戏测试", "pill_green" })
  row(-168, "TimeScale", "DesTimeScale", "AddTimeScale", { "OlderMenuButton", "旧菜单", "pill_green" })
  refs.OlderMenu = "menu/older_menu"

  return W.group(root:match("[^/]+$"), {
    W.group("Container", {
      W.image("Board", art("board"), { .5, .5 }, { 0, 50 }, { 860, 460 }, { type = "Sliced", touch = true, children = rows }),
    }, { fill = true, active = false }),
    -- Under the pause board, and still under the open panel's board, so it closes what it opened.
    W.image("Control", art("pill"), { .5, .5 }, { 0, -250 }, { 240, 76 }, { type = "Sliced", touch = true,
      components = { C.CommonUIButtonBase {} },
      children = { W.text("Text", "关闭", { .5, .5 }, { 0, 2 }, { 220, 60 }, { fontSize = 32, font = "wqy-microhei",
        alignment = "MiddleCenter" }) } }),
  }, { fill = true, components = { C.UpLevelTest(refs) } })
end
