-- The customers' moves at a table, as poses (see kit.anim). Every seated move lies over `seated`: the
-- cast's sit with the hips lifted onto the chair, since a customer's seat point is the chair's place
-- on the floor. Arms reach forward when lifted by rz and swung by ry (-ry for the right arm).
local A, M = require "kit.anim", require "kit.moves"
local C = {}

C.lift = .125   -- hip height on a chair, above standing

C.seated = { "seated", length = 3, loop = true, blinks = { 1.1, 2.55 },
  { 0,   root = { y = C.lift }, legR = { rx = -84, rz = 3 }, legL = { rx = -84, rz = -3 }, body = { sy = 1, rx = -2 },
         head = { rx = -9, rz = 2 }, armR = { rz = 26, ry = -50 }, armL = { rz = -26, ry = 50 }, calm = 100 },
  { 1.5, root = { y = C.lift }, legR = { rx = -80 }, legL = { rx = -88 }, body = { sy = 1.025, rx = -1 },
         head = { rx = -10, rz = -2 }, armR = { rz = 31, ry = -54 }, armL = { rz = -31, ry = 54 }, calm = 100 },
}

-- Hopping up onto the chair: a crouch, a little jump with the legs swinging forward, a squash on the seat.
C.sitDown = { "sit_down", length = .8,
  { 0,   root = { y = 0 }, legR = { rx = 0 }, legL = { rx = 0 }, body = { sy = 1, rx = 0 }, armR = { rz = -4 }, armL = { rz = 4 } },
  { .15, root = { y = -.03 }, body = { sy = .93, rx = 8 }, armR = { rz = -14, rx = 10 }, armL = { rz = 14, rx = 10 } },
  { .38, root = { y = C.lift + .05 }, legR = { rx = -70 }, legL = { rx = -74 }, body = { sy = 1.05, rx = -4 },
         armR = { rz = 40, ry = -20 }, armL = { rz = -40, ry = 20 }, joy = 60 },
  { .56, root = { y = C.lift - .01 }, legR = { rx = -86 }, legL = { rx = -86 }, body = { sy = .95, rx = -2 } },
  { .8,  root = { y = C.lift }, legR = { rx = -84 }, legL = { rx = -84 }, body = { sy = 1 }, head = { rx = -9 },
         armR = { rz = 26, ry = -50 }, armL = { rz = -26, ry = 50 }, joy = 0, calm = 100 },
}

-- Getting down from the chair, `length` long: hands push on the seat, a lean forward, a hop to the floor.
function C.standUp(length)
  local s = length / 1.5
  return { "stand_up", length = length,
    { 0,        root = { y = C.lift }, legR = { rx = -84 }, legL = { rx = -84 }, body = { rx = -2, sy = 1 },
                armR = { rz = 26, ry = -50 }, armL = { rz = -26, ry = 50 }, head = { rx = -9 } },
    { .35 * s,  body = { rx = 14, sy = .96 }, armR = { rz = -10, ry = 0, rx = 10 }, armL = { rz = 10, ry = 0, rx = 10 },
                head = { rx = -16 } },
    { .7 * s,   root = { y = C.lift + .04 }, legR = { rx = -40 }, legL = { rx = -30 }, body = { rx = 10, sy = 1.04 } },
    { 1.0 * s,  root = { y = -.02 }, legR = { rx = 4 }, legL = { rx = 0 }, body = { rx = 4, sy = .94 },
                armR = { rz = 20 }, armL = { rz = -20 } },
    { 1.2 * s,  root = { y = 0 }, body = { rx = 0, sy = 1.02 }, head = { rx = 0 }, armR = { rz = -2 }, armL = { rz = 2 } },
    { length,   root = { y = 0 }, legR = { rx = 0 }, legL = { rx = 0 }, body = { rx = 0, sy = 1 },
                armR = { rz = -2, rx = 0 }, armL = { rz = 2, rx = 0 } },
  }
