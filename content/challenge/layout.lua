-- Where things stand on the cook challenge's stage. The audience looks along -z at the stage; the
-- player's kitchen (its six stations) stands at the back on the player's side (+x, the screen's left),
-- the opponent's cooking cart on the other side. The cooks meet in the middle, at the origin.
local L = {}
L.kitchen = { 3.9, .9, -1.4 }         -- the kitchen module (its worktop's top at local y 0)
L.aiCart = { -2.3, 0, -.7 }           -- the opponent's cooking cart
L.aiCook = { -2.3, 0, -1.25 }        -- where the opponent cooks, behind its cart facing the audience
L.aiHold = { -1.9, 0, .35 }           -- where it holds its finished dish up
-- The computer chef's body stands this far along x from its own place (see its template).
L.bodyOffset = -.5
-- Where the chef stands in the dish show, the opponent at the origin.
L.chefShow = { .55, 0, 0 }
-- Where the chef stands while the comparison films it, out of every other camera's sight.
L.donePoint = { 30, 0, 30 }
L.stageRadius = 4.2
L.curtainZ = -3.1
return L
