-- The mini-games' chef's tools and their state machines: the catch-fruit basket bobs while the chef runs,
-- leans the way it turns and shakes when a stone hits; the conveyor's knife waits raised, chops, bounces
-- back off a hard thing and trembles in a daze. Each moves its "Model" child.
local T = require "kit.template"
local clip = require("minigame.拔萝卜.anim").clip

local tools = {}

function tools.basketClips()
  return {
    idle = clip("basket_idle", "Model", 1, true, { { "position.y", { { 0, 0 }, { 1, 0 } } } }),
    run = clip("basket_run", "Model", .28, true, { { "position.y", { { 0, 0 }, { .14, .05 }, { .28, 0 } } } }),
    run_left = clip("basket_run_left", "Model", .28, true, {
      { "position.y", { { 0, 0 }, { .14, .05 }, { .28, 0 } } }, { "rotation.z", { { 0, 12 }, { .28, 12 } } } }),
    run_right = clip("basket_run_right", "Model", .28, true, {
      { "position.y", { { 0, 0 }, { .14, .05 }, { .28, 0 } } }, { "rotation.z", { { 0, -12 }, { .28, -12 } } } }),
    hit = clip("basket_hit", "Model", 1, false, {
      { "rotation.z", { { 0, 0 }, { .1, 18 }, { .25, -15 }, { .4, 10 }, { .6, -6 }, { .8, 3 }, { 1, 0 } } },
      { "position.y", { { 0, 0 }, { .1, -.06 }, { .4, 0 } } } }),
  }
end

local DIR = "minigame/chef/"

function tools.basketController()
  local function c(name) return DIR .. "basket_" .. name end
  return T.controller { name = "basket", default = "Idle",
    parameters = { { "Run", "Bool", 0 }, { "Direction", "Float", .5 }, { "接水果晕", "Trigger" } },
    states = { { "Idle", c "idle" }, { "Hit", c "hit" },
      { "Run", blendParameter = "Direction", blend = { { clip = c "run_left", threshold = 0 }, { clip = c "run", threshold = .5 },
                                                       { clip = c "run_right", threshold = 1 } } } },
    transitions = {
      { "", "Hit", when = { { "接水果晕", "If" } }, fade = .05, self = true },
      { "Hit", "Idle", exit = 1, fade = .1 },
      { "Idle", "Run", when = { { "Run", "If" } }, fade = .1 },
      { "Run", "Idle", when = { { "Run", "IfNot" } }, fade = .1 },
    } }
end

-- The knife's tilt about x: raised over the belt at rest, flat on the belt at the chop's low point.
local UP, DOWN = -55, 8
function tools.knifeClips(sex)
  local cut = ({ girl = .54, boy = .4 })[sex]
  local bounce = ({ girl = .69, boy = .55 })[sex]
  local stun = ({ girl = 1.2, boy = 1.0 })[sex]
  return {
    idle = clip("knife_idle", "Model", 1.6, true, { { "rotation.x", { { 0, UP }, { .8, UP - 4 }, { 1.6, UP } } } }),
    cut = clip("knife_cut_" .. sex, "Model", cut, false, {
      { "rotation.x", { { 0, UP }, { cut * .3, UP - 25 }, { cut * .55, DOWN }, { cut, UP } } },
      { "position.y", { { 0, 0 }, { cut * .55, -.2 }, { cut, 0 } } } }),
    bounce = clip("knife_bounce_" .. sex, "Model", bounce, false, {
      { "rotation.x", { { 0, UP }, { bounce * .3, DOWN - 20 }, { bounce * .5, UP - 50 }, { bounce, UP } } } }),
    stun = clip("knife_stun_" .. sex, "Model", stun, false, {
      { "rotation.z", { { 0, 0 }, { stun * .15, 20 }, { stun * .35, -20 }, { stun * .55, 14 }, { stun * .75, -8 }, { stun, 0 } } } }),
  }
end

function tools.knifeController(sex)
  local function c(name) return DIR .. "knife_" .. name .. (name == "idle" and "" or "_" .. sex) end
  local states, transitions = { { "Idle", c "idle" } }, {}
  local parameters = {}
  -- A list, not a map, so the transitions come out in the same order at every bake.
  for _, pair in ipairs { { "传送带切", "cut" }, { "传送带反弹", "bounce" }, { "传送带眩晕", "stun" } } do
    local trigger, state = pair[1], pair[2]
    parameters[#parameters + 1] = { trigger, "Trigger" }
    states[#states + 1] = { trigger, c(state) }
    transitions[#transitions + 1] = { "", trigger, when = { { trigger, "If" } }, fade = 0, self = true }
    transitions[#transitions + 1] = { trigger, "Idle", exit = 1, fade = .05 }
  end
  table.sort(parameters, function(a, b) return a[1] < b[1] end)
  table.sort(states, function(a, b) return a[1] < b[1] end)
  return T.controller { name = "knife " .. sex, default = "Idle", parameters = parameters, states = states,
                        transitions = transitions }
end

return tools
