-- The medal of star 1.
return require "menu.medal" (0xd9904a, 0x5cc4e0)
