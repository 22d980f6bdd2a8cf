-- What the inn's guests wear: each of the cast in a cotton yukata of its own colours, tied with an obi
-- (see cast.yukata in kit/cast.lua), as guests come to an inn of an evening.
return {
  frog = { robe = 0x2f5f9e, obi = 0xf2c14e, collar = 0xfffaf2, sandal = 0x6a4430, pattern = 0xfffaf2 },
  bunny = { robe = 0xff9ab8, obi = 0x4a6ab8, collar = 0xfffaf2, sandal = 0x8a5a36, pattern = 0xfffaf2 },
  elephant = { robe = 0x5a8a6a, obi = 0xe8cf9a, collar = 0xfffaf2, sandal = 0x4a3022 },
  cat = { robe = 0xf0483e, obi = 0xffc83a, collar = 0xfffaf2, sandal = 0x6a4430, pattern = 0xffe7a8 },
  bear = { robe = 0x3a4a7a, obi = 0xc8352c, collar = 0xfffaf2, sandal = 0x4a3022 },
  pig = { robe = 0xb89ae8, obi = 0xffc83a, collar = 0xfffaf2, sandal = 0x8a5a36, pattern = 0xfffaf2 },
  dog = { robe = 0x8a5a34, obi = 0x2f4f86, collar = 0xfffaf2, sandal = 0x4a3022 },
  duck = { robe = 0x2fb9b0, obi = 0xff9aa8, collar = 0xfffaf2, sandal = 0x6a4430, pattern = 0xfffaf2 },
  fox = { robe = 0x2f4f86, obi = 0xe9a85c, collar = 0xfffaf2, sandal = 0x4a3022, pattern = 0x8fb8e8 },
  mouse = { robe = 0xf2604c, obi = 0x2fb9b0, collar = 0xfffaf2, sandal = 0x8a5a36, pattern = 0xfffaf2 },
}
