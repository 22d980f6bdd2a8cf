-- The named colours of the look. Models use these names, not numbers, so the whole game can be
-- retuned here.
return {
  ink = 0x3a2226,
  white = 0xfffaf2,
  cream = 0xfff0d2,
  red = 0xf0483e,
  coral = 0xf2604c,
  teal = 0x2fb9b0,
  yellow = 0xffc83a,
  wood = 0xe9a85c,
  darkWood = 0xb86f3c,
  pink = 0xff9aa8,
  blue = 0x4a9be8,
  green = 0x6cc644,
  wall = 0x8fdfd2,
  wallLight = 0xa9ebde,
  floor = 0xffefd2,
  floorDark = 0xf5b878,
  skin = 0xffd2ae,
  skinDark = 0xc98a5c,
  blush = 0xff8f8f,

  -- Food.
  tomato = 0xf23526,
  leaf = 0x4cb03c,
  patty = 0x9a5430,
  pattyCrust = 0x6a321c,
  grillMark = 0x4a2012,
  steel = 0xdbe6f0,
}