end

-- Thinking over the menu: chin on the right hand, eyes up, a slow sway, then a little nod of decision.
C.think = { "think", length = 2.4,
  { 0,    head = { rx = -9, rz = 0 }, armR = { rz = 26, ry = -50, rx = 0 }, calm = 100, joy = 0 },
  { .35,  head = { rx = -18, rz = 10 }, armR = { rz = 70, ry = -70, rx = -40 }, calm = 100 },
  { 1.1,  head = { rx = -20, rz = -6 } },
  { 1.7,  head = { rx = -16, rz = 8 }, armR = { rz = 74, ry = -72, rx = -44 } },
  { 2.0,  head = { rx = 4, rz = 0 }, armR = { rz = 40, ry = -56, rx = -10 }, joy = 50 },
  { 2.4,  head = { rx = -9 }, armR = { rz = 26, ry = -50, rx = 0 }, joy = 0 },
}

-- Getting angry: a huff (arms fold hard), then a grumpy loop (arms crossed, a shake of the head, a
-- kicking leg), then calming down into the seat again.
local crossed = { armR = { rz = 48, ry = -80, rx = -20 }, armL = { rz = -48, ry = 80, rx = -20 } }
C.angry1 = { "angry1", length = .6,
  { 0,   body = { sy = 1, rx = -2 }, armR = { rz = 26, ry = -50, rx = 0 }, armL = { rz = -26, ry = 50, rx = 0 }, head = { rx = -9 }, calm = 100 },
  { .2,  body = { sy = 1.06, rx = -8 }, armR = { rz = 70, ry = -40, rx = -10 }, armL = { rz = -70, ry = 40, rx = -10 }, head = { rx = -18 }, calm = 0 },
  { .6,  body = { sy = .97, rx = 4 }, armR = crossed.armR, armL = crossed.armL, head = { rx = 6, rz = 6 }, calm = 0, joy = 0 },
}
C.angry2 = { "angry2", length = 1.6, loop = true, blinks = { .8 },
  { 0,   body = { sy = .97, rx = 4, ry = -6 }, armR = crossed.armR, armL = crossed.armL, head = { rx = 8, rz = 6, ry = -14 },
         legR = { rx = -84 }, calm = 0 },
  { .4,  head = { rx = 10, rz = -4, ry = 10 }, legR = { rx = -60 } },
  { .8,  body = { sy = .99, rx = 3, ry = 6 }, head = { rx = 6, rz = 6, ry = -12 }, legR = { rx = -88 } },
  { 1.2, head = { rx = 10, rz = -6, ry = 14 }, legR = { rx = -62 } },
}
C.angry3 = { "angry3", length = .7,
  { 0,   body = { sy = .97, rx = 4 }, armR = crossed.armR, armL = crossed.armL, head = { rx = 8, rz = 6 }, calm = 0 },
  { .3,  body = { sy = 1.03, rx = -4 }, head = { rx = -14, rz = 0 }, armR = { rz = 34, ry = -40 }, armL = { rz = -34, ry = 40 } },
  { .7,  body = { sy = 1, rx = -2 }, head = { rx = -9 }, armR = { rz = 26, ry = -50, rx = 0 }, armL = { rz = -26, ry = 50, rx = 0 }, calm = 100 },
}

