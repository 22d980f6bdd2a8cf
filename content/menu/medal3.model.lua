-- The medal of star 3.
return require "menu.medal" (0xffc94a, 0x4fbf72)
