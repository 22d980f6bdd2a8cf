-- The mini-games, their frame, the lottery and the challenge results.
local e = require "kit.effects"

-- The jingle under each mini-game's name: the game's own sound, then a bright chime, lasting as long as the
-- name stays up.
local function title(seconds, game, notes, program)
  return e.join(game, e.after(0.35, e.notes(program or 9, notes, 0.13, { hold = 0.25, tail = 1.2 })), { length = seconds })
end

return {
  CTXS02001 = e.notes(8, { 72, 76, 79, 84 }, 0.1),      -- an opponent is found
  CTXS02002 = e.panel(1),                                -- a map panel opens
  CTXS02003 = e.click(3),
  CTXS02004 = e.pop_down(1),
  CTXS02005 = e.swipe(2),
  CTXS02006 = e.join(e.whoosh(1), e.drum_roll(0.8, 49)),  -- the score bars come in
  CTXS02007 = e.join(e.ratchet(1, 2.4), e.after(2.4, e.rattle(4)), e.after(3.0, e.pop(1))), -- the lottery machine turns
  CTXS02008 = e.rattle(5),                               -- the capsule wobbles: tap me
  CTXS02009 = e.join(e.pop(1, { from = 200, to = 900 }), e.after(0.05, e.sparkle(1, 4))), -- the capsule opens
  CTXS02010 = e.join(e.whoosh(2, { from = 700, to = 3000 }), e.after(0.2, e.sparkle(2, 6))), -- the prize flies over
  CTXS02011 = e.chime_up(3, 4, 8),
  CTXS02012 = e.coin_shower(2, 6),
  CTXS02013 = e.sparkle(3, 10),
  CTXS02014 = e.boing(1, true),                          -- an empty capsule
  CTXS02015 = e.join(e.chime_up(1, 5, 8), e.after(0.3, e.applause(1, 1.6))), -- the challenge is won
  CTXS02016 = e.magic_up(1),                             -- a rank star rises
  CTXS02017 = e.join(e.bell(2, { freq = 1568, decay = 1.0 }), e.sparkle(4, 6)), -- the new rank shines
  CTXS02018 = e.sad(1),                                  -- the challenge is lost
  CTXS02019 = e.join(e.whoosh_down(2), e.chime_down(1, 3)), -- a rank star falls
  CTXS02020 = title(2.0, e.motor_loop(4, { freq = 110, tone = 900, level = 0 }), { 72, 76, 79, 84 }), -- conveyor chop
  CTXS02021 = title(1.133, e.pop(1, { from = 200, to = 700 }), { 79, 84 }),          -- pull the radish
  CTXS02022 = title(1.1, e.boing(2), { 76, 84 }),                                  -- catch the fruit
  CTXS02023 = title(2.667, e.join(e.chop(1), e.after(0.15, e.chop(2)), e.after(0.3, e.chop(3))), { 69, 72, 74, 76, 81 }, 107), -- sushi chop
  CTXS02024 = title(2.333, e.join(e.drop(1), e.after(0.2, e.drop(3)), e.after(0.4, e.drop(5))), { 72, 77, 81, 84 }), -- sandwich stack
  CTXS02025 = title(2.167, e.join(e.swipe(1), e.after(0.12, e.chop(2))), { 72, 79, 84 }), -- knife line
  CTXS02026 = title(2.167, e.join(e.swipe(1), e.after(0.15, e.swipe(3))), { 74, 79, 86 }), -- swipe and slice
  CTXS02027 = title(2.5, e.plate(1, 3), { 72, 76, 79, 84 }),                       -- pretty plates
  CTXS02028 = title(2.167, e.join(e.pop(1), e.after(0.1, e.pop(3)), e.after(0.2, e.pop(5))), { 79, 84 }), -- popcorn
  CTXS02029 = title(2.0, e.boil_loop(3, { count = 10 }), { 69, 72, 76, 81 }, 107), -- hot pot
  CTXS02030 = e.chime_down(2, 4),                        -- the rank goes down
  CTXS02031 = e.poof(1),                                 -- a new outfit
  CTXS02032 = e.poof(2),                                 -- a new hat or outfit
  CTXS02033 = e.sad_poof(1),                             -- the outfit goes back
  CTXS02034 = e.sad_poof(2),                             -- a sad change

  CTXS03001 = e.join(e.plate(2), e.after(0.05, e.chime_up(4, 2))), -- plating: food lands on its outline
  CTXS03002 = e.whoosh_down(3),                          -- plating: food goes back to the table
  CTXS03003 = e.pop(2),                                  -- plating: food picked up
  CTXS03004 = e.whoosh(3, { from = 400, to = 1200, attack = 0.04, decay = 0.12 }), -- the hand fetches a plate
  CTXS03005 = e.plate(3),                                -- the hand puts a plate down

  CTXS04001 = e.rattle_loop(2),                          -- popcorn: kernels pouring
  CTXS04002 = e.pop(1, { from = 250, to = 1400, glide = 0.03, decay = 0.07 }), -- a kernel pops
  CTXS04003 = e.clank(4, { freq = 480, decay = 0.3 }),   -- the popper opens
  CTXS04004 = e.join(e.crack(3), e.after(0.03, e.pop(4))), -- a frozen kernel thaws
  CTXS04005 = e.whoosh(4, { from = 2500, to = 600, attack = 0.05, decay = 0.3 }), -- an ice cube falls
  CTXS04006 = e.join(e.sparkle(5, 10), e.bell(3, { freq = 2637, decay = 0.7 })), -- the ice cube is touched: freeze

  CTXS05001 = e.motor_loop(2, { freq = 80, tone = 600, wobble = 6 }), -- conveyor: the belt runs
  CTXS05002 = e.swipe(1),                                -- conveyor: knife swings
  CTXS05003 = e.swipe(2),
  CTXS05004 = e.swipe(3),
  CTXS05005 = e.chop(5),                                 -- conveyor: a cut
  CTXS05006 = e.crunch_chop(2),
  CTXS05007 = e.boom(1, 0.8),                            -- conveyor: the bomb goes bang
  CTXS05008 = e.join(e.clank(5, { freq = 900, decay = 0.2 }), e.boing(3)), -- conveyor: an empty chop bounces
  CTXS05009 = e.fuse_loop(1),                            -- conveyor: a bomb's fuse

  CTXS06001 = e.water_squish(1),                         -- hot pot: an empty grab
  CTXS06002 = e.water_squish(3),
  CTXS06003 = e.join(e.splash(2, 0.4), e.after(0.08, e.pop(3))), -- hot pot: bacon!
  CTXS06004 = e.join(e.clank(6, { freq = 260, decay = 0.2 }), e.buzz(1)), -- hot pot: a bone
  CTXS06005 = e.slide(2),                                -- hot pot: the next plate

  CTXS07001 = e.chop(6),                                 -- knife line: a cut
  CTXS07002 = e.chop(7),
  CTXS07003 = e.clank(7, { freq = 700, decay = 0.25 }),  -- knife line: the knife hits the board
  CTXS07004 = e.buzz(2),
  CTXS07005 = e.whoosh(5),                               -- knife line: the next row

  CTXS08001 = e.chop(8),                                 -- Japanese chopping: a cut through the food
  CTXS08002 = e.whoosh(6, { from = 800, to = 2000 }),    -- Japanese chopping: the hand slides to the next lines
  CTXS08003 = e.drop(2),                                 -- Japanese chopping: the slices laid on the plate
  CTXS08004 = e.slide(3),                                -- Japanese chopping: the plates move on
  CTXS08005 = e.join(e.clank(5, { freq = 500, decay = 0.15 }), e.boing(2, true)), -- Japanese chopping: ouch, the finger

  CTXS09001 = e.join(e.drop(4), e.after(0.05, e.chime_up(5, 2))), -- sandwich: the right ingredient
  CTXS09002 = e.service_bell(2),                         -- sandwich: a new order
  CTXS09003 = e.whoosh_down(4),                          -- sandwich: an ingredient sent back
  CTXS09004 = e.pop(6),                                  -- sandwich: a new ingredient
  CTXS09005 = e.buzz(3),                                 -- sandwich: a mistake

  CTXS10001 = e.whoosh(7, { from = 300, to = 1500, attack = 0.12, decay = 0.2 }), -- swipe: a vegetable flies up
  CTXS10002 = e.swipe(4),                                -- swipe: swooshes
  CTXS10003 = e.swipe(5),
  CTXS10004 = e.swipe(6),
  CTXS10005 = e.join(e.chop(9), e.squish(8)),            -- swipe: a vegetable cut
  CTXS10006 = e.join(e.chop(10), e.squish(9)),
  CTXS10007 = e.fuse_loop(2),                            -- swipe: a bomb flying
  CTXS10008 = e.boom(2, 1.0),                            -- swipe: a bomb cut
  CTXS10009 = e.whoosh(1, { from = 200, to = 900, attack = 0.2, decay = 0.3 }), -- swipe: the pumpkin flies up
  CTXS10010 = e.join(e.boom(3, 0.6), e.splash(6, 1.2), e.after(0.1, e.sparkle(6, 8))), -- swipe: the pumpkin bursts
  CTXS10011 = e.fanfare(1, { 72, 76, 79, 84, 88 }),      -- swipe: crazy mode!

  CTXS11001 = e.pop(7, { from = 500, to = 1300 }),       -- catch: a fruit caught
  CTXS11002 = e.drop(6),                                 -- catch: a fruit on the ground
  CTXS11003 = e.join(e.thud(1), e.boing(4, true)),       -- catch: a stone

  CTXS12001 = e.join(e.rustle(2), e.pop(1, { from = 180, to = 800, glide = 0.08 })), -- radish: pulled out
  CTXS12002 = e.boom(4, 0.7),                            -- radish: a bomb
  CTXS12003 = e.rustle(4),

  sfxZF001 = e.panel(2),                                 -- the game carousel opens
  sfxZF002 = e.click(2),                                 -- a new game in the middle
  sfxZF003 = e.pop(8),                                   -- a game tapped
  sfxZF004 = e.pop_down(2),
  sfxZF005 = e.panel(3),                                 -- the mode panel opens
  sfxZF006 = e.click(4),
  sfxZF007 = e.join(e.alarm_loop(2), { loop = false, length = 1.0 }), -- fifteen seconds left
  sfxZF008 = e.join(e.chime_up(2, 4, 8), e.after(0.2, e.sparkle(7, 8))), -- a lottery prize
  sfxZF009 = e.swipe(7),
  sfxZF010 = e.whoosh_down(5),
  sfxZF011 = e.join(e.pop(1), e.after(0.12, e.pop(4))),  -- buttons appear
  sfxZF012 = e.click(5),
  sfxZF013 = e.join(e.click(1), e.after(0.05, e.chime_up(6, 2))), -- a mode chosen
  sfxZF014 = e.join(e.drum({ 49 }, 0.1), e.notes(56, { 72, 79 }, 0.15, { tail = 0.8 })), -- finish!
  sfxZF015 = e.sparkle(8, 6),
  sfxZF016 = e.join(e.fanfare(2, { 72, 76, 79, 84 }), e.after(0.4, e.applause(2, 1.8))), -- a win or a new record
  sfxZF017 = e.sad(2),                                   -- no luck this time
  sfxZF018 = e.pop(9),
  sfxZF019 = e.join(e.whoosh(8), e.after(0.2, e.bell(4, { freq = 1760, decay = 0.7 }))), -- the game name, or pause
}