-- Paying. Each one calls its coin operation where the hand opens (a clip event).
C.payHappy = { "pay_happy", length = 2, events = { { .55, "InitCoinTemplate_Happy" } },
  { 0,    head = { rx = -9 }, armR = { rz = 26, ry = -50, rx = 0 }, armL = { rz = -26, ry = 50, rx = 0 }, joy = 0, calm = 0 },
  { .2,   head = { rx = 2 }, armR = { rz = 10, ry = -20 }, armL = { rz = -10, ry = 20 }, calm = 100 },
  { .5,   head = { rx = -20 }, armR = { rz = 110, ry = 0 }, armL = { rz = -110, ry = 0 }, joy = 100, calm = 0 },
  { .75,  head = { rx = -16, rz = 6 }, armR = { rz = 92 }, armL = { rz = -104 } },
  { 1.0,  head = { rx = -18, rz = -6 }, armR = { rz = 106 }, armL = { rz = -90 } },
  { 1.3,  head = { rx = -14, rz = 0 }, armR = { rz = 96 }, armL = { rz = -96 }, joy = 100 },
  { 1.7,  head = { rx = -9 }, armR = { rz = 26, ry = -50 }, armL = { rz = -26, ry = 50 }, joy = 40 },
  { 2,    joy = 0 },
}
C.payNormal = { "pay_normal", length = 1.6, events = { { .6, "InitCoinTemplate_Normal" } },
  { 0,    head = { rx = -9 }, armR = { rz = 26, ry = -50, rx = 0 }, body = { rx = -2 } },
  { .35,  armR = { rz = 34, ry = -30, rx = -30 }, body = { rx = 4 } },
  { .6,   armR = { rz = 50, ry = -20, rx = -60 }, head = { rx = 4 }, body = { rx = 8 }, joy = 30 },
  { 1.0,  head = { rx = 10 }, joy = 30 },
  { 1.6,  head = { rx = -9 }, armR = { rz = 26, ry = -50, rx = 0 }, body = { rx = -2 }, joy = 0 },
}
C.payUnpalatable = { "pay_unpalatable", length = 1.8, events = { { .9, "InitCoinTemplate_Unpalatable" } },
  { 0,    head = { rx = -9, ry = 0 }, armR = { rz = 26, ry = -50, rx = 0 }, body = { rx = -2 }, calm = 100, joy = 0 },
  { .4,   head = { rx = 10, rz = 8, ry = -20 }, body = { rx = 6, sy = .97 }, armL = { rz = -10, ry = 20, rx = -20 } },
  { .9,   armR = { rz = 30, ry = -24, rx = -50 }, head = { rx = 14, rz = 10, ry = -24 } },
  { 1.3,  head = { rx = 12, rz = 6, ry = -16 } },
  { 1.8,  head = { rx = -9, rz = 0, ry = 0 }, armR = { rz = 26, ry = -50, rx = 0 }, armL = { rz = -26, ry = 50, rx = 0 },
          body = { rx = -2, sy = 1 } },
}
C.payAngry = { "pay_angry", length = 1.4, events = { { .5, "InitCoinTemplate_Angry" } },
  { 0,    head = { rx = -9 }, armR = { rz = 26, ry = -50, rx = 0 }, body = { rx = -2, sy = 1 }, calm = 0 },
  { .3,   armR = { rz = 100, ry = -40, rx = -20 }, body = { sy = 1.05, rx = -8 }, head = { rx = -18 } },
  { .45,  armR = { rz = 30, ry = -30, rx = -70 }, body = { sy = .94, rx = 12 }, head = { rx = 12 } },
  { .9,   head = { rx = 8, rz = 8, ry = -18 }, body = { sy = .98, rx = 6 } },
  { 1.4,  head = { rx = -9, rz = 0, ry = 0 }, armR = { rz = 26, ry = -50, rx = 0 }, body = { rx = -2, sy = 1 } },
}

