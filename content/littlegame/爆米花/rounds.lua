-- Popcorn's rounds. The challenge pours 30, 50 and 70 kernels (two players 20, 30 and 50), frozen by the
-- chef's rank; the arcade pours these rounds one after another, more and more of them frozen and with
-- ice cubes from the fourth, and repeats the last until the clock runs out.
local R = {}

R.challenge = { 30, 50, 70 }

function R.arcade()
  local list = {}
  for i, r in ipairs { { 0, 20, false }, { 6, 24, false }, { 12, 24, false }, { 16, 24, true }, { 24, 26, true },
                       { 30, 30, true } } do
    list[i] = { IceCornCount = r[1], NormalCornCount = r[2], HasIce = r[3] }
  end
  return list
end

-- The AI's three paces, fastest first: seconds to fill a block of its bar, and the pause after it.
R.paces = { { moveTime = 4.5, duraTime = .5 }, { moveTime = 5.5, duraTime = .5 }, { moveTime = 6.5, duraTime = .6 } }

return R
