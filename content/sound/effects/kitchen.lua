-- Cooking: knives, pans, pots, the oven and the machines of the kitchen.
local e = require "kit.effects"

return {
  CTXS01001 = e.click(1),                  -- a kitchen button
  CTXS01002 = e.button(1),                 -- a machine or oven button pressed
  CTXS01003 = e.pour_loop(2),              -- the drink machine pours while held
  CTXS01004 = e.button(1, true),           -- the button let go
  CTXS01005 = e.squish(2),                 -- a fold of pastry
  CTXS01006 = e.join(e.squish(1), e.after(0.15, e.pop(2))), -- the last fold: done
  CTXS01007 = e.door_open(1),              -- the oven opens
  CTXS01008 = e.slide(1),                  -- the tray slides in
  CTXS01009 = e.door_close(1),             -- the oven closes
  CTXS01010 = e.pop(3),                    -- the done button appears
  CTXS01011 = e.chime_up(1, 3),            -- the progress bar is stopped: done
  CTXS01012 = e.join(e.door_open(2), e.after(0.2, e.bell(1, { freq = 1760, decay = 0.8 }))), -- the oven opens, ready
  CTXS01013 = e.ratchet(3, 0.6),           -- the oven timer
  CTXS01014 = e.motor_loop(1, { freq = 60, tone = 400, wobble = 3, level = -8 }), -- the oven humming
  CTXS01015 = e.rattle(3),                 -- the egg wobbles: pick me
  CTXS01016 = e.drop(1),                   -- food drops onto the board
  CTXS01017 = e.chop(1),                   -- a knife cut
  CTXS01018 = e.sizzle_loop(1),            -- frying on the hot plate
  CTXS01019 = e.crack(1),                  -- an egg cracks
  CTXS01020 = e.flip(1),                   -- food flipped on the hot plate
  CTXS01021 = e.drop(3),                   -- the potatoes arrive
  CTXS01022 = e.motor_start(2),            -- the blender starts
  CTXS01023 = e.motor_loop(3, { freq = 150, tone = 1600, wobble = 23 }), -- the blender whirs
  CTXS01024 = e.motor_stop(2),             -- the blender stops
  CTXS01025_1 = e.chop(2),
  CTXS01025_2 = e.chop(3),
  CTXS01025_3 = e.chop(4),
  CTXS01026 = e.sizzle_loop(2, { density = 110 }), -- pan frying
  CTXS01027 = e.splash(1, 1.0),            -- food into the deep fryer
  CTXS01028 = e.rattle_loop(1),            -- the fryer basket shaken
  CTXS01029 = e.splash(2, 1.3),            -- the basket dips into the oil
  CTXS01030 = e.crunch(1),                 -- the pestle crushes
  CTXS01031 = e.stir_loop(1),              -- stirring rice or chocolate
  CTXS01032 = e.salt(1),                   -- a shake of salt
  CTXS01033 = e.boil_loop(1),              -- the pot bubbles
  CTXS01034 = e.clank(1, { freq = 520 }),  -- a pot lid
  CTXS01035_1 = e.drop(2),
  CTXS01035_2 = e.drop(4),
  CTXS01035_3 = e.drop(5),
  CTXS01036 = e.join(e.clank(2, { freq = 380, decay = 0.3 }), e.after(0.05, e.splash(3, 0.5))), -- the pan on the fire
  CTXS01037 = e.splash(3, 1.1),            -- fries into the oil
  CTXS01038 = e.rustle(1),                 -- a lettuce leaf peeled off
  CTXS01039 = e.squish(1),                 -- filling stuffed in
  CTXS01041 = e.splash(4, 1.0),            -- fish into the oil
  CTXS01042 = e.boil_loop(2, { low = 140, high = 380, count = 24 }), -- thick meat sauce bubbling
  CTXS01043 = e.squirt(1),                 -- the egg pourer
  CTXS01044 = e.rattle(1),                 -- the pot wobbles: pick me
  CTXS01046 = e.pour(1),                   -- egg poured for the omelette
  CTXS01047 = e.flip(2),                   -- the omelette tossed
  CTXS01048 = e.motor_loop(1, { freq = 70, tone = 500, wobble = 5 }), -- the oven working while held

  CTXS16001 = e.join(e.squish(3), e.after(0.1, e.pop(1))), -- a chicken piece on the skewer
  CTXS16002 = e.join(e.squish(4), e.after(0.1, e.pop(2))), -- an onion piece on the skewer
  CTXS16003 = e.whoosh_down(1),            -- a wrong piece goes back
  CTXS16004 = e.rattle(2),                 -- the plate wobbles: pick me
  CTXS16005 = e.whisk(1),                  -- whisking, stroke one
  CTXS16006 = e.whisk(3),                  -- whisking, stroke two
  CTXS16007 = e.join(e.whoosh(2, { from = 600, to = 1500, attack = 0.04, decay = 0.1 }), e.after(0.12, e.squish(5))), -- tofu flipped
  CTXS16008 = e.sizzle_loop(3, { density = 40, hiss = 0.2, level = -5 }), -- a second, softer sizzle
  CTXS16009 = e.splash(5, 1.2),            -- a pork cutlet into the oil
  CTXS16010 = e.crunch_chop(1),            -- cabbage or radish cut
  CTXS16011 = e.pour_loop(1),              -- a cooker pouring
  CTXS16012 = e.clank(3, { freq = 700, decay = 0.5 }), -- the steamer lid
  CTXS16013 = e.rattle_loop(3),            -- the steamer rattling
  CTXS16014 = e.soft_chop(1),              -- fish cut
  CTXS16015 = e.pop(4),                    -- a rice roll picked
  CTXS16016 = e.rustle(3),                 -- a seaweed sheet
  CTXS16017 = e.squish(6),                 -- salmon laid on
  CTXS16018 = e.soft_chop(3),              -- tofu or omelette cut
  CTXS16019 = e.stir(1),                   -- stirring, stroke one
  CTXS16020 = e.stir(3),                   -- stirring, stroke two
  CTXS16021 = e.join(e.whoosh(1, { from = 500, to = 1400, attack = 0.05, decay = 0.1 }), e.after(0.1, e.splash(1, 0.35))), -- tossing
  CTXS16022 = e.join(e.whoosh(3, { from = 500, to = 1400, attack = 0.05, decay = 0.1 }), e.after(0.1, e.splash(3, 0.35))),
  CTXS16023 = e.join(e.crack(2), e.after(0.12, e.squish(2))), -- an egg into the bowl
  CTXS16024 = e.pour(2),                   -- egg poured for the rolled omelette
  CTXS16025 = e.flip(3),                   -- the omelette rolls up
  CTXS16026 = e.soft_chop(5),
  CTXS16027 = e.squish(7),
  CTXS16028 = e.pop(5),
}
