-- The corner button of the restaurant scenes with its pause panel: the button at the top right, and over
-- a darkened screen the panel with its leave (home or return) and resume buttons.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local theme = function(name) return "ui/theme/" .. name end

-- `path` is the control's path from its scene root ("CommonUI/Pause").
return function(path)
  local base = path .. "/"
  return T.object { path:match("[^/]+$"), W.rect({ 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }),
    C.RestaurantPauseControl {
      BackButton = base .. "Corner", BackButtonImage = base .. "Corner", PanelObj = base .. "Panel",
      PanelBackButton = base .. "Panel/Board/Leave", PanelBackButtonImage = base .. "Panel/Board/Leave",
      PanelPlayButton = base .. "Panel/Board/Resume",
      HomeSprite = theme("button_home"), ReturnSprite = "frontend/ui/button_back", PauseSprite = theme("button_pause"),
    },
    W.image("Corner", theme("button_pause"), { 1, 1 }, { -70, -62 }, { 100, 100 },
            { touch = true, components = { C.CommonUIButtonBase {} } }),
    -- The panel sorts over every other layer of the scene (the guests' bubbles, the coin bar, a lesson's
    -- mask), so while the game stands still nothing else shows through it or takes a touch.
    W.full("Panel", nil, { active = false, color = { .1, .05, .08, .55 }, touch = true,
      components = { C.Canvas { overrideSorting = true, sortingOrder = 70 } }, children = {
      W.image("Board", theme("panel"), { .5, .5 }, { 0, 0 }, { 520, 300 }, { type = "Sliced", children = {
        W.image("Leave", theme("button_home"), { .5, .5 }, { -110, 0 }, { 130, 130 },
                { touch = true, components = { C.CommonUIButtonBase {} } }),
        W.image("Resume", theme("button_play"), { .5, .5 }, { 110, 0 }, { 150, 150 },
                { touch = true, components = { C.CommonUIButtonBase {} } }),
      } }),
    } }),
  }
end
