-- The corner button of the restaurant scenes with its pause panel: the button at the top right, and over
-- a darkened screen the panel with its leave (home or return) and resume buttons.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local theme = function(name) return "ui/theme/" .. name end

local M = {}

-- The corner button and the control, at `path` from the scene's root ("CommonUI/Pause"); `panel` is the
-- path of the panel's own canvas (see M.panel).
function M.corner(path, panel)
  local base, board = path .. "/", panel .. "/Panel/Board/"
  return T.object { path:match("[^/]+$"), W.rect({ 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }),
    C.RestaurantPauseControl {
      BackButton = base .. "Corner", BackButtonImage = base .. "Corner", PanelObj = panel .. "/Panel",
      PanelBackButton = board .. "Leave", PanelBackButtonImage = board .. "Leave", PanelPlayButton = board .. "Resume",
      HomeSprite = theme("button_home"), ReturnSprite = "frontend/common/button_back", PauseSprite = theme("button_pause"),
    },
    -- A canvas of its own, which the control lifts over the restaurant shell's panels during the service.
    W.image("Corner", theme("button_pause"), W.corner.anchor, W.corner.at, { W.corner.size, W.corner.size },
            { touch = true, components = { C.Canvas { overrideSorting = true, sortingOrder = 20 }, C.CommonUIButtonBase {} } }),
  }
end

-- The panel, on a canvas of its own drawn over the screen after every camera and over every other layer
-- of the scene (the guests' bubbles, the coin bar, a lesson's mask, the kitchen's order board and the
-- panels that hold its touches while a slip lands), so while the game stands still nothing else shows
-- through it or takes a touch. Not inside another canvas: `name` is its object's name. With `developer`
-- the panel also carries the developers' level panel, which only a debug build shows.
function M.panel(name, developer)
  return T.object { name, C.RectTransform {}, C.Canvas { sortingOrder = 70 },
    W.full("Panel", nil, { active = false, color = { .1, .05, .08, .55 }, touch = true, children = {
      W.image("Board", theme("panel"), { .5, .5 }, { 0, 0 }, { 520, 300 }, { type = "Sliced", children = {
        W.image("Leave", theme("button_home"), { .5, .5 }, { -110, 0 }, { 130, 130 },
                { touch = true, components = { C.CommonUIButtonBase {} } }),
        W.image("Resume", theme("button_play"), { .5, .5 }, { 110, 0 }, { 150, 150 },
                { touch = true, components = { C.CommonUIButtonBase {} } }),
      } }),
      developer and require("devtools.level_panel")(name .. "/Panel/Developer") or {},
    } }),
  }
end

return M
