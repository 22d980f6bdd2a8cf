-- The moves of pull radishes' holes and items: each answers the five triggers the game fires on an item
-- and on its hole (grow, wither and pulled for a radish; grow and wither for a bomb).
local T = require "kit.template"

local A = {}
A.triggers = { "萝卜生长", "萝卜枯萎", "拔出", "炸弹生长", "炸弹枯萎" }

--- A clip of one part: curves = { { property, { {t, v}, ... } }, ... } on the child `part`.
function A.clip(name, part, length, loop, curves)
  local list = {}
  for _, c in ipairs(curves) do list[#list + 1] = { part, c[1], c[2] } end
  return T.clip { name = name, length = length, loop = loop, curves = list }
end

--- A state machine whose every trigger plays its clip once and then rests in `idle`.
function A.controller(name, idle, clips)
  local states, transitions, parameters = { { "Idle", idle } }, {}, {}
  for _, trig in ipairs(A.triggers) do
    parameters[#parameters + 1] = { trig, "Trigger" }
    if clips[trig] then
      states[#states + 1] = { trig, clips[trig] }
      transitions[#transitions + 1] = { "", trig, when = { { trig } }, fade = 0, self = true }
      transitions[#transitions + 1] = { trig, clips[trig .. "_then"] or "Idle", exit = 1, fade = .05 }
    end
  end
  for _, s in ipairs(clips.extra or {}) do states[#states + 1] = s end
  return T.controller { name = name, parameters = parameters, default = "Idle", states = states, transitions = transitions }
end

return A