-- Eating in three parts: taking up the utensils, bites (the loop the order cycle ends), putting them down.
-- Knife and fork: both hands work over the plate and the right one lifts to the mouth.
local overPlate = { armR = { rz = 40, ry = -62, rx = -12 }, armL = { rz = -40, ry = 62, rx = -12 } }
C.fork1 = { "fork_1", length = .5,
  { 0,   armR = { rz = 26, ry = -50, rx = 0 }, armL = { rz = -26, ry = 50, rx = 0 }, head = { rx = -9 }, joy = 0 },
  { .5,  armR = overPlate.armR, armL = overPlate.armL, head = { rx = 8 }, joy = 40 },
}
C.fork2 = { "fork_2", length = 2.6, blinks = { 1.2 },
  { 0,    armR = overPlate.armR, armL = overPlate.armL, head = { rx = 8 }, calm = 100, joy = 40 },
  { .3,   armR = { rz = 44, ry = -58, rx = -4 }, armL = { rz = -36, ry = 66, rx = -16 } },
  { .6,   armR = { rz = 96, ry = -70, rx = -60 }, head = { rx = -6 }, calm = 0 },
  { .8,   calm = 100, joy = 80 },
  { 1.1,  armR = overPlate.armR, head = { rx = 8, rz = 4 }, joy = 60 },
  { 1.4,  armR = { rz = 44, ry = -58, rx = -4 }, armL = { rz = -36, ry = 66, rx = -16 } },
  { 1.7,  armR = { rz = 96, ry = -70, rx = -60 }, head = { rx = -6, rz = -4 }, calm = 0 },
  { 1.9,  calm = 100, joy = 90 },
  { 2.6,  armR = overPlate.armR, armL = overPlate.armL, head = { rx = 8, rz = 0 }, joy = 40 },
}
C.fork3 = { "fork_3", length = .6,
  { 0,   armR = overPlate.armR, armL = overPlate.armL, head = { rx = 8 }, joy = 40 },
  { .35, armR = { rz = 30, ry = -52 }, armL = { rz = -30, ry = 52 }, head = { rx = -12 }, joy = 100 },
  { .6,  armR = { rz = 26, ry = -50, rx = 0 }, armL = { rz = -26, ry = 50, rx = 0 }, head = { rx = -9 }, joy = 0 },
}
-- Chopsticks and spoon: the left hand brings the bowl up to the chin, the right hand scoops.
local bowlUp = { armL = { rz = -70, ry = 70, rx = -30 }, armR = { rz = 60, ry = -66, rx = -30 } }
C.chop1 = { "chopsticks_1", length = .5,
  { 0,   armR = { rz = 26, ry = -50, rx = 0 }, armL = { rz = -26, ry = 50, rx = 0 }, head = { rx = -9 }, joy = 0 },
  { .5,  armR = bowlUp.armR, armL = bowlUp.armL, head = { rx = 4 }, joy = 40 },
}
C.chop2 = { "chopsticks_2", length = 2.4, blinks = { 1.0 },
  { 0,    armR = bowlUp.armR, armL = bowlUp.armL, head = { rx = 4 }, calm = 100, joy = 40 },
  { .3,   armR = { rz = 50, ry = -60, rx = -10 } },
  { .6,   armR = { rz = 92, ry = -76, rx = -56 }, head = { rx = -4 }, calm = 0 },
  { .85,  calm = 100, joy = 90 },
  { 1.2,  armR = { rz = 50, ry = -60, rx = -10 }, head = { rx = 6, rz = 4 } },
  { 1.5,  armR = { rz = 92, ry = -76, rx = -56 }, head = { rx = -4, rz = -3 }, calm = 0 },
  { 1.75, calm = 100, joy = 80 },
  { 2.4,  armR = bowlUp.armR, armL = bowlUp.armL, head = { rx = 4, rz = 0 }, joy = 40 },
}
C.chop3 = { "chopsticks_3", length = .6,
  { 0,   armR = bowlUp.armR, armL = bowlUp.armL, head = { rx = 4 }, joy = 40 },
  { .35, armR = { rz = 30, ry = -52 }, armL = { rz = -30, ry = 52 }, head = { rx = -12 }, joy = 100 },
  { .6,  armR = { rz = 26, ry = -50, rx = 0 }, armL = { rz = -26, ry = 50, rx = 0 }, head = { rx = -9 }, joy = 0 },
}

-- A seated clip: `top` over the lifted sitting legs.
function C.seatedClip(top, name)
  return A.clip(A.over(C.seated, top, name))
end

C.talk = M.talk
return C
