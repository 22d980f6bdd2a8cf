-- The restaurant: guests, waiters, coins, fire, cleaning, decorating, the map and the star ceremony.
local e = require "kit.effects"

-- The star ceremony's level sound: one more chime for every star.
local function stars(n, program)
  local keys = {}
  for i = 1, n + 1 do keys[i] = ({ 72, 76, 79, 84, 88, 91 })[i] end
  return e.join(e.magic_up(n), e.after(0.4, e.notes(program, keys, 0.12, { hold = 0.3, tail = 1.0 })))
end

return {
  CTXS13001 = e.notes(8, { 72, 79, 84 }, 0.12),           -- the first sound of the game: a welcome chime
  CTXS13002 = e.thud(4, 0.7),                             -- a guest sits down
  CTXS13003 = e.scribble_loop(1),                         -- the waiter writes the order
  CTXS13004 = e.pop(5, { from = 600, to = 1400 }),        -- a thought bubble: what to eat?
  CTXS13005 = e.join(e.rustle(5), e.after(0.08, e.pop(2))), -- the order board opens
  CTXS13006 = e.click(6),
  CTXS13007 = e.pop_down(3),
  CTXS13008 = e.boing(2, true),                           -- a dish scored low
  CTXS13009 = e.chime_up(3, 2),                           -- a dish scored well
  CTXS13010 = e.join(e.chime_up(4, 4), e.after(0.2, e.sparkle(1, 6))), -- a dish scored great
  CTXS13011 = e.chime_up(5, 3),
  CTXS13012 = e.chime_down(3, 2),                         -- a finished dish: not so good
  CTXS13013 = e.chime_up(6, 3),                           -- a finished dish: good
  CTXS13014 = e.whoosh(2, { from = 700, to = 2500 }),     -- a finished dish flies to its slip
  CTXS13015 = e.service_bell(1),                          -- the pass bell: ding!
  CTXS13016 = e.steps(1, 4),                              -- the waiter hurries off
  CTXS13017 = e.plate(4, 2),                              -- the waiter picks up the dishes
  CTXS13018 = e.plate(5, 3),                              -- dishes set on the table
  CTXS13019 = e.eat_loop(1),                              -- guests eating
  CTXS13020 = e.coin_shower(1, 12),                       -- coins rain
  CTXS13021 = e.join(e.whoosh(3), e.coin_shower(3, 6)),   -- coins fly out
  CTXS13022 = e.coin(1),                                  -- a coin collected
  CTXS13023 = e.door_chime(1),                            -- a guest comes in
  CTXS13024 = e.slide(4),                                 -- a plate slides in
  CTXS13025 = e.plate(6),
  CTXS13026 = e.join(e.ratchet(2, 0.4), e.after(0.4, e.chime_up(2, 3))), -- a new cooker is fitted
  CTXS13027 = e.pop(10),
  CTXS13028 = e.click(7),
  CTXS13029 = e.join(e.poof(3), e.after(0.3, e.sparkle(2, 10))), -- the tables shine for a new star
  CTXS13030 = e.magic_up(2),                              -- the restaurant gains a star
  CTXS13031 = e.join(e.bell(5, { freq = 2093, decay = 1.2 }), e.sparkle(3, 8)), -- a medal shines
  CTXS13032 = e.chime_up(7, 3),
  CTXS13033 = e.pop(11),
  CTXS13034 = e.join(e.chime_up(4, 4), e.after(0.2, e.sparkle(4, 5))), -- a slip: a big smile
  CTXS13035 = e.chime_up(2, 2),                           -- a slip: green
  CTXS13036 = e.boing(3, true),                           -- a slip: red
  CTXS13037 = e.join(e.magic_up(3), e.after(0.5, e.chime_up(1, 5, 8))), -- the star rises
  CTXS13038 = e.join(e.thud(2), e.after(0.05, e.bell(6, { freq = 1568, decay = 1.0 }))), -- the medal is stamped
  CTXS13039 = e.poof(4),                                  -- a cook place appears
  CTXS13040 = e.coin(2),                                  -- a tap to skip the coin count
  CTXS13041 = e.coin(3),
  CTXS13042 = e.say("man2", "Hmph! So slow!", -2),        -- an angry guest
  CTXS13043 = e.pop(12),
  CTXS13044 = e.click(8),
  CTXS13045 = e.beeps(1, { 0, 7 }),                       -- an assistant wants attention
  CTXS13046 = e.join(e.whoosh(4), e.after(0.15, e.clank(8, { freq = 600, decay = 0.3 }))), -- an assistant starts cooking
  CTXS13047 = e.register(1),                              -- a happy guest pays: ka-ching!
  CTXS13048 = e.register(2),
  CTXS13049 = e.coin(4),

  CTXS14001 = e.alarm_loop(1),                            -- fire alarm
  CTXS14002 = e.fire_burst(1),                            -- the fire flares up
  CTXS14003 = e.fire_loop(1),                             -- the fire burns
  CTXS14004 = e.spray_loop(1),                            -- the extinguisher sprays
  CTXS14007 = e.join(e.whoosh(5), e.after(0.2, e.notes(56, { 72, 72, 79 }, 0.14))), -- the fire fighters arrive

  CTXS15001 = e.join(e.drum({ 49, 57 }, 0.0), e.drum({ 36 }, 0.1)), -- the challenge: crash!
  CTXS15002 = e.join(e.pop(3), e.after(0.05, e.chime_up(3, 2))), -- a check mark
  CTXS15003 = e.notes(56, { 67, 67, 67, 72 }, 0.18, { hold = 0.15, tail = 1.0 }), -- ready, set, cook!
  CTXS15004 = e.join(e.drum_roll(1.0, 49)),               -- the totals roll
  CTXS15005 = e.whoosh(6, { from = 500, to = 3000, attack = 0.1 }), -- the chef leaps
  CTXS15006 = e.sad(3),                                   -- the challenge is lost
  CTXS15007 = e.fire_burst(2),                            -- fire in the challenge kitchen
  CTXS15008 = e.notes(9, { 79, 79 }, 0.2),                -- a tie

  CTXS17001 = e.panel(4),                                 -- decorating: the buttons come in
  CTXS17002 = e.join(e.coin(5), e.after(0.1, e.poof(5))), -- a station bought and placed
  CTXS17003 = e.join(e.sparkle(5, 8), e.chime_up(5, 3)),  -- a new floor
  CTXS17004 = e.pop(13),                                  -- a new decoration picked
  CTXS17005 = e.pop(1, { from = 300, to = 700 }),         -- a table appears
  CTXS17006 = e.boing(5, true),                           -- no place for it here
  CTXS17007 = e.join(e.thud(3, 0.6), e.after(0.05, e.chime_up(6, 2))), -- placed, with a popup
  CTXS17008 = e.pop(14),                                  -- the done button appears
  CTXS17009 = e.click(9),                                 -- the done button pressed
  CTXS17010 = e.join(e.chime_up(1, 6, 8), e.after(0.3, e.sparkle(6, 10))), -- decorating done!
  CTXS17011 = e.join(e.thud(5, 0.7), e.after(0.05, e.pop(2))), -- an ornament placed

  CTXS18001 = e.panel(5),                                 -- chef choice: the panel opens
  CTXS18002 = e.join(e.click(1), e.after(0.04, e.pop(6))), -- a chef chosen
  CTXS18003 = e.poof(6),                                  -- a new look
  CTXS18004 = e.sparkle(9, 6),
  CTXS18005 = e.whoosh(9, { from = 300, to = 1200, attack = 0.3, decay = 0.6 }), -- onto the map
  CTXS18006 = e.click(10),                                -- a map tap
  CTXS18007 = e.birds_loop(1),                            -- birds over the map
  CTXS18008 = e.join(e.whoosh(2, { from = 800, to = 2600 }), e.sparkle(10, 4)), -- a building material flies
  CTXS18009 = e.join(e.magic_up(4), e.after(0.3, e.fanfare(3, { 72, 76, 79, 84 }))), -- a building is ready
  CTXS18010 = e.hammer(1, 4),                             -- building work

  CTXS19001 = e.squeak(1),
  CTXS19002 = e.squeak(3),
  CTXS19003 = e.water_squish(5),
  CTXS19004 = e.scrub(5),
  CTXS19005 = e.pop(3, { from = 500, to = 1200 }),        -- a cleaning task row appears
  CTXS19006 = e.whoosh(10, { from = 500, to = 1500, attack = 0.05, decay = 0.15 }), -- a cleaning tool slides in
  CTXS19007 = e.plate(7),                                 -- a dirty plate brought
  CTXS19008 = e.scrub(1),                                 -- scrubbing a plate
  CTXS19009 = e.scrub_loop(1),                            -- the sponge
  CTXS19010 = e.water_squish(2),                          -- a puddle mopped
  CTXS19011 = e.water_squish(4),
  CTXS19012 = e.coin_loop(1),                             -- coins gathered, and the cloth wiping
  CTXS19013 = e.motor_start(4),                           -- the vacuum starts
  CTXS19014 = e.motor_loop(5, { freq = 120, tone = 2400, wobble = 40, level = -6 }), -- the vacuum runs
  CTXS19015 = e.motor_stop(4),                            -- the vacuum stops
  CTXS19016 = e.join(e.whoosh(3, { from = 2000, to = 600, attack = 0.03, decay = 0.15 }), e.after(0.12, e.pop(5))), -- rubbish gone
  CTXS19017 = e.join(e.pop(4), e.after(0.05, e.chime_up(2, 3))), -- a cleaning task done
  CTXS19018 = e.sparkle(1, 5),                            -- the cleaner's work shines
  CTXS19019 = e.sparkle(2, 8),
  CTXS19020 = e.join(e.sparkle(3, 12), e.chime_up(3, 3)),
  CTXS19021 = e.whoosh(4, { from = 500, to = 2000, attack = 0.1, decay = 0.3 }), -- the cleaning begins

  CTXS21001 = e.join(e.rustle(6), e.whoosh(5, { from = 600, to = 2500 })), -- a flyer sent flying
  CTXS21002 = e.join(e.whoosh(6, { from = 300, to = 1500, attack = 0.2, decay = 0.5 }), e.after(0.3, e.chime_up(1, 3, 8))), -- a new day
  CTXS21003 = e.chime_up(4, 3, 8),
  CTXS21004 = stars(1, 9),                                -- Western ceremony: one star
  CTXS21005 = stars(2, 9),
  CTXS21006 = stars(3, 9),
  CTXS21007 = stars(4, 9),
  CTXS21008 = stars(5, 9),
  CTXS21009 = stars(1, 107),                              -- Japanese ceremony: one star
  CTXS21010 = stars(2, 107),
  CTXS21011 = stars(3, 107),
  CTXS21012 = stars(4, 107),
  CTXS21013 = stars(5, 107),
  CTXS21014 = e.join(e.pop(2), e.after(0.05, e.sparkle(4, 6))), -- building materials appear
  CTXS21015 = e.whoosh(7, { from = 400, to = 2000, attack = 0.15, decay = 0.35 }), -- the scene changes
  CTXS21016 = e.applause(1, 2.6),                         -- applause!
}
