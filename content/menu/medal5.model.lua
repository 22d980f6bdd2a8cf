-- The medal of star 5.
return require "menu.medal" (0x7fd8f0, 0xffc94a)
